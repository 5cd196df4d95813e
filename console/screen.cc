// The terminal contract. Everything in this list is written only when the output is a terminal;
// a pipe or a file receives the text bytes and "\n" line ends alone.
//
//   "\r\n"        line end (on a terminal; "\n" elsewhere). Terminals delay their own wrap at
//                 the last column, so W characters followed by "\r\n" move down exactly once.
//   ESC [ ? 25 l  hide the cursor, before the bytes of an item
//   ESC [ ? 25 h  show the cursor, after the bytes of an item and when typing starts
//   BS " " BS     erase the character left of the cursor on the same line
//   ESC [ A, ESC [ <W> G, " ", ESC [ <W> G
//                 erase the character in the last column of the line above (a terminal's
//                 BS does not reliably wrap back to the line above)
//   BEL           byte 7 of a text
//   ESC [ H, ESC [ 2 J
//                 bytes 11 (home) and 12 (clear and home) of a text
//   ESC [ C, ESC [ D, ESC [ A, ESC [ B
//                 bytes 28 to 31 of a text: cursor right, left, up, down
#include "console/screen.h"

#include "console/terminal.h"
#include "console/text.h"

namespace console {
namespace {

constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";
constexpr int kTabWidth = 8;

}  // namespace

Screen::Screen(int fd, int width, bool isTerminal)
    : fd_(fd), width_(width > 0 ? width : 80), isTerminal_(isTerminal) {}

void Screen::printText(std::string_view text) {
  if (text.empty()) return;
  std::string out;
  // The fit test has no exception for column 1: an item longer than W starts one line down.
  if (static_cast<std::size_t>(column_ - 1) + text.size() > static_cast<std::size_t>(width_)) {
    putLineEnd(out);
  }
  send(out);
  writeItem(text);
}

void Screen::printNumber(std::int32_t value) { printText(numberText(value) + " "); }

void Screen::endLine() {
  std::string out;
  putLineEnd(out);
  send(out);
}

void Screen::writeWrapped(std::string_view bytes) {
  if (!bytes.empty()) writeItem(bytes);
}

void Screen::eraseBack() {
  std::string out;
  if (column_ > 1 || !isTerminal_) {
    out = "\b \b";
    column_ = column_ > 1 ? column_ - 1 : width_;
  } else {
    std::string toLastColumn = "\x1b[" + std::to_string(width_) + "G";
    out = "\x1b[A" + toLastColumn + " " + toLastColumn;
    column_ = width_;
  }
  send(out);
}

void Screen::showCursor() {
  if (isTerminal_) send(kShowCursor);
}

void Screen::writeItem(std::string_view bytes) {
  std::string out;
  if (isTerminal_) out += kHideCursor;
  for (char byte : bytes) putByte(static_cast<unsigned char>(byte), out);
  if (isTerminal_) out += kShowCursor;
  markCursorHidden(isTerminal_);
  send(out);
  markCursorHidden(false);
}

void Screen::putByte(unsigned char byte, std::string& out) {
  auto escape = [&](std::string_view sequence) {
    if (isTerminal_) out += sequence;
  };
  switch (byte) {
    case 13:
    case 10: putLineEnd(out); break;
    case 7: out += '\a'; break;
    case 9:
      do putCell(' ', out);
      while ((column_ - 1) % kTabWidth != 0);
      break;
    case 11:
      escape("\x1b[H");
      column_ = 1;
      break;
    case 12:
      escape("\x1b[H\x1b[2J");
      column_ = 1;
      break;
    case 28:
      if (column_ < width_) escape("\x1b[C"), ++column_;
      break;
    case 29:
      if (column_ > 1) escape("\x1b[D"), --column_;
      break;
    case 30: escape("\x1b[A"); break;
    case 31: escape("\x1b[B"); break;
    default:
      // Any other control byte fills a cell; a terminal is shown a stand-in rather than a
      // byte that it would act on.
      putCell(isTerminal_ && (byte < 32 || byte == 127) ? '?' : static_cast<char>(byte), out);
      break;
  }
}

void Screen::putCell(char shown, std::string& out) {
  out += shown;
  // The wrap is eager: after a byte lands in column W the cursor goes to the next line at once.
  if (++column_ > width_) putLineEnd(out);
}

void Screen::putLineEnd(std::string& out) {
  out += isTerminal_ ? "\r\n" : "\n";
  column_ = 1;
}

void Screen::send(std::string_view bytes) {
  if (fd_ < 0) {
    captured_.append(bytes);
    return;
  }
  if (!bytes.empty()) writeConsole(fd_, bytes);
}

}  // namespace console
