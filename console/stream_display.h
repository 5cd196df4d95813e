// The display for output that is no console (a pipe, a file), on Linux and Windows: the text's
// bytes as they are, the platform's line end, BS blank BS for erasing whatever the column,
// byte 7 for the bell, and nothing for the cursor, which no one sees there.
//
// The console's text never belongs in the program's own files. When standard output is a
// regular file, which may turn out to be the input or the include file (`inlconv six.com >
// six.INC`, `>> six.com`), the text is held back until the end of the run and then dropped
// if the program named or opened that very file, or handed over whole if it did not. Where
// the system cannot tell (a status call fails), the file is taken for the program's own. No one
// watches a regular file while the program runs, so nothing is seen later than it would have been.
// Nothing goes to such a file before the end, whatever the amount: a runaway dialogue (a
// script of endless empty entries) keeps its last kMostHeldBytes, in a buffer of that fixed
// size made at the start, and its older text is dropped. The text held is what the run's end
// hands over, also from a signal handler: the buffer never moves, and the count of bytes held
// only ever covers bytes already in place.
#pragma once

#include <csignal>
#include <cstddef>
#include <memory>
#include <string_view>

#include "console/display.h"
#include "console/open_files.h"

namespace console {

/// Output that is no console: the bytes that a pipe or a file receives.
class StreamDisplay : public Display {
 public:
  /// A stream counted as `width` columns, whose line end is the literal `lineEnd` ("\n" on
  /// POSIX systems, "\r\n" on Windows); `regularFile` whether it is a regular file, whose
  /// text is held. One that cannot be told from a regular file may be one of the program's own
  /// files and gets no text at all.
  StreamDisplay(int width, std::string_view lineEnd, Answer regularFile = Answer::kNo);

  /// The most bytes held back; of more, the oldest are dropped.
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
  void programFileUnseen() override;
  bool holdsText() const override { return holding_ != 0; }
  /// Hands the held text over, unless it belongs to the program's own files, and holds no
  /// more. Async-signal-safe: it allocates nothing, and a second call sends nothing.
  void finish() override;

 protected:
  /// The platform's (stream_display-posix.cc, stream_display-win32.cc): hands `bytes` to
  /// standard output whole; an interrupted or full output is waited for, and once the output
  /// is gone for good nothing more is sent.
  virtual void send(std::string_view bytes);
  /// Whether `fd` is the very file that standard output writes to (open_files.h's isSameFile).
  virtual Answer isOutputFile(int fd) const;

 private:
  // Sends `bytes`, holds them back, or drops them, as the output's rules say.
  void emit(std::string_view bytes);
  // Adds `bytes` to the held text, dropping the oldest beyond kMostHeldBytes.
  void hold(std::string_view bytes);
  // From now on every text is dropped, the held text too: the output is one of the program's
  // own files, or cannot be told from one.
  void dropText();

  int width_;
  std::string_view lineEnd_;  // a literal of the platform's
  volatile sig_atomic_t holding_;
  volatile sig_atomic_t dropping_;
  // The held text: the last `heldBytes_` bytes before `heldEnd_` in a ring of kMostHeldBytes.
  std::unique_ptr<char[]> ring_;
  volatile sig_atomic_t heldEnd_ = 0;
  volatile sig_atomic_t heldBytes_ = 0;
};

}  // namespace console
