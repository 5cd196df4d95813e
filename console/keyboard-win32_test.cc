// The console's key events as keys, by the PC keyboard's rules.
#include "console/keyboard-win32.h"

#include <gtest/gtest.h>

namespace console {
namespace {

// A key pressed: its virtual key, the character it types and the Ctrl and Alt keys held.
KEY_EVENT_RECORD pressed(WORD virtualKey, wchar_t character, DWORD held = 0, WORD repeat = 1) {
  // Value-initialisation zeroes whatever is not set below, such as the scan code, so a case
  // depends on nothing but the five fields given here.
  KEY_EVENT_RECORD event{};
  event.bKeyDown = TRUE;
  event.wRepeatCount = repeat;
  event.wVirtualKeyCode = virtualKey;
  event.uChar.UnicodeChar = character;
  // The mask carries more than held keys: the plain Left-arrow case passes ENHANCED_KEY here,
  // which must not count as Ctrl or Alt.
  event.dwControlKeyState = held;
  return event;
}

// Both bits are needed: with them '@' is a character, while the right Alt bit alone makes 'c' an
// ignored key.
constexpr DWORD kAltGr = RIGHT_ALT_PRESSED | LEFT_CTRL_PRESSED;

// One row of the table: `what` names the row in a failure message, and `character` is compared for
// kCharacter rows alone, so the 0 in the others is a filler.
struct EventCase {
  const char* what;
  KEY_EVENT_RECORD event;
  KeyKind kind;
  char character;
};

// The code outweighs the virtual key: 8 is Backspace from VK_BACK and from 'H' with Ctrl, yet
// VK_BACK with 127 is ignored. Left-arrow, and Escape reported with code 0, are told by their
// virtual key instead, and there Ctrl or Alt makes the key ignored.
TEST(KeysOfEvent, TheCharacterCodeDecidesAsOnThePcKeyboard) {
  using K = KeyKind;
  const EventCase cases[] = {
      {"a letter", pressed('A', L'a'), K::kCharacter, 'a'},
      {"a shifted letter", pressed('A', L'A', SHIFT_PRESSED), K::kCharacter, 'A'},
      {"the blank", pressed(VK_SPACE, L' '), K::kCharacter, ' '},
      {"the tilde", pressed(VK_OEM_3, L'~'), K::kCharacter, '~'},
      {"Backspace", pressed(VK_BACK, 8), K::kBackspace, 0},
      {"Ctrl-H", pressed('H', 8, LEFT_CTRL_PRESSED), K::kBackspace, 0},
      {"Enter", pressed(VK_RETURN, 13), K::kEnter, 0},
      {"Ctrl-M", pressed('M', 13, RIGHT_CTRL_PRESSED), K::kEnter, 0},
      {"Escape", pressed(VK_ESCAPE, 27), K::kEscape, 0},
      {"Escape as wine reports it, without its code", pressed(VK_ESCAPE, 0), K::kEscape, 0},
      {"Alt+Escape", pressed(VK_ESCAPE, 0, LEFT_ALT_PRESSED), K::kIgnored, 0},
      {"Ctrl+Escape", pressed(VK_ESCAPE, 0, LEFT_CTRL_PRESSED), K::kIgnored, 0},
      {"Left-arrow", pressed(VK_LEFT, 0, ENHANCED_KEY), K::kLeftArrow, 0},
      {"Left-arrow with Shift", pressed(VK_LEFT, 0, SHIFT_PRESSED), K::kLeftArrow, 0},
      // Non-ASCII characters are no characters of an entry.
      {"a euro sign", pressed('E', L'\u20AC', kAltGr), K::kIgnored, 0},
      {"a Cyrillic letter", pressed('6', L'\u0436'), K::kIgnored, 0},
      {"a Polish letter", pressed('L', L'\u0142'), K::kIgnored, 0},
      {"a code from 128 to 255", pressed('E', L'\u00E9'), K::kIgnored, 0},
      // AltGr (right Alt with left Ctrl) types characters on German and French layouts.
      {"AltGr backslash", pressed(VK_OEM_4, L'\\', kAltGr), K::kCharacter, '\\'},
      {"AltGr at sign", pressed('Q', L'@', kAltGr), K::kCharacter, '@'},
      {"AltGr brace", pressed('7', L'{', kAltGr), K::kCharacter, '{'},
      {"AltGr with no character", pressed('X', 0, kAltGr), K::kIgnored, 0},
      // Left Ctrl with left Alt is AltGr on keyboards without one.
      {"Ctrl+Alt at sign", pressed('Q', L'@', LEFT_CTRL_PRESSED | LEFT_ALT_PRESSED), K::kCharacter,
       '@'},
      {"Ctrl+Alt with no character", pressed('Q', 0, LEFT_CTRL_PRESSED | LEFT_ALT_PRESSED),
       K::kIgnored, 0},
      // Alt alone gives no character; Ctrl combinations give codes that are ignored.
      {"Alt+C", pressed('C', L'c', LEFT_ALT_PRESSED), K::kIgnored, 0},
      {"right Alt alone + C", pressed('C', L'c', RIGHT_ALT_PRESSED), K::kIgnored, 0},
      {"Alt+Backspace", pressed(VK_BACK, 8, LEFT_ALT_PRESSED), K::kIgnored, 0},
      {"Alt+Enter", pressed(VK_RETURN, 13, LEFT_ALT_PRESSED), K::kIgnored, 0},
      {"Ctrl+Left", pressed(VK_LEFT, 0, LEFT_CTRL_PRESSED), K::kIgnored, 0},
      {"Alt+Left", pressed(VK_LEFT, 0, LEFT_ALT_PRESSED), K::kIgnored, 0},
      {"AltGr+Left", pressed(VK_LEFT, 0, kAltGr), K::kIgnored, 0},
      {"Ctrl+Enter", pressed(VK_RETURN, 10, LEFT_CTRL_PRESSED), K::kIgnored, 0},
      {"Ctrl+Backspace", pressed(VK_BACK, 127, LEFT_CTRL_PRESSED), K::kIgnored, 0},
      {"Ctrl-C", pressed('C', 3, LEFT_CTRL_PRESSED), K::kIgnored, 0},
      {"Tab", pressed(VK_TAB, 9), K::kIgnored, 0},
      {"F1", pressed(VK_F1, 0), K::kIgnored, 0},
      {"Shift alone", pressed(VK_SHIFT, 0, SHIFT_PRESSED), K::kIgnored, 0},
      {"Right-arrow", pressed(VK_RIGHT, 0), K::kIgnored, 0},
  };
  for (const EventCase& c : cases) {
    // No row expects 'z', so a call that left `key` untouched would fail each row: by its kind
    // where another is expected, by its character otherwise.
    Key key{KeyKind::kCharacter, 'z'};
    // An ignored key still counts as 1, the repeat count `pressed` sets by default; it differs
    // from a release, which counts 0.
    EXPECT_EQ(keysOfEvent(c.event, key), 1) << c.what;
    EXPECT_EQ(key.kind, c.kind) << c.what;
    if (c.kind == KeyKind::kCharacter) {
      EXPECT_EQ(key.character, c.character) << c.what;
    }
  }
}

TEST(KeysOfEvent, TheRepeatCountGivesThatManyKeysAndAReleaseNone) {
  // One Key serves all three calls, so each result is checked before the next call can overwrite
  // it.
  Key key;
  EXPECT_EQ(keysOfEvent(pressed('X', L'x', 0, 5), key), 5);
  EXPECT_EQ(key.kind, KeyKind::kCharacter);
  EXPECT_EQ(key.character, 'x');
  // The repeat count holds for keys without a character too: a count of 3 on VK_BACK means three
  // Backspaces.
  EXPECT_EQ(keysOfEvent(pressed(VK_BACK, 8, 0, 3), key), 3);
  EXPECT_EQ(key.kind, KeyKind::kBackspace);
  // This event keeps its character and its repeat count of 1, so only the cleared bKeyDown can
  // bring the result to 0.
  KEY_EVENT_RECORD released = pressed('X', L'x');
  released.bKeyDown = FALSE;
  EXPECT_EQ(keysOfEvent(released, key), 0);
}

}  // namespace
}  // namespace console
