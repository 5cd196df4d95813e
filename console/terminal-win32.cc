// The console on Windows. The display is the console's screen buffer: its width is W, the
// cursor's column at start is where output begins, the text attribute is 7 (light grey on
// black) for the run, and the console's own wrap at the right edge is switched off, so that
// the column the program tracks is the only one. The bytes of screen.cc's terminal contract
// are carried out with the console's calls: text with WriteConsoleA (no code-page
// conversion), the cursor hidden and shown with SetConsoleCursorInfo in the shape found at
// start, cursor moves with SetConsoleCursorPosition, clearing with FillConsoleOutput*.
// The keyboard is read as key-down events with the system's processing of Ctrl-C off, and
// each key is handed on as the bytes a terminal would send for it:
//   a character 32 to 126 as itself, Enter 13, Backspace 8, Escape 27, Left-arrow ESC [ D,
//   any other key with a character (Tab, Ctrl-C) that character; keys without one are dropped.
// Input and output that are no console are files or pipes: bytes as they come, and the
// console's line ends written as CR LF. The modes, the cursor and the attribute found at
// start are given back at every end, and when the system ends the process (Ctrl-Break,
// closing the window).
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <charconv>
#include <cstdlib>
#include <string>

#include "console/terminal.h"

namespace console {
namespace {

// The part of the run-time state that belongs to the console: what the end routines and the
// system's control handler give back.
struct ConsoleState {
  bool taken = false;
  DWORD foundOutputMode = 0;
  CONSOLE_CURSOR_INFO foundCursor{25, TRUE};
  WORD foundAttribute = 7;
  DWORD foundInputMode = 0;
  volatile LONG keyboardTaken = 0;
  volatile LONG displayGone = 0;
  bool guardsInstalled = false;
  unsigned char queued[4] = {};  // the bytes of a key not yet handed on
  int queuedLength = 0;
  int queuedNext = 0;
};
ConsoleState console;

constexpr WORD kLightGreyOnBlack = 7;

HANDLE handleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

bool isConsoleHandle(HANDLE handle) {
  DWORD mode;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

BOOL WINAPI onConsoleEnding(DWORD) {
  giveTerminalBack();
  return FALSE;  // the system's own handling goes on and ends the process
}

// Writes to a file or a pipe, whole; false once the output is gone.
bool writeFileAll(HANDLE handle, const char* bytes, DWORD size) {
  while (size > 0) {
    DWORD written = 0;
    if (!WriteFile(handle, bytes, size, &written, nullptr) || written == 0) return false;
    bytes += written;
    size -= written;
  }
  return true;
}

void showCursor(HANDLE out, bool visible) {
  CONSOLE_CURSOR_INFO cursor = console.foundCursor;
  cursor.bVisible = visible ? TRUE : FALSE;
  SetConsoleCursorInfo(out, &cursor);
}

// Moves the cursor within the screen buffer by `columns` and `lines`, or to `column` (from 1).
void moveCursor(HANDLE out, int columns, int lines, int column = 0) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(out, &info)) return;
  COORD at = info.dwCursorPosition;
  int x = column > 0 ? column - 1 : at.X + columns;
  int y = at.Y + lines;
  if (x < 0 || x >= info.dwSize.X || y < 0 || y >= info.dwSize.Y) return;
  at.X = static_cast<SHORT>(x);
  at.Y = static_cast<SHORT>(y);
  SetConsoleCursorPosition(out, at);
}

void clearWindow(HANDLE out) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(out, &info)) return;
  COORD top{0, info.srWindow.Top};
  DWORD cells = static_cast<DWORD>(info.dwSize.X) *
                static_cast<DWORD>(info.srWindow.Bottom - info.srWindow.Top + 1);
  DWORD done;
  FillConsoleOutputCharacterA(out, ' ', cells, top, &done);
  FillConsoleOutputAttribute(out, kLightGreyOnBlack, cells, top, &done);
  SetConsoleCursorPosition(out, top);
}

