// The command line's words on POSIX systems: the arguments exactly as the shell passed them.
#include "console/command_words.h"

namespace console {

std::vector<std::string> commandWords(int argc, char** argv) {
  if (argc <= 0) return {};
  return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace console
