// The keyboard on Windows. A console is read as key events with ReadConsoleInputW, with
// the input's line editing, echo and processing of Ctrl-C off; each event that presses a key
// gives that key as many times as its repeat count says, by the PC keyboard's rules:
//   - Left-arrow without Ctrl or Alt is Left-arrow;
//   - otherwise the key's character code decides: 8 Backspace (the Backspace key, Ctrl-H),
//     13 Enter (Enter, Ctrl-M), 27 Escape, 32 to 126 that character, and every other code
//     (Ctrl+Enter's 10, Ctrl+Backspace's 127, Tab, Ctrl-C, any character beyond 126) is an
//     ignored key;
//   - a key typed with Alt gives no character and is ignored, unless Ctrl is held with it:
//     AltGr, which the console reports as right Alt with left Ctrl, and left Ctrl with left
//     Alt, which is how Windows itself types AltGr on keyboards without one; a character typed
//     so counts, as German and French layouts type "\", "@" and "{" that way.
// There is no wait after Escape: a console sends no escape sequences to tell apart.
// Input that is no console (a pipe, a file) is read byte by byte through the key decoder with
// the rules of a script, waiting briefly after the first byte of a key as on every platform.
#include "console/keyboard-win32.h"

#include <windows.h>

#include "console/console-win32.h"
#include "console/control_codes.h"
#include "console/key_decoder.h"

namespace console {
namespace {

// The keys of standard input: what is left of the last key event, and the decoder of a
// stream.
struct KeyboardState {
  Key repeated;
  int repeatsLeft = 0;
  KeyDecoder stream{KeyRules{.eraseCharacter = -1, .fromTerminal = false}};
};
KeyboardState keyboard;

// The next key of a console, waiting as long as it takes.
KeyArrival nextConsoleKey(HANDLE in, Key& key) {
  while (keyboard.repeatsLeft == 0) {
    INPUT_RECORD record;
    DWORD got = 0;
    if (!ReadConsoleInputW(in, &record, 1, &got)) return KeyArrival::kEnd;
    if (got == 1 && record.EventType == KEY_EVENT) {
      keyboard.repeatsLeft = keysOfEvent(record.Event.KeyEvent, keyboard.repeated);
    }
  }
  --keyboard.repeatsLeft;
  key = keyboard.repeated;
  return KeyArrival::kKey;
}

// Waits up to `waitMilliseconds` (-1: as long as it takes) for one byte of a pipe or a file.
ByteArrival readStreamByte(HANDLE in, int waitMilliseconds, unsigned char& byte) {
  if (waitMilliseconds >= 0 && GetFileType(in) == FILE_TYPE_PIPE) {
    // A pipe cannot be waited on: look every millisecond until a byte is there or time is up.
    ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(waitMilliseconds);
    for (;;) {
      DWORD available = 0;
      if (!PeekNamedPipe(in, nullptr, 0, nullptr, &available, nullptr) || available > 0) break;
      if (GetTickCount64() >= deadline) return ByteArrival::kNone;
      Sleep(1);
    }
  }
  DWORD got = 0;
  if (ReadFile(in, &byte, 1, &got, nullptr) && got == 1) return ByteArrival::kByte;
  return ByteArrival::kEnd;
}

}  // namespace

int keysOfEvent(const KEY_EVENT_RECORD& event, Key& key) {
  if (!event.bKeyDown) return 0;
  DWORD state = event.dwControlKeyState;
  bool ctrl = (state & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) != 0;
  bool alt = (state & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) != 0;
  bool altGr = ctrl && alt;  // AltGr itself, or Ctrl with Alt standing in for it
  int count = event.wRepeatCount > 0 ? event.wRepeatCount : 1;
  auto character = static_cast<unsigned>(event.uChar.UnicodeChar);
  // wine's console reports the Escape key without its code.
  if (event.wVirtualKeyCode == VK_ESCAPE && character == 0 && !ctrl && !alt) {
    character = control::kEscape;
  }
  key = Key{};
  if (event.wVirtualKeyCode == VK_LEFT) {
    if (!ctrl && !alt) key.kind = KeyKind::kLeftArrow;
  } else if (!alt || altGr) {  // AltGr's characters count, Alt's alone give none
    switch (character) {
      case control::kBackspace: key.kind = KeyKind::kBackspace; break;
      case control::kCarriageReturn: key.kind = KeyKind::kEnter; break;
      case control::kEscape: key.kind = KeyKind::kEscape; break;
      default:
        if (control::isPrintable(character)) {
          key = Key{KeyKind::kCharacter, static_cast<char>(character)};
        }
        break;
    }
  }
  return count;
}

void takeKeyboard() {
  HANDLE in = handleOf(kKeyboardFd);
  if (!isConsoleHandle(in)) return;
  if (!consoleState.keyboardTaken) GetConsoleMode(in, &consoleState.foundInputMode);
  // Key events only: no line editing, no echo, and Ctrl-C an ordinary key. Where the console
  // sends Ctrl-C as a signal all the same (wine on a terminal), it is ignored while typing;
  // Ctrl-Break keeps its meaning.
  SetConsoleMode(in, ENABLE_EXTENDED_FLAGS);
  SetConsoleCtrlHandler(nullptr, TRUE);
  consoleState.keyboardTaken = 1;
}

KeyArrival nextKey(Key& key) {
  HANDLE in = handleOf(kKeyboardFd);
  if (in == INVALID_HANDLE_VALUE) return KeyArrival::kEnd;
  if (isConsoleHandle(in)) return nextConsoleKey(in, key);
  auto readByte = [in](int wait, unsigned char& byte) { return readStreamByte(in, wait, byte); };
  return readKey(keyboard.stream, readByte, key) == ByteArrival::kByte ? KeyArrival::kKey
                                                                       : KeyArrival::kEnd;
}

void giveKeyboardBack() { giveKeyboardModesBack(); }

void giveKeyboardModesBack() {
  if (!consoleState.keyboardTaken) return;
  SetConsoleMode(handleOf(kKeyboardFd), consoleState.foundInputMode);
  SetConsoleCtrlHandler(nullptr, FALSE);
  consoleState.keyboardTaken = 0;
}

}  // namespace console
