#include "console/screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/runtime.h"

namespace console {
namespace {

// A screen of `width` columns on a pipe (so line ends are "\n" and no escapes are written)
// whose cursor already stands after `usedColumns` columns.
Screen pipeScreen(int width, int usedColumns) {
  Screen screen(-1, width, false);
  screen.setColumn(usedColumns + 1);
  return screen;
}

struct PrintCase {
  const char* what;
  int width;
  int usedColumns;
  std::function<void(Screen&)> print;
  std::string expected;
  int expectedColumn;
};

TEST(Screen, FitTestWrapAndLineEnds) {
  const std::string hundred(100, 'x');
  const PrintCase cases[] = {
      {"five characters in column 76 end in column 80 and wrap at once", 80, 75,
       [](Screen& s) { s.printText("abcde"); }, "abcde\n", 1},
      {"a line end right after a full line leaves one line without output", 80, 75,
       [](Screen& s) {
         s.printText("abcde");
         s.endLine();
       },
       "abcde\n\n", 1},
      {"six characters in column 76 move to the next line first", 80, 75,
       [](Screen& s) { s.printText("abcdef"); }, "\nabcdef", 7},
      {"a number item of five characters does not fit after 76 columns", 80, 76,
       [](Screen& s) { s.printNumber(300); }, "\n 300 ", 6},
      {"an item longer than W is preceded by a line end even from column 1", 80, 0,
       [&](Screen& s) { s.printText(hundred); },
       "\n" + std::string(80, 'x') + "\n" + std::string(20, 'x'), 21},
      {"the first help line on a 40-column screen", 40, 0,
       [](Screen& s) { s.printText("This program will convert COM files to $INCLUDE files"); },
       "\nThis program will convert COM files to $\nINCLUDE files", 14},
      {"an empty text changes nothing", 80, 30, [](Screen& s) { s.printText(""); }, "", 31},
      {"the report line", 80, 0,
       [](Screen& s) {
         s.printText("Conversion is complete. ");
         s.printNumber(300);
         s.printText(" bytes read.");
         s.endLine();
       },
       "Conversion is complete.  300  bytes read.\n", 1},
      {"bytes 13 and 10 inside a text end the line", 80, 0,
       [](Screen& s) { s.printText("a\rb\nc"); }, "a\nb\nc", 2},
      {"a tab fills blanks up to the next tab stop", 80, 2, [](Screen& s) { s.printText("\tx"); },
       "      x", 10},
      {"written without the fit test, a prompt continues on the next line", 10, 5,
       [](Screen& s) { s.writeWrapped("Enter it: "); }, "Enter\n it: ", 6},
      {"erasing within a line", 80, 3, [](Screen& s) { s.eraseBack(); }, "\b \b", 3},
  };
  for (const PrintCase& c : cases) {
    Screen screen = pipeScreen(c.width, c.usedColumns);
    c.print(screen);
    EXPECT_EQ(screen.captured(), c.expected) << c.what;
    EXPECT_EQ(screen.column(), c.expectedColumn) << c.what;
  }
}

TEST(Screen, TerminalGetsCarriageReturnsAndHidesTheCursorPerItem) {
  Screen screen(-1, 80, true);
  screen.setColumn(76);
  screen.printText("abcdef");
  screen.endLine();
  EXPECT_EQ(screen.captured(), "\r\n\x1b[?25labcdef\x1b[?25h\r\n");
}

TEST(Screen, TerminalErasesFromColumnOneIntoTheLastColumnAbove) {
  Screen screen(-1, 40, true);
  screen.printText(std::string(40, 'x'));
  ASSERT_EQ(screen.column(), 1);
  std::string before = screen.captured();
  screen.eraseBack();
  EXPECT_EQ(screen.captured().substr(before.size()), "\x1b[A\x1b[40G \x1b[40G");
  EXPECT_EQ(screen.column(), 40);
  screen.printText("y");  // typing goes on into the last column and wraps again
  EXPECT_EQ(screen.column(), 1);
}

TEST(Screen, ControlBytesOnATerminalNeverReachItRaw) {
  Screen screen(-1, 80, true);
  screen.printText(std::string("\x1b[31m", 5));
  EXPECT_EQ(screen.captured(), "\x1b[?25l?[31m\x1b[?25h");
}

TEST(ErrorMessage, LayoutFromMidLineAndFromColumnOne) {
  Screen midLine = pipeScreen(80, 10);
  writeErrorMessage(midLine, 6, 300);
  EXPECT_EQ(midLine.captured(), "\nError 6  at pgm-ctr: 300 ");

  Screen columnOne = pipeScreen(80, 0);
  writeErrorMessage(columnOne, 14, 120);
  EXPECT_EQ(columnOne.captured(), "\nError 14  at pgm-ctr: 120 ");
}

TEST(ErrorMessage, WrapsAtTheRightEdgeWithoutAFitTest) {
  Screen narrow = pipeScreen(20, 0);
  writeErrorMessage(narrow, 63, 220);
  EXPECT_EQ(narrow.captured(), "\nError 63  at pgm-ctr\n: 220 ");
}

}  // namespace
}  // namespace console
