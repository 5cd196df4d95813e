// The look at a file of the program's own on POSIX systems: the name resolved as the opening
// resolves it (files-posix.h), the file opened with O_PATH, which reads, writes and waits for
// nothing, not even a FIFO's other end.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "console/open_files.h"
#include "console/posix_calls.h"
#include "inlconv/files-posix.h"
#include "inlconv/own_names.h"

namespace inlconv {

void claimDiskFile(std::string_view name) {
  int unreadable = 0;
  std::string path = resolveName(name, unreadable);
  if (unreadable != 0) return console::programFileUnseen();
  int fd = console::retryInterrupted([&] { return ::open(path.c_str(), O_PATH | O_CLOEXEC); });
  if (fd < 0) {
    // A file that is not there yet is made by the opening: it cannot be standard output's.
    if (errno != ENOENT && errno != ENOTDIR) console::programFileUnseen();
    return;
  }
  console::programFileNamed(fd);
  ::close(fd);
}

}  // namespace inlconv
