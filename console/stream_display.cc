#include "console/stream_display.h"

namespace console {

StreamDisplay::StreamDisplay(int width, std::string_view lineEnd, bool holdsText)
    : width_(width), lineEnd_(lineEnd), holding_(holdsText) {}

void StreamDisplay::eraseBack(bool) {
  // The same three bytes at the left edge too: a stream has no line above to go back to, and
  // a reader of it gets what a typist's erasing always gave.
  emit("\b \b");
}

void StreamDisplay::programFileOpened(int fd) {
  if (!holding_ || !isOutputFile(fd)) return;
  // Standard output is the input or the include file: its text would overwrite or grow it.
  dropping_ = true;
  held_.clear();
  held_.shrink_to_fit();
}

void StreamDisplay::finish() {
  if (!holding_) return;
  holding_ = false;
  if (!dropping_) send(held_);
  held_.clear();
}

bool StreamDisplay::isOutputFile(int fd) const { return isSameFile(fd, 1); }

void StreamDisplay::emit(std::string_view bytes) {
  if (dropping_ || bytes.empty()) return;
  if (holding_ && held_.size() + bytes.size() > kMostHeldBytes) {
    // Hand over what is held and stop holding: the memory a run takes stays bounded.
    holding_ = false;
    send(held_);
    held_.clear();
    held_.shrink_to_fit();
  }
  if (holding_) {
    held_.append(bytes);
  } else {
    send(bytes);
  }
}

}  // namespace console
