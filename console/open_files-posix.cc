// Closing a file on POSIX systems, and telling what a descriptor is open on.
#include <sys/stat.h>
#include <unistd.h>

#include "console/open_files.h"
#include "console/posix_calls.h"

namespace console {

int closeFile(int fd) { return ::close(fd); }

Answer isRegularFile(int fd) {
  struct stat seen {};
  if (fstatRetrying(fd, seen) != 0) return Answer::kCannotTell;
  return S_ISREG(seen.st_mode) ? Answer::kYes : Answer::kNo;
}

Answer isSameFile(int first, int second) {
  struct stat one {
  }, other{};
  if (fstatRetrying(first, one) != 0 || fstatRetrying(second, other) != 0)
    return Answer::kCannotTell;
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino ? Answer::kYes : Answer::kNo;
}

}  // namespace console
