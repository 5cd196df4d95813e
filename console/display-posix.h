// The display of a terminal on POSIX systems (display-posix.cc, where its escape sequences
// are listed and explained).
#pragma once

#include <string_view>

#include "console/display.h"

namespace console {

/// A terminal on standard output, driven with escape sequences.
class TerminalDisplay : public Display {
 public:
  /// A terminal of `width` columns.
  explicit TerminalDisplay(int width) : width_(width) {}

  int width() const override { return width_; }
  int startColumn() const override;
  void writeCells(std::string_view cells) override;
  void endLine() override;
  void eraseBack(bool atLeftEdge) override;
  void setCursorVisible(bool visible) override;
  void bell() override;
  void home(bool clear) override;
  void moveCursor(int columns, int lines) override;

 protected:
  /// Hands `bytes` to the terminal whole; a test catches them instead.
  virtual void send(std::string_view bytes);

 private:
  int width_;
};

}  // namespace console
