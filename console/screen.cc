// The column model decides everything a display shows: where an item goes (the fit test),
// when a line ends (the eager wrap after column W), where erasing lands, and what the control
// bytes of a text do. The display is told in operations, never in a terminal's bytes.
#include "console/screen.h"

#include <algorithm>

#include "console/control_codes.h"
#include "console/text.h"

namespace console {
namespace {

constexpr int kTabWidth = 8;

}  // namespace

Screen::Screen(Display& display)
    : display_(display),
      width_(display.width() > 0 ? display.width() : 80),
      column_(std::clamp(display.startColumn(), 1, width_)) {}

void Screen::printText(std::string_view text) {
  if (text.empty()) return;
  // The fit test has no exception for column 1: an item longer than W starts one line down.
  if (static_cast<std::size_t>(column_ - 1) + text.size() > static_cast<std::size_t>(width_)) {
    endLine();
  }
  writeItem(text);
}

void Screen::printNumber(std::int32_t value) { printText(numberText(value) + " "); }

void Screen::endLine() {
  display_.endLine();
  column_ = 1;
}

void Screen::writeWrapped(std::string_view bytes) {
  if (!bytes.empty()) writeItem(bytes);
}

void Screen::eraseBack() {
  bool atLeftEdge = column_ == 1;
  display_.eraseBack(atLeftEdge);
  column_ = atLeftEdge ? width_ : column_ - 1;
}

void Screen::showCursor() { display_.setCursorVisible(true); }

void Screen::writeItem(std::string_view bytes) {
  // The cursor is hidden while the bytes are written; the cells between two line ends or
  // control bytes go to the display as one run.
  display_.setCursorVisible(false);
  std::string cells;
  for (char byte : bytes) putByte(static_cast<unsigned char>(byte), cells);
  flushCells(cells);
  display_.setCursorVisible(true);
}

void Screen::putByte(unsigned char byte, std::string& cells) {
  switch (byte) {
    case control::kCarriageReturn:
    case control::kLineFeed: putLineEnd(cells); break;
    case control::kBell:
      flushCells(cells);
      display_.bell();
      break;
    case control::kTab:
      do putCell(' ', cells);
      while ((column_ - 1) % kTabWidth != 0);
      break;
    case control::kHome:
    case control::kClearScreen:
      flushCells(cells);
      display_.home(byte == control::kClearScreen);
      column_ = 1;
      break;
    case control::kCursorRight:
    case control::kCursorLeft: {
      // Right and left stay within the line, as the column model does.
      int step = byte == control::kCursorRight ? 1 : -1;
      if (column_ + step < 1 || column_ + step > width_) break;
      flushCells(cells);
      display_.moveCursor(step, 0);
      column_ += step;
      break;
    }
    case control::kCursorUp:
    case control::kCursorDown:
      flushCells(cells);
      display_.moveCursor(0, byte == control::kCursorUp ? -1 : 1);
      break;
    default: putCell(static_cast<char>(byte), cells); break;  // every other byte fills a cell
  }
}

void Screen::putCell(char byte, std::string& cells) {
  cells += byte;
  // The wrap is eager: after a byte lands in column W the cursor goes to the next line at once.
  if (++column_ > width_) putLineEnd(cells);
}

void Screen::flushCells(std::string& cells) {
  if (cells.empty()) return;
  display_.writeCells(cells);
  cells.clear();
}

void Screen::putLineEnd(std::string& cells) {
  flushCells(cells);
  endLine();
}

}  // namespace console
