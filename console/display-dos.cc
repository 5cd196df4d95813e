// The console on the PC's display. In the text modes the cells are written straight into the
// display memory of the active page (B000h for the monochrome mode 7, B800h for the others),
// light grey on black, and only lines 1 to 24 scroll: line 25 is never moved, so output that
// starts there keeps its first line there and goes on on line 24. In a graphics mode the
// BIOS draws the characters and the whole screen scrolls. The cursor is the BIOS's, hidden
// by the shape bits while cells are written and shown again in the shape found at start.
// W, the mode and the page are what the BIOS data area says at start.
#include "console/display-dos.h"

#include <cstdint>
#include <string_view>

#include "console/display.h"
#include "console/dos/machine.h"

namespace console {
namespace {

constexpr int kScreenLines = 25;
constexpr int kWindowLines = 24;  // the text window: lines 1 to 24
constexpr std::uint16_t kLightGreyOnBlack = 0x07;
constexpr std::uint16_t kBlankCell = (kLightGreyOnBlack << 8) | ' ';
constexpr std::uint16_t kCursorHiddenBit = 0x2000;

// The BIOS data area's fields.
constexpr std::uint16_t kModeField = 0x49;
constexpr std::uint16_t kColumnsField = 0x4a;
constexpr std::uint16_t kPageStartField = 0x4e;
constexpr std::uint16_t kActivePageField = 0x62;

constexpr std::uint8_t kVideoInterrupt = 0x10;
constexpr std::uint8_t kMonochromeMode = 7;

bool isTextMode(std::uint8_t mode) { return mode <= 3 || mode == kMonochromeMode; }

dos::Registers video(std::uint16_t ax, std::uint16_t bx = 0, std::uint16_t cx = 0,
                     std::uint16_t dx = 0) {
  return dos::interrupt(kVideoInterrupt, ax, bx, cx, dx);
}

class PcDisplay final : public Display {
 public:
  PcDisplay() {
    std::uint8_t mode = dos::peekByte(dos::kBiosData, kModeField) & 0x7f;
    textMode_ = isTextMode(mode);
    memory_ = mode == kMonochromeMode ? 0xb000 : 0xb800;
    width_ = dos::peekWord(dos::kBiosData, kColumnsField);
    if (width_ < 1 || width_ > 255) width_ = 80;
    page_ = dos::peekByte(dos::kBiosData, kActivePageField);
    pageStart_ = dos::peekWord(dos::kBiosData, kPageStartField);
    dos::Registers cursor = video(0x0300, page_ << 8);
    shape_ = cursor.cx;
    line_ = cursor.dx >> 8;
    column_ = cursor.dx & 0xff;
    if (line_ >= kScreenLines) line_ = kScreenLines - 1;
    if (column_ >= width_) column_ = width_ - 1;
    startColumn_ = column_ + 1;
  }

  int width() const override { return width_; }
  int startColumn() const override { return startColumn_; }

  void writeCells(std::string_view cells) override {
    for (char cell : cells) {
      if (column_ >= width_) endLine();
      std::uint8_t byte = static_cast<unsigned char>(cell);
      if (textMode_) {
        dos::pokeWord(memory_, cellOffset(line_, column_), (kLightGreyOnBlack << 8) | byte);
      } else {
        placeCursor();
        video(0x0900 | byte, (page_ << 8) | kLightGreyOnBlack, 1);
      }
      ++column_;
    }
    placeCursor();
  }

  void endLine() override {
    column_ = 0;
    // Line 25 lies outside the text window: a line end there scrolls the window and goes on
    // on line 24, which in a graphics mode is simply the whole screen scrolling.
    int lastLine = textMode_ ? kWindowLines - 1 : kScreenLines - 1;
    if (line_ < lastLine) {
      ++line_;
    } else {
      scrollUp();
      line_ = lastLine;
    }
    placeCursor();
  }

  void eraseBack(bool atLeftEdge) override {
    if (atLeftEdge) {
      if (line_ > 0) --line_;
      column_ = width_ - 1;
    } else if (column_ > 0) {
      --column_;
    }
    writeCells(" ");
    --column_;
    placeCursor();
  }

  void setCursorVisible(bool visible) override {
    if (visible == !hidden_) return;
    hidden_ = !visible;
    video(0x0100, 0, visible ? shape_ : shape_ | kCursorHiddenBit);
  }

  void bell() override { video(0x0e07, page_ << 8); }

  void home(bool clear) override {
    if (clear && textMode_) {
      dos::fillWords(memory_, pageStart_, kBlankCell, kScreenLines * width_);
    } else if (clear) {
      video(0x0600, 0, 0, ((kScreenLines - 1) << 8) | (width_ - 1));
    }
    line_ = 0;
    column_ = 0;
    placeCursor();
  }

  void moveCursor(int columns, int lines) override {
    column_ = clamp(column_ + columns, width_ - 1);
    line_ = clamp(line_ + lines, kScreenLines - 1);
    placeCursor();
  }

  void giveBack() { setCursorVisible(true); }

 private:
  static int clamp(int value, int highest) {
    return value < 0 ? 0 : value > highest ? highest : value;
  }

  std::uint16_t cellOffset(int line, int column) const {
    return static_cast<std::uint16_t>(pageStart_ + (line * width_ + column) * 2);
  }

  void placeCursor() {
    video(0x0200, page_ << 8, 0, (line_ << 8) | (column_ < width_ ? column_ : width_ - 1));
  }

  // Lines 2 to 24 move to lines 1 to 23 and line 24 becomes blank (in a graphics mode the
  // BIOS moves the whole screen).
  void scrollUp() {
    if (!textMode_) {
      video(0x0601, 0, 0, ((kScreenLines - 1) << 8) | (width_ - 1));
      return;
    }
    std::uint16_t lineBytes = static_cast<std::uint16_t>(width_ * 2);
    dos::moveWords(memory_, pageStart_, pageStart_ + lineBytes, (kWindowLines - 1) * width_);
    dos::fillWords(memory_, cellOffset(kWindowLines - 1, 0), kBlankCell, width_);
  }

  bool textMode_ = true;
  std::uint16_t memory_ = 0xb800;
  int width_ = 80;
  std::uint8_t page_ = 0;
  std::uint16_t pageStart_ = 0;
  std::uint16_t shape_ = 0;
  int line_ = 0;
  int column_ = 0;
  int startColumn_ = 1;
  bool hidden_ = false;
};

// The display of the run, once it has been opened: what the end routines give back.
PcDisplay* openedDisplay = nullptr;

}  // namespace

Display& openDisplay() {
  static PcDisplay display;
  openedDisplay = &display;
  return display;
}

void giveDisplayBack() {
  if (openedDisplay != nullptr) openedDisplay->giveBack();
}

}  // namespace console
