// The display as the console's operations use it: character cells written at the cursor, line
// ends, erasing the cell one place back, and the cursor hidden or shown. Screen (screen.h)
// keeps the column model and decides what to do; a Display only carries it out, in the words
// of its platform: a terminal's escape sequences (display-posix.cc), the Windows console's
// calls (display-win32.cc), or plain bytes for output that is no console (a pipe, a file:
// stream_display.h). The display's part of giving the console back is its own as well
// (giveDisplayBack).
#pragma once

#include <string_view>

namespace console {

/// The descriptor the console's text goes to: standard output.
inline constexpr int kDisplayFd = 1;

/// One console display; the platform's `openDisplay` gives the one of the run.
class Display {
 public:
  virtual ~Display() = default;

  /// W, the width in columns of the screen mode in force at start (80 when it cannot be told).
  virtual int width() const = 0;
  /// The cursor's column (1 to W) when the program started, where the platform can tell it
  /// without reading keys meant for the program; otherwise 1.
  virtual int startColumn() const = 0;

  /// Writes `cells` at the cursor, one byte to a cell, light grey on black, moving the cursor
  /// right by one column each. The caller never writes past column W: after a cell in column W
  /// it calls `endLine` itself (the wrap is eager).
  virtual void writeCells(std::string_view cells) = 0;
  /// Ends the line: the cursor goes to column 1 of the next line; at the bottom of the text
  /// window the window scrolls up one line first.
  virtual void endLine() = 0;
  /// Blanks the cell one place back and leaves the cursor on it: one column to the left, or,
  /// when `atLeftEdge`, column W of the line above.
  virtual void eraseBack(bool atLeftEdge) = 0;
  /// Whether `eraseBack(true)` can reach the line above; a display that cannot move its cursor
  /// up says no, and the line reader shows its line again below instead.
  virtual bool reachesLineAbove() const { return true; }
  /// Hides the cursor (while an item is written) or shows it again in the shape found at start.
  virtual void setCursorVisible(bool visible) = 0;

  /// Control bytes of a text, which no text of these programs holds: byte 7 sounds the bell.
  virtual void bell() = 0;
  /// Bytes 11 and 12: the cursor to line 1, column 1, after clearing the screen when `clear`.
  virtual void home(bool clear) = 0;
  /// Bytes 28 to 31: the cursor one place right, left, up or down (`columns`, `lines` are -1,
  /// 0 or 1), where the display can move it.
  virtual void moveCursor(int columns, int lines) = 0;

  /// Told of every file of the program's own (`fd`, open on it), once its name is settled and
  /// again when it is opened, so that console text never lands in one: a display whose output
  /// is that very file, or cannot be told from it, shows nothing from then on.
  virtual void programFileOpened(int fd) { (void)fd; }
  /// Told of a file of the program's own that cannot be looked at: a display whose output is a
  /// file cannot tell it from its own output and shows nothing from then on.
  virtual void programFileUnseen() {}
  /// Whether the display holds its text back for a file, which may turn out to be one of the
  /// program's own; only such a display needs to hear of those files before they are opened.
  virtual bool holdsText() const { return false; }
  /// The end of the run: text that the display held back is handed over now.
  virtual void finish() {}
};

/// The platform's: the display of this run, made once, for standard output (or the PC's
/// screen). It lives until the process ends.
Display& openDisplay();

/// The platform's: gives back what the display took for the run, if it took anything: a
/// hidden cursor shown again, and on Windows the console output's modes, cursor shape and
/// attribute as found. One of the steps of `giveConsoleBack` (process.h). Async-signal-safe.
void giveDisplayBack();

/// The platform's: writes `message`, plain ASCII, at the cursor straight to standard output,
/// making no display and allocating nothing: the start-up failure when memory runs out, which
/// has no memory to make a display with. Whatever the output is (a console, a pipe, a file),
/// it gets the message: keeping it out of the program's own files is the caller's.
void writeWithoutMemory(std::string_view message);

/// The platform's where a signal can end the run (POSIX systems): hands the console text held
/// for a regular file over now, unless that file is one of the program's own, so that such a
/// signal leaves a log file whole. Async-signal-safe.
void sendHeldText();

}  // namespace console
