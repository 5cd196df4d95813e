// The process on Windows: a free standard descriptor gets the null device, the system's own
// dialogue about a device fault is switched off, and the console is given back on exit and
// when the system ends the process (Ctrl-Break, closing the window).
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdlib>

#include "console/console-win32.h"
#include "console/display.h"
#include "console/process.h"

namespace console {
namespace {

BOOL WINAPI onConsoleEnding(DWORD) {
  giveConsoleBack();
  return FALSE;  // the system's own handling goes on and ends the process
}

}  // namespace

void prepareProcess() {
  // A standard descriptor free at start would be taken by the first file opened, and the
  // console's text would then land in that file: each free one gets the null device.
  for (int fd = 0; fd <= 2; ++fd) {
    if (_get_osfhandle(fd) != -1) continue;
    int opened = _open("NUL", _O_RDWR | _O_BINARY);
    if (opened >= 0 && opened != fd) {
      _dup2(opened, fd);
      _close(opened);
    }
  }
  // No dialogue of the system's own about a device fault: the failing call reports it.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
}

void handOverHeldText() {
  // The system's control handler ends the process from a thread of its own, without the held
  // text: there is nothing to hold off.
  openDisplay().finish();
}

void installConsoleGuards() {
  if (consoleState.guardsInstalled) return;
  consoleState.guardsInstalled = true;
  std::atexit(giveConsoleBack);
  SetConsoleCtrlHandler(onConsoleEnding, TRUE);
}

}  // namespace console
