// The display on POSIX systems: standard output, a terminal or a stream.
//
// A terminal gets these bytes and no others besides the text (this is its whole contract):
//
//   "\r\n"        the line end. Terminals delay their own wrap at the last column, so W
//                 characters followed by "\r\n" move down exactly once, as the eager wrap wants.
//   "?"           in place of a control byte of a text (below 32, and 127) that would
//                 otherwise act on the terminal instead of filling a cell
//   ESC [ ? 25 l  hides the cursor, before the cells of an item
//   ESC [ ? 25 h  shows the cursor, after the cells of an item, when typing starts, and from
//                 the end routines and the signal handlers when it is still hidden (also
//                 after a failed write, when nothing else is sent any more)
//   BS " " BS     erases the cell left of the cursor on the same line
//   ESC [ A, ESC [ <W> G, " ", ESC [ <W> G
//                 erases the cell in the last column of the line above (a terminal's BS does
//                 not reliably go back into the line above)
//   [ESC [ A,] ESC [ <C> G, " ", ESC [ <C> G
//                 on a terminal resized to C < W columns, whose own wrap has broken each line
//                 of W cells into rows of C: erases the cell in column C of the cursor's row
//                 (where the wrap still waits) or of the row above, and the last cell of a
//                 line above in its last row. Erasing goes by the columns the terminal has
//                 when the key comes, and the line reader shows its line afresh after every
//                 resize, so what the terminal shows stays the entry.
//   BEL           the bell: byte 7 of a text
//   ESC [ H, ESC [ H ESC [ 2 J
//                 the cursor home, and the screen cleared first: bytes 11 and 12 of a text
//   ESC [ C, ESC [ D, ESC [ A, ESC [ B
//                 the cursor right, left, up, down: bytes 28 to 31 of a text
//
// A terminal that cannot move its cursor (TERM=dumb: editors' shell buffers, some logs) gets
// none of the escape sequences: the cursor stays as it is, bytes 11, 12 and 28 to 31 do
// nothing, and erasing is BS " " BS on the cursor's line only; the line reader shows its line
// again below where erasing would have to go up.
//
// Output that is no terminal gets the stream display's bytes with "\n" line ends. Every write
// is whole: an interrupted write is tried again, a full non-blocking one waits with poll, and
// one that meets a closed pipe (SIGPIPE is ignored) or a hung-up terminal ends the console's
// output for the run.
#include "console/display-posix.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "console/console-posix.h"
#include "console/control_codes.h"
#include "console/open_files.h"
#include "console/stream_display.h"

namespace console {
namespace {

constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";

// The display of the run, made by openDisplay: a terminal's or a stream's.
std::optional<TerminalDisplay> terminalDisplay;
std::optional<StreamDisplay> streamDisplay;

// The columns of the terminal on standard output; 0 counts as 80.
int terminalWidth() {
  winsize size{};
  if (ioctl(kDisplayFd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return 80;
  return size.ws_col;
}

// Whether the terminal says it cannot move its cursor.
bool isDumbTerminal() {
  const char* kind = std::getenv("TERM");
  return kind != nullptr && std::string_view(kind) == "dumb";
}

// The ESC [ <n> G that puts the cursor into column n.
std::string toColumn(int column) { return "\x1b[" + std::to_string(column) + "G"; }

}  // namespace

int TerminalDisplay::columnsNow() const {
  winsize size{};
  return ioctl(kDisplayFd, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

int TerminalDisplay::startColumn() const {
  // Asking the terminal where its cursor stands would swallow keys typed ahead: column 1.
  return 1;
}

void TerminalDisplay::writeCells(std::string_view cells) {
  cellsOnLine_ += static_cast<int>(cells.size());
  erasedLast_ = false;
  // The runs between control bytes go as they are, each control byte as its stand-in.
  while (!cells.empty()) {
    std::size_t run = 0;
    while (run < cells.size()) {
      auto byte = static_cast<unsigned char>(cells[run]);
      if (control::isControl(byte)) break;
      ++run;
    }
    if (run == 0) {
      put("?");
      run = 1;
    } else {
      put(cells.substr(0, run));
    }
    cells.remove_prefix(run);
  }
}

void TerminalDisplay::endLine() {
  put("\r\n");
  cellsOnLine_ = 0;
  erasedLast_ = false;
}

void TerminalDisplay::eraseBack(bool atLeftEdge) {
  // A terminal at least W wide shows each line of W cells in one row; a narrower one in rows
  // of its own width, the last cell of a full row with the wrap still waiting after it.
  int columns = movesCursor_ ? columnsNow() : 0;
  if (columns <= 0 || columns > width_) columns = width_;
  int cells = atLeftEdge ? width_ : cellsOnLine_;
  bool wrapWaits = !atLeftEdge && !erasedLast_ && cells % columns == 0;
  cellsOnLine_ = std::max(cells - 1, 0);
  erasedLast_ = true;
  // Cells this display was not given (a line begun before it) count as on the cursor's row.
  if (!atLeftEdge && (cells <= 0 || cells % columns != 0)) return put("\b \b");
  if (!movesCursor_) return;  // never asked: reachesLineAbove says no
  std::string lastColumn = toColumn((cells - 1) % columns + 1);
  put((wrapWaits ? "" : "\x1b[A") + lastColumn + " " + lastColumn);
}

void TerminalDisplay::setCursorVisible(bool visible) {
  if (!movesCursor_) return;
  if (!visible) {
    // Marked hidden before the bytes go and shown after, so that a signal in between shows
    // it. The hiding and the item's bytes go as one write, the showing as the next.
    consoleState.cursorHidden = 1;
    held_ = kHideCursor;
    holding_ = true;
    return;
  }
  if (holding_) send(held_);
  holding_ = false;
  held_.clear();
  send(kShowCursor);
  // A showing that did not go through leaves the cursor hidden, for the end to show it.
  if (!consoleState.displayGone) consoleState.cursorHidden = 0;
}

void TerminalDisplay::bell() { put("\a"); }

void TerminalDisplay::home(bool clear) {
  if (movesCursor_) put(clear ? "\x1b[H\x1b[2J" : "\x1b[H");
  cellsOnLine_ = 0;
}

void TerminalDisplay::moveCursor(int columns, int lines) {
  if (!movesCursor_) return;
  cellsOnLine_ += columns;
  if (columns > 0) put("\x1b[C");
  if (columns < 0) put("\x1b[D");
  if (lines < 0) put("\x1b[A");
  if (lines > 0) put("\x1b[B");
}

void TerminalDisplay::put(std::string_view bytes) {
  if (holding_) {
    held_.append(bytes);
  } else {
    send(bytes);
  }
}

void TerminalDisplay::send(std::string_view bytes) { writeDisplay(bytes); }

void giveDisplayBack() {
  if (!consoleState.cursorHidden) return;
  // Tried even after a failed write, which may have been the showing itself: the shell must
  // not be left without its cursor. Should this fail as well, the next end tries again.
  if (writeAll(kDisplayFd, kShowCursor)) consoleState.cursorHidden = 0;
}

void sendHeldText() {
  if (streamDisplay) streamDisplay->finish();
}

void writeWithoutMemory(std::string_view message) { writeDisplay(message); }

Display& openDisplay() {
  if (terminalDisplay) return *terminalDisplay;
  if (streamDisplay) return *streamDisplay;
  if (isatty(kDisplayFd) == 1) return terminalDisplay.emplace(terminalWidth(), !isDumbTerminal());
  return streamDisplay.emplace(80, "\n", isRegularFile(kDisplayFd));
}

}  // namespace console
