// Helpers for the POSIX platform files: a call tried again while a signal interrupts it,
// fstat(2) so tried, and a write that hands over every byte. All are async-signal-safe.
#pragma once

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string_view>

namespace console {

/// Makes `call` (a system call returning -1 on failure) again as long as it fails with EINTR,
/// and gives its last result; errno stays as the failing call left it.
template <typename Call>
auto retryInterrupted(Call call) {
  for (;;) {
    auto result = call();
    if (result != -1 || errno != EINTR) return result;
  }
}

/// fstat(2) of `fd` into `seen`, again when a signal interrupts it; its result (0, or -1 with
/// errno set).
inline int fstatRetrying(int fd, struct stat& seen) {
  return retryInterrupted([&] { return ::fstat(fd, &seen); });
}

/// Writes every byte of `bytes` to `fd`: an interrupted write is tried again and a full
/// non-blocking output is waited for with poll. False, with errno set, once the output
/// refuses for good (a closed pipe, a hung-up terminal, a full disk).
inline bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = retryInterrupted([&] { return ::write(fd, bytes.data(), bytes.size()); });
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd waiting{fd, POLLOUT, 0};
      if (retryInterrupted([&] { return poll(&waiting, 1, -1); }) >= 0) continue;
    }
    if (written == 0) errno = EIO;  // a write that takes nothing will never take anything
    return false;
  }
  return true;
}

}  // namespace console
