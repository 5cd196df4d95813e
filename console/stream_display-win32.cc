// The stream display's output on Windows: standard output, written whole with WriteFile.
#include <windows.h>

#include "console/console-win32.h"
#include "console/stream_display.h"

namespace console {

void StreamDisplay::send(std::string_view bytes) {
  if (consoleState.displayGone) return;
  HANDLE out = handleOf(kDisplayFd);
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written == 0) {
      consoleState.displayGone = 1;
      return;
    }
    bytes.remove_prefix(written);
  }
}

}  // namespace console
