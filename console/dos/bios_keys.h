// The keys of the BIOS keyboard (INT 16h) as the line reader takes them.
#pragma once

#include <cstdint>

#include "console/keyboard.h"

namespace dos {

/// The key that the BIOS gives as `biosKey` (the scan code in the high byte, the character
/// code in the low one): by its character code (8, 13, 27 and 32 to 126); Left-arrow by its
/// scan code 4Bh with the code 0 or E0h of an extended key; every other key, the extended and
/// Alt keys, Ctrl-C and Ctrl-Break among them, is ignored.
console::Key keyOfBiosKey(std::uint16_t biosKey);

}  // namespace dos
