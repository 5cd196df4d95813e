// The console's part of the run-time state on Windows, shared by the display
// (display-win32.cc, stream_display-win32.cc), the keyboard (keyboard-win32.cc) and the
// process (process-win32.cc): what was taken from the console, which the end routines and the
// system's control handler give back; and the system's handles of the descriptors, which the
// file layers use too (open_files-win32.cc, inlconv/files-win32.cc).
#pragma once

#include <io.h>
#include <windows.h>

#include "console/display.h"
#include "console/keyboard.h"

namespace console {

/// What was taken from the console and must be given back.
struct ConsoleState {
  bool outputTaken = false;   ///< the output's modes, cursor and attribute below were changed
  DWORD foundOutputMode = 0;  ///< the output's modes as found
  CONSOLE_CURSOR_INFO foundCursor{25, TRUE};  ///< the cursor's shape as found
  WORD foundAttribute = 7;                    ///< the text attribute as found
  DWORD foundInputMode = 0;                   ///< the input's mode as found
  volatile LONG keyboardTaken = 0;            ///< the input's key-event mode is in force
  volatile LONG displayGone = 0;              ///< the output refused for good: nothing more goes
  bool guardsInstalled = false;  ///< the end routines and the control handler are in place
};

/// The console state of the run.
inline ConsoleState consoleState;

/// The system's handle of the C run-time's descriptor `fd`, INVALID_HANDLE_VALUE for none.
inline HANDLE handleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

/// Whether `handle` is a console's.
inline bool isConsoleHandle(HANDLE handle) {
  DWORD mode;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

}  // namespace console
