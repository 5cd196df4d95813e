// The terminal's bytes for what the screen does: its line ends, the cursor hidden per item,
// erasing into the line above, and control bytes that never reach it raw.
#include "console/display-posix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/screen.h"

namespace console {
namespace {

// A terminal display whose bytes are caught, and each write of them.
class CapturedTerminal : public TerminalDisplay {
 public:
  explicit CapturedTerminal(int width, bool movesCursor = true)
      : TerminalDisplay(width, movesCursor) {}
  std::string bytes;
  std::vector<std::string> writes;
  int columns = 0;  ///< the terminal's columns now, when a test has resized it

 protected:
  void send(std::string_view sent) override {
    bytes.append(sent);
    writes.emplace_back(sent);
  }
  int columnsNow() const override { return columns > 0 ? columns : width(); }
};

TEST(Screen, TerminalGetsCarriageReturnsAndHidesTheCursorPerItem) {
  CapturedTerminal terminal(80);
  Screen screen(terminal);
  // From column 76 of 80 only five places are left and the item needs six, so the line end comes
  // first, before the cursor is hidden.
  screen.setColumn(76);
  screen.printText("abcdef");
  screen.endLine();
  EXPECT_EQ(terminal.bytes, "\r\n\x1b[?25labcdef\x1b[?25h\r\n");
}

TEST(Screen, TerminalErasesFromColumnOneIntoTheLastColumnAbove) {
  CapturedTerminal terminal(40);
  Screen screen(terminal);
  screen.printText(std::string(40, 'x'));
  // Forty characters fill the line exactly and the screen wraps at once, so the erase that follows
  // starts at the left edge and must go up a line.
  ASSERT_EQ(screen.column(), 1);
  std::string before = terminal.bytes;
  screen.eraseBack();
  EXPECT_EQ(terminal.bytes.substr(before.size()), "\x1b[A\x1b[40G \x1b[40G");
  EXPECT_EQ(screen.column(), 40);
  screen.printText("y");  // typing goes on into the last column and wraps again
  EXPECT_EQ(screen.column(), 1);
}

TEST(Screen, ATerminalResizedNarrowerIsErasedInTheRowsOfItsOwnWrap) {
  CapturedTerminal terminal(40);
  Screen screen(terminal);
  terminal.columns = 15;
  screen.printText(std::string(40, 'x'));  // rows of 15, 15, 10; then the line end
  screen.printText("y");
  // Each erase and what it sends: on the same row; into column 10 of the line above's last
  // row; on that row; from column 1 into column 15 of the row above; from column 15, where
  // the terminal's wrap waits, on the same row.
  const char* expected[] = {"\b \b", "\x1b[A\x1b[10G \x1b[10G", "\b \b"};
  for (const char* bytes : expected) {
    std::size_t before = terminal.bytes.size();
    screen.eraseBack();
    EXPECT_EQ(terminal.bytes.substr(before), bytes);
  }
  for (int i = 0; i < 8; ++i) screen.eraseBack();  // down to 30 cells: column 1 of row 3
  std::size_t before = terminal.bytes.size();
  screen.eraseBack();
  EXPECT_EQ(terminal.bytes.substr(before), "\x1b[A\x1b[15G \x1b[15G");
  screen.printText("z");  // 30 cells again, the wrap waiting after column 15
  before = terminal.bytes.size();
  screen.eraseBack();
  EXPECT_EQ(terminal.bytes.substr(before), "\x1b[15G \x1b[15G");
}

TEST(Screen, ControlBytesOnATerminalNeverReachItRaw) {
  CapturedTerminal terminal(80);
  Screen screen(terminal);
  // Only the ESC byte is replaced; the four characters after it are printable and go out as plain
  // text.
  screen.printText(std::string("\x1b[31m", 5));
  EXPECT_EQ(terminal.bytes, "\x1b[?25l?[31m\x1b[?25h");
}

TEST(TerminalDisplay, EveryOperationsBytes) {
  const std::pair<void (*)(Display&), const char*> cases[] = {
      {[](Display& d) {
         // The literal is split because a hex escape takes in every hex digit after it, and the b
         // would join \x7f.
         d.writeCells(
             "a\x01\x7f"
             "b\x1b");
       },
       "a??b?"},
      {[](Display& d) { d.endLine(); }, "\r\n"},
      {[](Display& d) { d.eraseBack(false); }, "\b \b"},
      {[](Display& d) { d.eraseBack(true); }, "\x1b[A\x1b[80G \x1b[80G"},
      {[](Display& d) {
         // Hiding alone sends nothing: its bytes are held until the cursor is shown again, so the
         // pair is tested together.
         d.setCursorVisible(false);
         d.setCursorVisible(true);
       },
       "\x1b[?25l\x1b[?25h"},
      {[](Display& d) { d.setCursorVisible(true); }, "\x1b[?25h"},
      {[](Display& d) { d.bell(); }, "\a"},
      {[](Display& d) { d.home(false); }, "\x1b[H"},
      {[](Display& d) { d.home(true); }, "\x1b[H\x1b[2J"},
      {[](Display& d) { d.moveCursor(1, 0); }, "\x1b[C"},
      {[](Display& d) { d.moveCursor(-1, 0); }, "\x1b[D"},
      {[](Display& d) { d.moveCursor(0, -1); }, "\x1b[A"},
      {[](Display& d) { d.moveCursor(0, 1); }, "\x1b[B"},
  };
  for (const auto& [operation, expected] : cases) {
    // A new terminal for each case, so that no held bytes or hidden cursor carry over from the one
    // before.
    CapturedTerminal terminal(80);
    operation(terminal);
    EXPECT_EQ(terminal.bytes, expected);
  }
}

TEST(TerminalDisplay, AnItemGoesWithTheHidingAsOneWriteAndTheShowingAsTheNext) {
  CapturedTerminal terminal(10);
  Screen screen(terminal);
  screen.setColumn(9);
  screen.printText("abcd");
  EXPECT_EQ(terminal.writes, (std::vector<std::string>{"\r\n", "\x1b[?25labcd", "\x1b[?25h"}));
}

TEST(TerminalDisplay, ADumbTerminalGetsNoEscapeSequences) {
  CapturedTerminal terminal(10, false);
  EXPECT_FALSE(terminal.reachesLineAbove());
  Screen screen(terminal);
  // Eleven characters on ten columns leave k alone on the last line, so the erase stays on that
  // line and needs only backspaces.
  screen.printText("abcdefghijk");
  screen.eraseBack();
  // Of these codes only the bell sends a byte; the cursor movements and the clearing are dropped.
  screen.printText("\x0b\x0c\x1c\x1d\x1e\x1f\a");
  screen.showCursor();
  EXPECT_EQ(terminal.bytes, "\r\nabcdefghij\r\nk\b \b\a");
}

}  // namespace
}  // namespace console
