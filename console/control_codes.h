// The control codes of the console, named once: the bytes of a text that act on the screen
// instead of filling a cell (screen.cc), the character codes that keys give (key_decoder.cc,
// keyboard-win32.cc) and the range a terminal shows as characters (display-posix.cc).
#pragma once

namespace console::control {

/// A control code by its name; each value is the code itself.
enum Code : unsigned char {
  kBell = 7,             ///< BEL: sounds the bell
  kBackspace = 8,        ///< BS: the Backspace key, Ctrl-H
  kTab = 9,              ///< HT: blanks to the next tab stop
  kLineFeed = 10,        ///< LF: a line end in a text; Ctrl-J, or Enter in line mode
  kHome = 11,            ///< VT: the cursor home
  kClearScreen = 12,     ///< FF: the screen cleared, the cursor home
  kCarriageReturn = 13,  ///< CR: a line end in a text; the Enter key, Ctrl-M
  kEscape = 27,          ///< ESC: the Escape key, and the start of a terminal's sequences
  kCursorRight = 28,     ///< the cursor one place right
  kCursorLeft = 29,      ///< the cursor one place left
  kCursorUp = 30,        ///< the cursor one line up
  kCursorDown = 31,      ///< the cursor one line down
  kDelete = 127,         ///< DEL: a terminal's Backspace key
};

/// Whether `code` is a character that fills a cell as itself: 32 (the blank) to 126.
constexpr bool isPrintable(unsigned code) { return code >= 32 && code <= 126; }

/// Whether `code` is a control code of ASCII: below 32, or DEL.
constexpr bool isControl(unsigned code) { return code < 32 || code == kDelete; }

}  // namespace console::control
