// The process of a run, as the platform provides it: fit for the run at start, guarded while
// it runs, and given back at every end.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace console {

/// The platform's: makes the process fit for the run, before anything else (the standard
/// descriptors open, so that no file of the program ever takes one of them; the signals that
/// would end the run without its message turned into errors; on DOS the handlers taken over).
void prepareProcess();

/// The platform's: the bytes of working storage that the start-up claims and holds for the
/// run, more than the programs' texts ever need together.
std::size_t workingStorageBytes();

/// The platform's: the words that followed the program's name on its command line, as the
/// system passes them (on Windows the wide command line, in UTF-8).
std::vector<std::string> commandWords(int argc, char** argv);

/// The platform's: arranges that the console is given back on exit and when the system ends
/// the process (signals, Ctrl-Break, a closed window), before the system's own action goes on.
void installConsoleGuards();

/// The platform's: gives back everything taken over for the run: the keyboard's mode, a hidden
/// cursor, the console's modes and, on DOS, the interrupt vectors. Async-signal-safe; what
/// could not be given back is tried again by the next call.
void giveConsoleBack();

}  // namespace console
