// The platform's terminal: its width, the keyboard's key-by-key mode and giving both back.
#pragma once

namespace console {

/// Whether `fd` is a terminal.
bool isTerminal(int fd);

/// The console's width W: the columns of the terminal on `fd` (0 counts as 80), otherwise 80.
int consoleWidth(int fd);

/// Arranges that the terminal is given back on exit and on SIGINT, SIGTERM, SIGHUP, SIGQUIT and
/// SIGPIPE before their default action goes on. Signals ignored at start are left alone.
void installTerminalGuards();

/// Takes the keyboard (standard input) into key-by-key mode without echo; false when standard
/// input is not a terminal. Keys typed ahead are kept. Ctrl-Z stops the program with the
/// terminal given back, and continuing takes it again (see `takeResumed`).
bool enterKeyboardMode();

/// Gives the keyboard terminal back exactly as it was found.
void leaveKeyboardMode();

/// The terminal's erase character, or -1 when there is none or standard input is no terminal.
int terminalEraseCharacter();

/// True once after the program was stopped in key-by-key mode and then continued: the caller
/// shows its line again on a fresh line.
bool takeResumed();

/// Records that the console's cursor is hidden, so that a fatal signal shows it again.
void markCursorHidden(bool hidden);

/// Gives back everything taken from the terminal: the keyboard mode and a hidden cursor.
/// Async-signal-safe.
void giveTerminalBack();

}  // namespace console
