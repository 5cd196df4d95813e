#include "console/dos/bios_keys.h"

#include <gtest/gtest.h>

namespace dos {
namespace {

using console::KeyKind;

TEST(BiosKeys, ByCharacterCodeAndLeftArrowByScanCode) {
  struct Case {
    std::uint16_t biosKey;
    KeyKind kind;
    char character;
  } const cases[] = {
      {0x1e61, KeyKind::kCharacter, 'a'},  // a
      {0x3920, KeyKind::kCharacter, ' '},  // space
      {0x297e, KeyKind::kCharacter, '~'},  // 126
      {0x0041, KeyKind::kCharacter, 'A'},  // typed on the numeric pad with Alt: no scan code
      {0x0e08, KeyKind::kBackspace, 0},    // Backspace
      {0x2308, KeyKind::kBackspace, 0},    // Ctrl-H
      {0x1c0d, KeyKind::kEnter, 0},        // Enter
      {0xe00d, KeyKind::kEnter, 0},        // Enter of the numeric pad
      {0x320d, KeyKind::kEnter, 0},        // Ctrl-M
      {0x011b, KeyKind::kEscape, 0},       // Escape
      {0x4b00, KeyKind::kLeftArrow, 0},    // Left-arrow
      {0x4be0, KeyKind::kLeftArrow, 0},    // the grey Left-arrow of an enhanced keyboard
      {0x2e03, KeyKind::kIgnored, 0},      // Ctrl-C
      {0x0000, KeyKind::kIgnored, 0},      // Ctrl-Break
      {0x0f09, KeyKind::kIgnored, 0},      // Tab
      {0x1e00, KeyKind::kIgnored, 0},      // Alt-A
      {0x3b00, KeyKind::kIgnored, 0},      // F1
      {0x4d00, KeyKind::kIgnored, 0},      // Right-arrow
      {0x7300, KeyKind::kIgnored, 0},      // Ctrl-Left-arrow
      {0x53e0, KeyKind::kIgnored, 0},      // the grey Delete
      {0x0e7f, KeyKind::kIgnored, 0},      // Ctrl-Backspace: 127
      {0x00e0, KeyKind::kIgnored, 0},      // character 224 from the numeric pad
      {0x0082, KeyKind::kIgnored, 0},      // character 130
  };
  for (const Case& c : cases) {
    console::Key key = keyOfBiosKey(c.biosKey);
    EXPECT_EQ(key.kind, c.kind) << std::hex << c.biosKey;
    if (c.kind == KeyKind::kCharacter) {
      EXPECT_EQ(key.character, c.character) << c.biosKey;
    }
  }
}

}  // namespace
}  // namespace dos
