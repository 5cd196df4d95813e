// The display on Windows: standard output, the console's screen buffer or a stream.
//
// The console is driven with its own calls, never with escape sequences: W is the screen
// buffer's width and output begins at the column where its cursor stands at start. Cells are
// written with WriteConsoleW in the attribute of the run (7, light grey on black), each byte
// shown as the PC's display shows that code (pc_characters.h: code page 437, the control
// codes' glyphs included, none of which the console acts on). The console's own wrap at the
// right edge is off, so the column the screen tracks is the only one: after the last column
// the cursor stays on it, as the screen ends the line next. A line end is the console's own,
// "\r\n" with processed output, which scrolls the buffer at its bottom. The cursor is hidden
// and shown with SetConsoleCursorInfo in the shape found at start, and moved with
// SetConsoleCursorPosition: erasing puts it one place back (into the last column of the line
// above at the left edge), writes a blank and puts it there again. The bell is BEL with
// processed output; bytes 11 and 12 put the cursor at the window's top left, 12 after
// FillConsoleOutputCharacterW and FillConsoleOutputAttribute have blanked the window.
//
// Output that is no console gets the stream display's bytes with CR LF line ends, the
// platform's convention for text, written whole with WriteFile.
#include <windows.h>

#include <optional>
#include <string>

#include "console/console-win32.h"
#include "console/display.h"
#include "console/open_files.h"
#include "console/pc_characters.h"
#include "console/stream_display.h"

namespace console {
namespace {

constexpr WORD kLightGreyOnBlack = 7;

// The console's screen buffer on standard output.
class ConsoleDisplay : public Display {
 public:
  ConsoleDisplay(HANDLE out, const CONSOLE_SCREEN_BUFFER_INFO& found)
      : out_(out),
        width_(found.dwSize.X > 0 ? found.dwSize.X : 80),
        startColumn_(found.dwCursorPosition.X + 1) {}

  int width() const override { return width_; }
  int startColumn() const override { return startColumn_; }

  void writeCells(std::string_view cells) override {
    std::wstring shown;
    shown.reserve(cells.size());
    for (char byte : cells) {
      shown += static_cast<wchar_t>(pcCharacter(static_cast<unsigned char>(byte)));
    }
    write(shown.data(), shown.size());
  }

  void endLine() override { write(L"\r\n", 2); }

  void eraseBack(bool atLeftEdge) override {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(out_, &info)) return;
    COORD at = info.dwCursorPosition;
    if (atLeftEdge) {
      if (at.Y == 0) return;
      at.Y = static_cast<SHORT>(at.Y - 1);
      at.X = static_cast<SHORT>(info.dwSize.X - 1);
    } else {
      if (at.X == 0) return;
      at.X = static_cast<SHORT>(at.X - 1);
    }
    SetConsoleCursorPosition(out_, at);
    write(L" ", 1);
    SetConsoleCursorPosition(out_, at);
  }

  void setCursorVisible(bool visible) override {
    CONSOLE_CURSOR_INFO shape = consoleState.foundCursor;
    shape.bVisible = visible ? TRUE : FALSE;
    SetConsoleCursorInfo(out_, &shape);
  }

  void bell() override { write(L"\a", 1); }

  void home(bool clear) override {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(out_, &info)) return;
    COORD top{0, info.srWindow.Top};
    if (clear) {
      DWORD cells = static_cast<DWORD>(info.dwSize.X) *
                    static_cast<DWORD>(info.srWindow.Bottom - info.srWindow.Top + 1);
      DWORD done = 0;
      FillConsoleOutputCharacterW(out_, L' ', cells, top, &done);
      FillConsoleOutputAttribute(out_, kLightGreyOnBlack, cells, top, &done);
    }
    SetConsoleCursorPosition(out_, top);
  }

  void moveCursor(int columns, int lines) override {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(out_, &info)) return;
    int x = info.dwCursorPosition.X + columns;
    int y = info.dwCursorPosition.Y + lines;
    if (x < 0 || x >= info.dwSize.X || y < 0 || y >= info.dwSize.Y) return;
    SetConsoleCursorPosition(out_, COORD{static_cast<SHORT>(x), static_cast<SHORT>(y)});
  }

 private:
  // Writes at the cursor in the attribute of the run; with processed output only the line
  // end and the bell act, as no glyph of the PC's character set is a control code.
  void write(const wchar_t* text, std::size_t length) {
    while (length > 0) {
      DWORD written = 0;
      if (!WriteConsoleW(out_, text, static_cast<DWORD>(length), &written, nullptr) ||
          written == 0) {
        return;
      }
      text += written;
      length -= written;
    }
  }

  HANDLE out_;
  int width_;
  int startColumn_;
};

// Takes the console on `out` for the run: its modes, cursor and attribute recorded to be given
// back, the console's own wrap off and the attribute light grey on black.
void takeConsoleOutput(HANDLE out, const CONSOLE_SCREEN_BUFFER_INFO& found) {
  GetConsoleMode(out, &consoleState.foundOutputMode);
  GetConsoleCursorInfo(out, &consoleState.foundCursor);
  consoleState.foundAttribute = found.wAttributes;
  consoleState.outputTaken = true;
  SetConsoleMode(out, (consoleState.foundOutputMode | ENABLE_PROCESSED_OUTPUT) &
                          ~static_cast<DWORD>(ENABLE_WRAP_AT_EOL_OUTPUT));
  SetConsoleTextAttribute(out, kLightGreyOnBlack);
}

}  // namespace

Display& openDisplay() {
  static std::optional<ConsoleDisplay> consoleDisplay;
  static std::optional<StreamDisplay> streamDisplay;
  if (consoleDisplay) return *consoleDisplay;
  if (streamDisplay) return *streamDisplay;
  HANDLE out = handleOf(kDisplayFd);
  CONSOLE_SCREEN_BUFFER_INFO found;
  if (isConsoleHandle(out) && GetConsoleScreenBufferInfo(out, &found)) {
    takeConsoleOutput(out, found);
    return consoleDisplay.emplace(out, found);
  }
  return streamDisplay.emplace(80, "\r\n", isRegularFile(kDisplayFd));
}

void writeWithoutMemory(std::string_view message) {
  HANDLE out = handleOf(kDisplayFd);
  bool console = isConsoleHandle(out);
  while (!message.empty()) {
    DWORD written = 0;
    auto length = static_cast<DWORD>(message.size());
    bool sent = console ? WriteConsoleA(out, message.data(), length, &written, nullptr) != 0
                        : WriteFile(out, message.data(), length, &written, nullptr) != 0;
    if (!sent || written == 0) return;
    message.remove_prefix(written);
  }
}

void giveDisplayBack() {
  if (!consoleState.outputTaken) return;
  HANDLE out = handleOf(kDisplayFd);
  SetConsoleCursorInfo(out, &consoleState.foundCursor);
  SetConsoleTextAttribute(out, consoleState.foundAttribute);
  SetConsoleMode(out, consoleState.foundOutputMode);
}

}  // namespace console
