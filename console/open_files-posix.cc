// Closing a file on POSIX systems, and telling what a descriptor is open on.
#include <sys/stat.h>
#include <unistd.h>

#include "console/open_files.h"
#include "console/posix_calls.h"

namespace console {

int closeFile(int fd) { return ::close(fd); }

bool isRegularFile(int fd) {
  struct stat seen {};
  return fstatRetrying(fd, seen) == 0 && S_ISREG(seen.st_mode);
}

bool isSameFile(int first, int second) {
  struct stat one {
  }, other{};
  return fstatRetrying(first, one) == 0 && fstatRetrying(second, other) == 0 &&
         one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

}  // namespace console
