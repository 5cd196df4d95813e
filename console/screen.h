// The console screen: the column model of the cursor's line, carried out on a display.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/display.h"

namespace console {

/// The console as both programs see it: W columns and a cursor column, shown on a `Display`.
/// The column model is the one truth for the fit test, the wrap and erasing; the display only
/// carries out what it decides.
class Screen {
 public:
  /// The screen of `display`: its width, and the cursor where the display found it.
  explicit Screen(Display& display);

  /// Prints a text item: a line end first when it does not fit, then its bytes with the wrap.
  void printText(std::string_view text);
  /// Prints the number text form of `value` and one blank, as one item.
  void printNumber(std::int32_t value);
  /// Ends the console line: the cursor goes to column 1 of the next line.
  void endLine();
  /// Writes bytes at the cursor with the wrap but without the fit test (prompts, the error
  /// message).
  void writeWrapped(std::string_view bytes);
  /// Moves the cursor back over the last character written, blanks it and stays there.
  void eraseBack();
  /// Whether `eraseBack` can go back into the line above when the cursor stands in column 1.
  bool reachesLineAbove() const { return display_.reachesLineAbove(); }
  /// Shows the cursor (it is hidden only while an item is written).
  void showCursor();

  /// The cursor's column, 1 to W.
  int column() const { return column_; }
  /// Sets the cursor's column: where it stands when the screen is taken over mid-line.
  void setColumn(int column) { column_ = column; }
  /// W, the width in columns.
  int width() const { return width_; }

 private:
  void writeItem(std::string_view bytes);
  void putByte(unsigned char byte, std::string& cells);
  void putCell(char byte, std::string& cells);
  void flushCells(std::string& cells);
  void putLineEnd(std::string& cells);

  Display& display_;
  int width_;
  int column_ = 1;
};

}  // namespace console
