/*
 * Checks the column model on two kinds of display. One table runs each action on a captured stream
 * and compares the bytes that come out; the other runs on a recording display and compares the
 * operations asked for, including the hiding of the cursor. Both also compare the column
 * afterwards, since the next fit test or wrap starts from it. The last two tests write the
 * run-time error message straight to a screen, without going through start-up.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/captured_stream.h"
#include "console/runtime.h"

namespace console {
namespace {

// A display that records the operations the screen asks of it, one word each.
class RecordingDisplay : public Display {
 public:
  explicit RecordingDisplay(int width) : width_(width) {}
  std::string calls;

  // Has to be above 0, because the screen replaces a width of 0 or less with 80.
  int width() const override { return width_; }
  int startColumn() const override { return 1; }
  void writeCells(std::string_view cells) override { record("cells(" + std::string(cells) + ")"); }
  void endLine() override { record("end"); }
  void eraseBack(bool atLeftEdge) override { record(atLeftEdge ? "back(above)" : "back"); }
  void setCursorVisible(bool visible) override { record(visible ? "show" : "hide"); }
  void bell() override { record("bell"); }
  void home(bool clear) override { record(clear ? "clear" : "home"); }
  void moveCursor(int columns, int lines) override {
    record("move(" + std::to_string(columns) + "," + std::to_string(lines) + ")");
  }

 private:
  void record(const std::string& call) { calls += (calls.empty() ? "" : " ") + call; }
  int width_;
};

struct PrintCase {
  const char* what;
  int width;
  // Columns already filled, so the cursor starts one further right: 75 means column 76. It stays
  // below the width, because `setColumn` takes its value unchecked.
  int usedColumns;
  std::function<void(Screen&)> print;
  // The stream's bytes in the first table, the log of operations in the second.
  std::string expected;
  int expectedColumn;
};

TEST(Screen, FitTestWrapAndLineEnds) {
  // Outlives the table, whose lambda holds it by reference. At width 80 it does not fit even from
  // column 1 (0 + 100 > 80), so a line end comes first, then 80 and 20 characters, which leave the
  // cursor in column 21.
  const std::string hundred(100, 'x');
  const PrintCase cases[] = {
      {"five characters in column 76 end in column 80 and wrap at once", 80, 75,
       [](Screen& s) { s.printText("abcde"); }, "abcde\n", 1},
      {"a line end right after a full line leaves one line without output", 80, 75,
       [](Screen& s) {
         s.printText("abcde");
         // The wrap after column 80 has already moved the cursor to column 1, so this adds a
         // second line end.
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
      {"erasing from column 1 on a stream", 80, 0, [](Screen& s) { s.eraseBack(); }, "\b \b", 80},
      {"the bell, and the control bytes a stream cannot show", 80, 0,
       [](Screen& s) { s.printText("a\a\x0b\x1c\x1d\x1e\x1f\x01\x7f"); }, "a\a\x01\x7f", 3},
  };
  for (const PrintCase& c : cases) {
    CapturedStream stream(c.width);
    Screen screen(stream);
    screen.setColumn(c.usedColumns + 1);
    c.print(screen);
    EXPECT_EQ(stream.bytes, c.expected) << c.what;
    EXPECT_EQ(screen.column(), c.expectedColumn) << c.what;
  }
}

TEST(Screen, AsksTheDisplayInOperations) {
  // The edge case uses `writeWrapped` because the fit test counts control bytes too: 1 + 5 > 3
  // would put an "end" first. From column 2 of 3 the cursor goes to 3, 2 and 1; the second right
  // and the third left are ignored.
  const PrintCase cases[] = {
      {"an item: the cursor hidden around its cells", 80, 0, [](Screen& s) { s.printText("ab"); },
       "hide cells(ab) show", 3},
      {"an item that does not fit: the line end first", 80, 78,
       [](Screen& s) { s.printText("abc"); }, "end hide cells(abc) show", 4},
      {"the eager wrap after column W", 10, 8, [](Screen& s) { s.printText("ab"); },
       "hide cells(ab) end show", 1},
      {"erasing from column 1 reaches into the line above", 10, 0, [](Screen& s) { s.eraseBack(); },
       "back(above)", 10},
      {"erasing within the line", 10, 4, [](Screen& s) { s.eraseBack(); }, "back", 4},
      {"typing shows the cursor", 10, 0, [](Screen& s) { s.showCursor(); }, "show", 1},
      {"the control bytes of a text", 80, 4,
       [](Screen& s) { s.printText("a\ab\x0b\x1c\x1c\x1d\x1e\x1f\x0c"); },
       "hide cells(a) bell cells(b) home move(1,0) move(1,0) move(-1,0) move(0,-1) move(0,1) "
       "clear show",
       1},
      {"right and left stop at the edges of the line", 3, 1,
       [](Screen& s) { s.writeWrapped("\x1c\x1c\x1d\x1d\x1d"); },
       "hide move(1,0) move(-1,0) move(-1,0) show", 1},
      {"other control bytes fill cells", 80, 0, [](Screen& s) { s.printText("\x01\x08\x1b"); },
       "hide cells(\x01\x08\x1b) show", 4},
  };
  for (const PrintCase& c : cases) {
    RecordingDisplay display(c.width);
    Screen screen(display);
    screen.setColumn(c.usedColumns + 1);
    c.print(screen);
    // The whole log is compared, so an extra operation or a changed order fails, such as hiding
    // the cursor before the line end of an item that does not fit.
    EXPECT_EQ(display.calls, c.expected) << c.what;
    EXPECT_EQ(screen.column(), c.expectedColumn) << c.what;
  }
}

TEST(ErrorMessage, LayoutFromMidLineAndFromColumnOne) {
  CapturedStream midLineStream(80);
  Screen midLine(midLineStream);
  midLine.setColumn(11);
  writeErrorMessage(midLine, 6, 300);
  EXPECT_EQ(midLineStream.bytes, "\nError 6  at pgm-ctr: 300 ");

  CapturedStream columnOneStream(80);
  Screen columnOne(columnOneStream);
  // The message begins with a line end even when the cursor is already in column 1.
  writeErrorMessage(columnOne, 14, 120);
  EXPECT_EQ(columnOneStream.bytes, "\nError 14  at pgm-ctr: 120 ");
}

TEST(ErrorMessage, WrapsAtTheRightEdgeWithoutAFitTest) {
  CapturedStream narrowStream(20);
  Screen narrow(narrowStream);
  // "Error 63 " fills 9 columns and " at pgm-ctr:" has 12 characters, so a fit test would find 21
  // > 20 and move that part down. Without one, column 20 takes the "r" and the colon wraps.
  writeErrorMessage(narrow, 63, 220);
  EXPECT_EQ(narrowStream.bytes, "\nError 63  at pgm-ctr\n: 220 ");
}

}  // namespace
}  // namespace console