// Carries out one control sequence of the contract: ESC [ parameters final.
void carryOut(HANDLE out, std::string_view parameters, char final) {
  int count = 0;
  std::string_view digits = parameters.substr(parameters.starts_with('?') ? 1 : 0);
  std::from_chars(digits.data(), digits.data() + digits.size(), count);
  if (parameters == "?25" && final == 'l') return showCursor(out, false);
  if (parameters == "?25" && final == 'h') return showCursor(out, true);
  int steps = count > 0 ? count : 1;
  switch (final) {
    case 'A': return moveCursor(out, 0, -steps);
    case 'B': return moveCursor(out, 0, steps);
    case 'C': return moveCursor(out, steps, 0);
    case 'D': return moveCursor(out, -steps, 0);
    case 'G': return moveCursor(out, 0, 0, steps);
    case 'H': {
      CONSOLE_SCREEN_BUFFER_INFO info;
      if (GetConsoleScreenBufferInfo(out, &info)) {
        SetConsoleCursorPosition(out, COORD{0, info.srWindow.Top});
      }
      return;
    }
    case 'J': return clearWindow(out);
    default: return;
  }
}

void writeToConsole(HANDLE out, std::string_view bytes) {
  while (!bytes.empty()) {
    std::size_t escape = bytes.find('\x1b');
    std::string_view text = bytes.substr(0, escape);
    while (!text.empty()) {
      DWORD written = 0;
      if (!WriteConsoleA(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
          written == 0) {
        return;
      }
      text.remove_prefix(written);
    }
    if (escape == std::string_view::npos) return;
    bytes.remove_prefix(escape);
    // ESC [ parameters (digits, ";" and "?") and a final byte.
    std::size_t end = 2;
    while (end < bytes.size() &&
           ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';' || bytes[end] == '?')) {
      ++end;
    }
    if (bytes.size() < 2 || bytes[1] != '[' || end >= bytes.size()) return;
    carryOut(out, bytes.substr(2, end - 2), bytes[end]);
    bytes.remove_prefix(end + 1);
  }
}

// The bytes a terminal would send for a key-down event; 0 bytes for a key that has none.
int bytesOfKey(const KEY_EVENT_RECORD& key, unsigned char* bytes) {
  switch (key.wVirtualKeyCode) {
    case VK_RETURN: bytes[0] = 13; return 1;
    case VK_BACK: bytes[0] = 8; return 1;
    case VK_ESCAPE: bytes[0] = 27; return 1;
    case VK_LEFT: bytes[0] = 27, bytes[1] = '[', bytes[2] = 'D'; return 3;
    default: break;
  }
  unsigned char character = static_cast<unsigned char>(key.uChar.AsciiChar);
  if (character == 0) return 0;
  bytes[0] = character;
  return 1;
}

// Milliseconds left until `deadline`, or INFINITE without one.
DWORD remaining(ULONGLONG deadline, bool limited) {
  if (!limited) return INFINITE;
  ULONGLONG now = GetTickCount64();
  return now >= deadline ? 0 : static_cast<DWORD>(deadline - now);
}

ByteArrival readConsoleKeyByte(HANDLE in, int waitMilliseconds, unsigned char& byte) {
  bool limited = waitMilliseconds >= 0;
  ULONGLONG deadline = GetTickCount64() + (limited ? waitMilliseconds : 0);
  while (console.queuedNext == console.queuedLength) {
    DWORD waited = WaitForSingleObject(in, remaining(deadline, limited));
    if (waited == WAIT_TIMEOUT) return ByteArrival::kNone;
    if (waited != WAIT_OBJECT_0) return ByteArrival::kEnd;
    INPUT_RECORD record;
    DWORD got = 0;
    if (!ReadConsoleInputA(in, &record, 1, &got)) return ByteArrival::kEnd;
    if (got == 0 || record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) continue;
    console.queuedLength = bytesOfKey(record.Event.KeyEvent, console.queued);
    console.queuedNext = 0;
  }
  byte = console.queued[console.queuedNext++];
  return ByteArrival::kByte;
}

