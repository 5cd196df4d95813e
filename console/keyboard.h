// The keyboard as the line reader uses it: keys, not bytes. Each platform delivers them in
// its own words (keyboard-posix.cc: a terminal's bytes through the key decoder;
// keyboard-win32.cc: the Windows console's key events). Input that is no console (a pipe, a
// file) follows the pipe rules of the key decoder. (The DOS programs read the BIOS keyboard
// in their own run-time, console/dos/keyboard.S, whatever standard input is.)
#pragma once

namespace console {

/// The descriptor the keys come from: standard input.
inline constexpr int kKeyboardFd = 0;

/// What a key means to the line reader.
enum class KeyKind {
  kCharacter,  ///< a character 32 to 126, in `Key::character`
  kBackspace,  ///< character code 8 (Backspace, Ctrl-H), and a terminal's erase key
  kLeftArrow,  ///< the Left-arrow cursor key, without Ctrl or Alt
  kEscape,     ///< character code 27
  kEnter,      ///< character code 13 (Enter, Ctrl-M)
  kIgnored,    ///< every other key
};

/// One key.
struct Key {
  KeyKind kind = KeyKind::kIgnored;
  char character = 0;
};

/// What waiting for a key gave.
enum class KeyArrival {
  kKey,      ///< a key, in the `Key` given
  kEnd,      ///< the end of the input: no key will ever come
  kResumed,  ///< no key: the program was stopped and continued while waiting; the keyboard is
             ///< taken again already, and the caller shows its line afresh
  kResized,  ///< no key: the terminal's size changed while waiting, which may have moved what
             ///< it shows; the caller shows its line afresh
};

/// The platform's: takes the keyboard for the dialogue (key by key, without the system's echo,
/// keys typed ahead kept). Taking it again is harmless.
void takeKeyboard();

/// The platform's: waits as long as it takes for the next key.
KeyArrival nextKey(Key& key);

/// The platform's: gives the keyboard back as it was found, and stops watching for the
/// signals of the dialogue. Every end does it too.
void giveKeyboardBack();

/// The platform's where the keyboard has modes (a terminal, the Windows console): sets the
/// modes found at start again, if they were changed; what could not be set is tried again by
/// the next call. One of the steps of `giveConsoleBack` (process.h). Async-signal-safe.
void giveKeyboardModesBack();

}  // namespace console
