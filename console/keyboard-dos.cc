// The keyboard on DOS: the BIOS keyboard (INT 16h), which gives every key with its character
// and scan codes and never echoes. DOS is not asked for keys, so its own check for Ctrl-C
// never sees one typed into an entry: Ctrl-C is an ignored key like any other.
#include "console/dos/bios_keys.h"
#include "console/dos/machine.h"
#include "console/keyboard.h"

namespace console {

void takeKeyboard() {
  // The BIOS keyboard has no mode to take: keys typed ahead wait in its buffer.
}

KeyArrival nextKey(Key& key) {
  dos::Registers registers = dos::interrupt(0x16, 0x0000);  // wait for a key and take it
  key = dos::keyOfBiosKey(registers.ax);
  return KeyArrival::kKey;
}

void giveKeyboardBack() {}

}  // namespace console