ByteArrival readStreamByte(HANDLE in, int waitMilliseconds, unsigned char& byte) {
  if (waitMilliseconds >= 0 && GetFileType(in) == FILE_TYPE_PIPE) {
    // A pipe cannot be waited on: look every millisecond until a byte is there or time is up.
    ULONGLONG deadline = GetTickCount64() + waitMilliseconds;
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

void prepareProcess() {
  // A standard descriptor free at start would be taken by the first file opened, and the
  // console's text would then land in that file: each free one gets the null device.
  for (int fd = 0; fd <= 2; ++fd) {
    if (_get_osfhandle(fd) != -1) continue;
    int opened = _open("NUL", _O_RDWR | _O_BINARY);
    if (opened >= 0 && opened != fd) {
      _dup2(opened, fd);
      _close(opened);
    }
  }
  // No dialogue of the system's own about a device fault: the failing call reports it.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!isConsoleHandle(out) || !GetConsoleScreenBufferInfo(out, &info)) return;
  GetConsoleMode(out, &console.foundOutputMode);
  GetConsoleCursorInfo(out, &console.foundCursor);
  console.foundAttribute = info.wAttributes;
  console.taken = true;
  SetConsoleMode(out, (console.foundOutputMode | ENABLE_PROCESSED_OUTPUT) &
                          ~static_cast<DWORD>(ENABLE_WRAP_AT_EOL_OUTPUT));
  SetConsoleTextAttribute(out, kLightGreyOnBlack);
}

bool isTerminal(int fd) { return isConsoleHandle(handleOf(fd)); }

int consoleWidth(int fd) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(handleOf(fd), &info) || info.dwSize.X <= 0) return 80;
  return info.dwSize.X;
}

int consoleStartColumn(int fd) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(handleOf(fd), &info)) return 1;
  return info.dwCursorPosition.X + 1;
}

void writeConsole(int fd, std::string_view bytes) {
  if (console.displayGone || bytes.empty()) return;
  HANDLE out = handleOf(fd);
  if (isConsoleHandle(out)) return writeToConsole(out, bytes);
  // A file or a pipe: the platform's text convention, CR LF.
  std::string text;
  text.reserve(bytes.size() + 16);
  for (char byte : bytes) {
    if (byte == '\n') text += '\r';
    text += byte;
  }
  if (!writeFileAll(out, text.data(), static_cast<DWORD>(text.size()))) console.displayGone = 1;
}

ByteArrival readByteWithin(int fd, int waitMilliseconds, unsigned char& byte) {
  HANDLE in = handleOf(fd);
  if (in == INVALID_HANDLE_VALUE) return ByteArrival::kEnd;
  if (isConsoleHandle(in)) return readConsoleKeyByte(in, waitMilliseconds, byte);
  return readStreamByte(in, waitMilliseconds, byte);
}

int closeFile(int fd) { return _close(fd); }

void installTerminalGuards() {
  if (console.guardsInstalled) return;
  console.guardsInstalled = true;
  std::atexit(giveTerminalBack);
  SetConsoleCtrlHandler(onConsoleEnding, TRUE);
}

bool enterKeyboardMode() {
  HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  if (!isConsoleHandle(in)) return false;
  if (!console.keyboardTaken) GetConsoleMode(in, &console.foundInputMode);
  // Key events only: no line editing, no echo, and Ctrl-C an ordinary key. Where the console
  // sends Ctrl-C as a signal all the same (wine on a terminal), it is ignored while typing;
  // Ctrl-Break keeps its meaning.
  SetConsoleMode(in, ENABLE_EXTENDED_FLAGS);
  SetConsoleCtrlHandler(nullptr, TRUE);
  console.keyboardTaken = 1;
  return true;
}

void leaveKeyboardMode() {
  if (!console.keyboardTaken) return;
  SetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), console.foundInputMode);
  SetConsoleCtrlHandler(nullptr, FALSE);
  console.keyboardTaken = 0;
}

int terminalEraseCharacter() { return -1; }

bool takeResumed() { return false; }

// Every end sets the cursor found at start back, hidden or not.
void markCursorHidden(bool) {}

void giveTerminalBack() {
  leaveKeyboardMode();
  if (!console.taken) return;
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  SetConsoleCursorInfo(out, &console.foundCursor);
  SetConsoleTextAttribute(out, console.foundAttribute);
  SetConsoleMode(out, console.foundOutputMode);
}

}  // namespace console
