// The keyboard on Windows (keyboard-win32.cc): the rule that turns one of the console's key
// events into keys, as the PC keyboard gives them.
#pragma once

#include <windows.h>

#include "console/keyboard.h"

namespace console {

/// The key that the console's key event `event` gives, in `key`, and how many of it (its
/// repeat count); 0 for an event that gives none (a key released).
int keysOfEvent(const KEY_EVENT_RECORD& event, Key& key);

}  // namespace console
