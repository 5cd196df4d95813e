// The process of a run: fit for the run at start, guarded while it runs, and given back at
// every end. What the platforms do alike is in process.cc; what each does its own way in
// process-posix.cc and process-win32.cc.
#pragma once

#include <cstddef>

namespace console {

/// The platform's: makes the process fit for the run, before anything else (the standard
/// descriptors open, so that no file of the program ever takes one of them; the signals that
/// would end the run without its message turned into errors).
void prepareProcess();

/// The bytes of working storage that the start-up claims and holds for the run, more than the
/// programs' texts ever need together (process.cc).
std::size_t workingStorageBytes();

/// The platform's: arranges that the console is given back on exit and when the system ends
/// the process (signals, Ctrl-Break, a closed window), before the system's own action goes on.
void installConsoleGuards();

/// The platform's: hands over the console text held for a regular file (the display's
/// `finish`), with the signals that end the process held off meanwhile, so that none cuts it
/// short; one that came meanwhile takes effect afterwards.
void handOverHeldText();

/// Gives back everything taken over for the run, step by step, each step the seam's own: the
/// display's (`giveDisplayBack`: a hidden cursor, the console output's modes) and the
/// keyboard's (`giveKeyboardModesBack`). Async-signal-safe; what could not be given back is
/// tried again by the next call. The same on Linux and Windows (process.cc).
void giveConsoleBack();

}  // namespace console
