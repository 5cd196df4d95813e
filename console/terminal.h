// What the platform must provide for the console: the process fit for the run, the display's
// width and bytes, the keyboard's bytes and its key-by-key mode, closing files, and giving the
// terminal back on every way out. One file per platform implements it (terminal-posix.cc).
#pragma once

#include <string_view>

namespace console {

/// The descriptor the keys come from (standard input).
inline constexpr int kKeyboard = 0;
/// The descriptor the console's bytes go to (standard output).
inline constexpr int kDisplay = 1;

/// Makes the process fit for the run, before anything else: the three standard descriptors
/// open (so that no file of the program ever takes one of them), and the signals that would
/// end the run without its message (a closed pipe, a file-size limit) turned into errors.
void prepareProcess();

/// Whether `fd` is a terminal.
bool isTerminal(int fd);

/// The console's width W: the columns of the terminal on `fd` (0 counts as 80), otherwise 80.
int consoleWidth(int fd);

/// The cursor's column (1 to W) when the program starts, where the platform can tell it
/// without reading keys meant for someone else; otherwise 1.
int consoleStartColumn(int fd);

/// Writes `bytes` to the console on `fd`, whole. Printing never fails: an interrupted or full
/// output is waited for, and an output that is gone for good takes nothing more.
void writeConsole(int fd, std::string_view bytes);

/// What waiting for one byte of input gave.
enum class ByteArrival { kByte, kNone, kEnd, kInterrupted };

/// Waits up to `waitMilliseconds` (-1: as long as it takes) for one byte on `fd` and reads it
/// into `byte`: kNone when the time ran out, kEnd at the end of the input, kInterrupted when
/// a signal came first.
ByteArrival readByteWithin(int fd, int waitMilliseconds, unsigned char& byte);

/// Closes a file of the run; 0, or -1 when the system reports a failure.
int closeFile(int fd);

/// Arranges that the terminal is given back on exit and when the system ends the process
/// (SIGINT, SIGTERM, SIGHUP and SIGQUIT; on Windows Ctrl-Break and a closed window), before
/// the default action goes on. Signals ignored at start are left alone.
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
