// The console screen: a column model of the cursor's line and the bytes sent to the display.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace console {

/// The console as both programs see it: W columns, a cursor column, and where its bytes go.
/// The column model is the one truth for the fit test, the wrap and erasing.
class Screen {
 public:
  /// A screen of `width` columns writing to `fd` (or into `captured()` when `fd` is negative);
  /// `isTerminal` selects "\r\n" line ends and the escape sequences.
  Screen(int fd, int width, bool isTerminal);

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
  /// Shows the cursor (it is hidden only while an item is written).
  void showCursor();

  /// The cursor's column, 1 to W.
  int column() const { return column_; }
  /// Sets the cursor's column: where it stands when the screen is taken over mid-line.
  void setColumn(int column) { column_ = column; }
  /// W, the width in columns.
  int width() const { return width_; }
  /// Everything written so far when the screen captures instead of writing to a descriptor.
  const std::string& captured() const { return captured_; }

 private:
  void putByte(unsigned char byte, std::string& out);
  void putCell(char shown, std::string& out);
  void putLineEnd(std::string& out);
  void writeItem(std::string_view bytes);
  void send(std::string_view bytes);

  int fd_;
  int width_;
  bool isTerminal_;
  int column_ = 1;
  std::string captured_;
};

}  // namespace console
