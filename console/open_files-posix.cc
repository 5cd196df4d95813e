// Closing a file on POSIX systems, and telling what a descriptor is open on.
#include <sys/stat.h>
#include <unistd.h>

#include "console/open_files.h"
#include "console/posix_calls.h"

namespace console {
namespace {

// fstat(2), again when a signal interrupts it; false when it fails, and nothing is known.
bool statOf(int fd, struct stat& seen) {
  return retryInterrupted([&] { return fstat(fd, &seen); }) == 0;
}

}  // namespace

int closeFile(int fd) { return ::close(fd); }

Answer isRegularFile(int fd) {
  struct stat seen {};
  if (!statOf(fd, seen)) return Answer::kCannotTell;
  return S_ISREG(seen.st_mode) ? Answer::kYes : Answer::kNo;
}

Answer isSameFile(int first, int second) {
  struct stat one {
  }, other{};
  if (!statOf(first, one) || !statOf(second, other)) return Answer::kCannotTell;
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino ? Answer::kYes : Answer::kNo;
}

}  // namespace console
