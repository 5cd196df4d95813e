#include "console/dos/bios_keys.h"

namespace dos {
namespace {

constexpr std::uint8_t kLeftArrowScan = 0x4b;
constexpr std::uint8_t kEnhancedKeyCode = 0xe0;

}  // namespace

console::Key keyOfBiosKey(std::uint16_t biosKey) {
  using console::Key;
  using console::KeyKind;
  std::uint8_t code = biosKey & 0xff;
  std::uint8_t scan = biosKey >> 8;
  // Code E0h with scan code 0 is the character 224 typed on the numeric pad, no extended key.
  bool extended = code == 0 || (code == kEnhancedKeyCode && scan != 0);
  if (extended) return Key{scan == kLeftArrowScan ? KeyKind::kLeftArrow : KeyKind::kIgnored};
  switch (code) {
    case 8: return Key{KeyKind::kBackspace};
    case 13: return Key{KeyKind::kEnter};
    case 27: return Key{KeyKind::kEscape};
    default: break;
  }
  if (code >= 32 && code <= 126) return Key{KeyKind::kCharacter, static_cast<char>(code)};
  return Key{KeyKind::kIgnored};
}

}  // namespace dos
