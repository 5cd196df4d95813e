// The display for output that is no console (a pipe, a file), on every platform: the text's
// bytes as they are, the platform's line end, BS blank BS for erasing whatever the column,
// byte 7 for the bell, and nothing for the cursor, which no one sees there.
//
// The console's text never belongs in the program's own files. When standard output is a
// regular file, which may turn out to be the input or the include file (`inlconv six.com >
// six.INC`, `>> six.com`), the text is held back until the end of the run and then dropped
// if the program opened that very file, or handed over whole if it did not. No one watches a
// regular file while the program runs, so nothing is seen later than it would have been. A
// runaway dialogue (a script of endless empty entries) holds at most kMostHeldBytes; beyond
// that the text is handed over as it comes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/display.h"

namespace console {

/// Output that is no console: the bytes that a pipe or a file receives.
class StreamDisplay : public Display {
 public:
  /// A stream counted as `width` columns, whose line end is the literal `lineEnd` ("\n" on
  /// POSIX systems, "\r\n" on Windows); `holdsText` when it is a regular file.
  StreamDisplay(int width, std::string_view lineEnd, bool holdsText = false);

  /// The most bytes held back before the text is handed over as it comes.
  static constexpr std::size_t kMostHeldBytes = std::size_t{256} * 1024;

  int width() const override { return width_; }
  int startColumn() const override { return 1; }
  void writeCells(std::string_view cells) override { emit(cells); }
  void endLine() override { emit(lineEnd_); }
  void eraseBack(bool atLeftEdge) override;
  void setCursorVisible(bool) override {}
  void bell() override { emit("\a"); }
  void home(bool) override {}
  void moveCursor(int, int) override {}
  void programFileOpened(int fd) override;
  void finish() override;

 protected:
  /// The platform's: hands `bytes` to standard output whole; an interrupted or full output is
  /// waited for, and once the output is gone for good nothing more is sent.
  virtual void send(std::string_view bytes);
  /// Whether `fd` is the very file that standard output writes to (the platform's).
  virtual bool isOutputFile(int fd) const;

 private:
  // Sends `bytes`, holds them back, or drops them, as the output's rules say.
  void emit(std::string_view bytes);

  int width_;
  std::string_view lineEnd_;  // a literal of the platform's
  bool holding_;
  bool dropping_ = false;
  std::string held_;
};

/// The platform's: whether `fd` is open on a regular file.
bool isRegularFile(int fd);

/// The platform's: whether the descriptors `first` and `second` are open on the same file.
bool isSameFile(int first, int second);

}  // namespace console
