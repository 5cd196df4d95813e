// The display for output that is no console (a pipe, a file), on every platform: the text's
// bytes as they are, the platform's line end, BS blank BS for erasing whatever the column,
// byte 7 for the bell, and nothing for the cursor, which no one sees there.
#pragma once

#include <string_view>

#include "console/display.h"

namespace console {

/// Output that is no console: the bytes that a pipe or a file receives.
class StreamDisplay : public Display {
 public:
  /// A stream counted as `width` columns, whose line end is the literal `lineEnd` ("\n" on
  /// POSIX systems, "\r\n" on Windows).
  StreamDisplay(int width, std::string_view lineEnd);

  int width() const override { return width_; }
  int startColumn() const override { return 1; }
  void writeCells(std::string_view cells) override { send(cells); }
  void endLine() override { send(lineEnd_); }
  void eraseBack(bool atLeftEdge) override;
  void setCursorVisible(bool) override {}
  void bell() override { send("\a"); }
  void home(bool) override {}
  void moveCursor(int, int) override {}

 protected:
  /// The platform's: hands `bytes` to standard output whole; an interrupted or full output is
  /// waited for, and once the output is gone for good nothing more is sent.
  virtual void send(std::string_view bytes);

 private:
  int width_;
  std::string_view lineEnd_;  // a literal of the platform's
};

}  // namespace console
