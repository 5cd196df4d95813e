// The terminal's part of the run-time state on POSIX systems, shared by the display
// (display-posix.cc), the keyboard (keyboard-posix.cc) and the process (process-posix.cc):
// what the end routines and the signal handlers give back. The handlers read it, hence the
// plain types.
#pragma once

#include <termios.h>

#include <csignal>

namespace console {

/// The descriptor the keys come from (standard input).
inline constexpr int kKeyboardFd = 0;
/// The descriptor the console's text goes to (standard output).
inline constexpr int kDisplayFd = 1;

/// What was taken from the terminal and must be given back.
struct TerminalState {
  termios found{};     ///< the keyboard terminal's modes as found, given back at the end
  termios keyByKey{};  ///< the key-by-key mode made from them
  bool haveFound = false;
  volatile sig_atomic_t keyboardTaken = 0;  ///< the key-by-key mode is in force
  volatile sig_atomic_t cursorHidden = 0;   ///< the display has hidden the cursor
  volatile sig_atomic_t resumed = 0;        ///< stopped and continued since the keyboard looked
  volatile sig_atomic_t continued = 0;      ///< a SIGCONT came since the last Ctrl-Z
  volatile sig_atomic_t displayGone = 0;    ///< the output refused for good: nothing more goes
  bool suspendHandled = false;  ///< Ctrl-Z stops the program (SIGTSTP was not ignored at start)
  bool guardsInstalled = false;
};

/// The terminal state of the run (process-posix.cc).
extern TerminalState terminal;

/// Shows the cursor again if the display hid it (display-posix.cc). Async-signal-safe.
void showHiddenCursor();

/// Hands the console text held for a regular file over now, unless that file is one of the
/// program's own (display-posix.cc): a signal that ends the run leaves a log file whole.
/// Async-signal-safe.
void sendHeldText();

/// Sets the keyboard terminal's modes found at start again, if they were changed
/// (keyboard-posix.cc). Async-signal-safe.
void giveKeyboardModesBack();

}  // namespace console
