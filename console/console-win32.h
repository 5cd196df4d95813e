// The console's part of the run-time state on Windows, shared by the display
// (display-win32.cc), the keyboard (keyboard-win32.cc) and the process (process-win32.cc):
// what the end routines and the system's control handler give back.
#pragma once

#include <windows.h>

namespace console {

/// What was taken from the console and must be given back.
struct ConsoleState {
  bool outputTaken = false;  ///< the output's modes, cursor and attribute below were changed
  DWORD foundOutputMode = 0;
  CONSOLE_CURSOR_INFO foundCursor{25, TRUE};
  WORD foundAttribute = 7;
  DWORD foundInputMode = 0;
  volatile LONG keyboardTaken = 0;  ///< the input's key-event mode is in force
  volatile LONG displayGone = 0;    ///< the output refused for good: nothing more goes
  bool guardsInstalled = false;
};

/// The console state of the run (process-win32.cc).
extern ConsoleState consoleState;

/// The system's handle of the C run-time's descriptor `fd` (0, 1), as the start-up left it.
HANDLE handleOf(int fd);

/// Whether `handle` is a console's.
bool isConsoleHandle(HANDLE handle);

/// Sets the output's modes, the cursor and the attribute found at start again, if they were
/// changed (display-win32.cc).
void giveDisplayBack();

/// Sets the input's mode found at start again, if it was changed (keyboard-win32.cc).
void giveKeyboardModesBack();

}  // namespace console
