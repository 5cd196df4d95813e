// The display of a terminal on POSIX systems (display-posix.cc, where its escape sequences
// are listed and explained).
#pragma once

#include <string>
#include <string_view>

#include "console/display.h"

namespace console {

/// A terminal on standard output, driven with escape sequences; or one that cannot move its
/// cursor (TERM=dumb), which gets none.
class TerminalDisplay : public Display {
 public:
  /// A terminal of `width` columns; `movesCursor` false for one that takes no escape sequence.
  explicit TerminalDisplay(int width, bool movesCursor = true)
      : width_(width), movesCursor_(movesCursor) {}

  int width() const override { return width_; }
  int startColumn() const override;
  void writeCells(std::string_view cells) override;
  void endLine() override;
  void eraseBack(bool atLeftEdge) override;
  bool reachesLineAbove() const override { return movesCursor_; }
  void setCursorVisible(bool visible) override;
  void bell() override;
  void home(bool clear) override;
  void moveCursor(int columns, int lines) override;

 protected:
  /// Hands `bytes` to the terminal whole; a test catches them instead.
  virtual void send(std::string_view bytes);
  /// The terminal's columns now, which a resize changes; 0 when it cannot be told.
  virtual int columnsNow() const;

 private:
  // Sends `bytes`, or holds them while the cursor is hidden, so that the hiding and an item's
  // bytes go to the terminal as one write.
  void put(std::string_view bytes);

  int width_;
  bool movesCursor_;
  bool holding_ = false;
  std::string held_;
  // The cells written on the cursor's line since its line end, and whether an erase was the
  // last thing done there: where the terminal's own wrap has put the cursor.
  int cellsOnLine_ = 0;
  bool erasedLast_ = false;
};

}  // namespace console
