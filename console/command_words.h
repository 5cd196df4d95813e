// The words of the program's command line, as each system passes them
// (command_words-posix.cc, command_words-win32.cc).
#pragma once

#include <string>
#include <vector>

namespace console {

/// The platform's: the words that followed the program's name on its command line, as the
/// system passes them (on Windows the wide command line, in UTF-8).
std::vector<std::string> commandWords(int argc, char** argv);

}  // namespace console
