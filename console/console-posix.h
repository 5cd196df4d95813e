// The console's part of the run-time state on POSIX systems, shared by the display
// (display-posix.cc, stream_display-posix.cc), the keyboard (keyboard-posix.cc) and the
// process (process-posix.cc): what was taken from the terminal, which the end routines and
// the signal handlers give back. The handlers read it, hence the plain types.
#pragma once

#include <termios.h>

#include <csignal>
#include <string_view>

#include "console/display.h"
#include "console/posix_calls.h"

namespace console {

/// What was taken from the terminal and the signals, and must be given back.
struct ConsoleState {
  termios foundModes{};         ///< the keyboard terminal's modes as found, given back at the end
  termios keyByKeyModes{};      ///< the key-by-key mode made from them
  bool haveFoundModes = false;  ///< `foundModes` holds the modes found (they could be read)
  volatile sig_atomic_t keyboardTaken = 0;  ///< the key-by-key mode is in force
  volatile sig_atomic_t cursorHidden = 0;   ///< the display has hidden the cursor
  volatile sig_atomic_t resumed = 0;        ///< stopped and continued since the keyboard looked
  volatile sig_atomic_t continued = 0;      ///< a SIGCONT came since the last Ctrl-Z
  volatile sig_atomic_t resized = 0;        ///< the terminal's size changed while keys were read
  volatile sig_atomic_t displayGone = 0;    ///< the output refused for good: nothing more goes
  bool suspendHandled = false;   ///< Ctrl-Z stops the program (SIGTSTP was not ignored at start)
  bool guardsInstalled = false;  ///< the end routines and signal handlers are in place
};

/// The console state of the run.
inline ConsoleState consoleState;

/// Hands `bytes` to standard output whole, a terminal's or a stream's; once the output has
/// refused for good, nothing more goes. Async-signal-safe.
inline void writeDisplay(std::string_view bytes) {
  if (consoleState.displayGone || bytes.empty()) return;
  if (!writeAll(kDisplayFd, bytes)) consoleState.displayGone = 1;
}

}  // namespace console
