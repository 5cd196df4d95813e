#include "console/stream_display.h"

#include <algorithm>
#include <cstring>

#include "console/open_files.h"

namespace console {

namespace {

constexpr sig_atomic_t kRingBytes = static_cast<sig_atomic_t>(StreamDisplay::kMostHeldBytes);

}  // namespace

StreamDisplay::StreamDisplay(int width, std::string_view lineEnd, Answer regularFile)
    : width_(width),
      lineEnd_(lineEnd),
      holding_(regularFile != Answer::kNo),
      dropping_(regularFile == Answer::kCannotTell),
      ring_(regularFile == Answer::kYes ? std::make_unique<char[]>(kMostHeldBytes) : nullptr) {}

void StreamDisplay::eraseBack(bool) {
  // The same three bytes at the left edge too: a stream has no line above to go back to, and
  // a reader of it gets what a typist's erasing always gave.
  emit("\b \b");
}

Answer StreamDisplay::isOutputFile(int fd) const { return isSameFile(fd, kDisplayFd); }

void StreamDisplay::programFileOpened(int fd) {
  // Standard output is the input or the include file, or may be: its text would overwrite or
  // grow it.
  if (holding_ && isOutputFile(fd) != Answer::kNo) dropText();
}

void StreamDisplay::programFileUnseen() {
  if (holding_) dropText();
}

void StreamDisplay::dropText() {
  dropping_ = 1;
  heldBytes_ = 0;
}

void StreamDisplay::finish() {
  if (!holding_) return;
  holding_ = 0;
  if (dropping_) return;
  // The oldest part first: from the ring's end round to its start, then up to `heldEnd_`.
  sig_atomic_t end = heldEnd_;
  sig_atomic_t bytes = heldBytes_;
  if (bytes > end) {
    send(std::string_view(ring_.get() + kRingBytes - (bytes - end),
                          static_cast<std::size_t>(bytes - end)));
  }
  sig_atomic_t front = bytes > end ? end : bytes;
  send(std::string_view(ring_.get() + end - front, static_cast<std::size_t>(front)));
  heldBytes_ = 0;
}

void StreamDisplay::emit(std::string_view bytes) {
  if (dropping_ || bytes.empty()) return;
  if (holding_) {
    hold(bytes);
  } else {
    send(bytes);
  }
}

void StreamDisplay::hold(std::string_view bytes) {
  if (bytes.size() > kMostHeldBytes) bytes.remove_prefix(bytes.size() - kMostHeldBytes);
  auto count = static_cast<sig_atomic_t>(bytes.size());
  // The bytes about to be overwritten leave the count first, so that an end arriving in
  // between sends only bytes that are in place.
  if (heldBytes_ > kRingBytes - count) heldBytes_ = kRingBytes - count;
  sig_atomic_t end = heldEnd_;
  sig_atomic_t first = std::min(count, kRingBytes - end);
  std::memcpy(ring_.get() + end, bytes.data(), static_cast<std::size_t>(first));
  std::memcpy(ring_.get(), bytes.data() + first, static_cast<std::size_t>(count - first));
  heldEnd_ = (end + count) % kRingBytes;
  heldBytes_ = heldBytes_ + count;
}

}  // namespace console
