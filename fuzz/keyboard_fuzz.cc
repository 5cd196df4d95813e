// Fuzzes the keyboard path: arbitrary bytes through the key reader, the decoder and the line
// reader's key rules, on a captured screen of any width. The first byte picks the width and
// whether the screen is a terminal. Checked: no crash, an entry never holds more than 255
// characters, only characters 32 to 126, and the cursor's column stays within 1 to W.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/screen.h"
#include "inlconv/dialogue.h"
#include "inlconv/keyboard.h"

namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

void checkEntry(const std::string& held) {
  check(held.size() <= 255);
  for (char c : held) check(c >= 32 && c <= 126);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 4096) return 0;  // a pipe holds it whole
  int width = 1 + data[0] % 160;
  bool terminal = (data[0] & 0x80) != 0;
  int ends[2];
  if (pipe(ends) != 0) return 0;
  check(write(ends[1], data + 1, size - 1) == static_cast<ssize_t>(size - 1));
  close(ends[1]);

  console::Screen screen(-1, width, terminal);
  inlconv::KeyReader keys(ends[0], inlconv::KeyRules{.eraseCharacter = 23, .fromTerminal = false});
  std::string held;
  while (std::optional<inlconv::Key> key = keys.nextKey()) {
    if (key->kind == inlconv::KeyKind::kEnter) {
      checkEntry(held);
      held.clear();
      continue;
    }
    inlconv::applyKey(*key, held, screen);
    checkEntry(held);
    check(screen.column() >= 1 && screen.column() <= width);
  }
  close(ends[0]);
  return 0;
}
