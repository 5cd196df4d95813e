// The look at a file of the program's own on POSIX systems: the name resolved as the opening
// resolves it (resolveInto, files-posix.h), the file opened with O_PATH, which reads, writes
// and waits for nothing, not even a FIFO's other end. Nothing allocates, so that a start-up
// without memory can look as well.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "console/display.h"
#include "console/open_files.h"
#include "console/posix_calls.h"
#include "inlconv/files-posix.h"
#include "inlconv/own_names.h"

namespace inlconv {
namespace {

// Opens the disk file that `name` opens only to look at it: kYes with `fd`, kNo when there is
// none yet (the opening makes it: it cannot be standard output's), kCannotTell.
console::Answer openToLook(std::string_view name, int& fd) {
  char path[kResolvedRoom];
  if (resolveInto(name, path) != 0) return console::Answer::kCannotTell;
  fd = console::retryInterrupted([&] { return ::open(path, O_PATH | O_CLOEXEC); });
  if (fd >= 0) return console::Answer::kYes;
  return errno == ENOENT || errno == ENOTDIR ? console::Answer::kNo : console::Answer::kCannotTell;
}

}  // namespace

void claimDiskFile(std::string_view name) {
  int fd = -1;
  console::Answer there = openToLook(name, fd);
  if (there == console::Answer::kCannotTell) return console::programFileUnseen();
  if (there == console::Answer::kNo) return;
  console::programFileNamed(fd);
  ::close(fd);
}

console::Answer diskFileIsOutput(std::string_view name) {
  int fd = -1;
  console::Answer there = openToLook(name, fd);
  if (there != console::Answer::kYes) return there;
  console::Answer same = console::isSameFile(fd, console::kDisplayFd);
  ::close(fd);
  return same;
}

}  // namespace inlconv
