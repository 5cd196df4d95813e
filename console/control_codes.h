// The control codes of the console: the rows of control_codes.def, which the DOS run-time's
// come from too. The bytes of a text that act on the screen instead of filling a cell
// (screen.cc), the character codes that keys give (key_decoder.cc, keyboard-win32.cc) and the
// range a terminal shows as characters (display-posix.cc).
#pragma once

namespace console::control {

/// kName: the control code Name of control_codes.def; each value is the code itself.
enum Code : unsigned char {
#define CONTROL_CODE(name, code) k##name = (code),
#include "console/control_codes.def"
};

/// Whether `code` is a character that fills a cell as itself: 32 (the blank) to 126.
constexpr bool isPrintable(unsigned code) { return code >= 32 && code <= 126; }

/// Whether `code` is a control code of ASCII: below 32, or DEL.
constexpr bool isControl(unsigned code) { return code < 32 || code == kDelete; }

}  // namespace console::control
