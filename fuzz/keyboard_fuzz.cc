// Fuzzes the keyboard path: arbitrary bytes through the keyboard's reader, the key decoder
// and the line reader's key rules, on a screen of any width. The first byte picks the width
// and the display: a stream, a terminal, or a terminal that cannot move its cursor. Checked:
// no crash, an entry never holds more than 255 characters, only characters 32 to 126, and
// the cursor's column stays within 1 to W.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/display-posix.h"
#include "console/keyboard-posix.h"
#include "console/screen.h"
#include "console/stream_display.h"
#include "inlconv/dialogue.h"

namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

void checkEntry(const std::string& held) {
  check(held.size() <= 255);
  for (char c : held) check(c >= 32 && c <= 126);
}

// The displays, their bytes dropped.
class QuietTerminal : public console::TerminalDisplay {
 public:
  using TerminalDisplay::TerminalDisplay;

 protected:
  void send(std::string_view) override {}
};

class QuietStream : public console::StreamDisplay {
 public:
  explicit QuietStream(int width) : StreamDisplay(width, "\n") {}

 protected:
  void send(std::string_view) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 4096) return 0;  // a pipe holds it whole
  int width = 1 + data[0] % 160;
  bool terminal = (data[0] & 0x80) != 0;
  bool movesCursor = (data[0] & 0x40) == 0;  // else a terminal that cannot go up a line
  int ends[2];
  if (pipe(ends) != 0) return 0;
  check(write(ends[1], data + 1, size - 1) == static_cast<ssize_t>(size - 1));
  close(ends[1]);

  QuietTerminal terminalDisplay(width, movesCursor);
  QuietStream streamDisplay(width);
  console::Display* display = &streamDisplay;
  if (terminal) display = &terminalDisplay;
  console::Screen screen(*display);
  console::ByteKeyboard keys(ends[0],
                             console::KeyRules{.eraseCharacter = 23, .fromTerminal = false});
  std::string held;
  console::Key key;
  while (keys.nextKey(key) == console::KeyArrival::kKey) {
    if (key.kind == console::KeyKind::kEnter) {
      checkEntry(held);
      held.clear();
      continue;
    }
    inlconv::applyKey(key, "> ", held, screen);
    checkEntry(held);
    check(screen.column() >= 1 && screen.column() <= width);
  }
  close(ends[0]);
  return 0;
}
