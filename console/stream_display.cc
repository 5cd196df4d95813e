#include "console/stream_display.h"

namespace console {

StreamDisplay::StreamDisplay(int width, std::string_view lineEnd)
    : width_(width), lineEnd_(lineEnd) {}

void StreamDisplay::eraseBack(bool) {
  // The same three bytes at the left edge too: a stream has no line above to go back to, and
  // a reader of it gets what a typist's erasing always gave.
  send("\b \b");
}

}  // namespace console
