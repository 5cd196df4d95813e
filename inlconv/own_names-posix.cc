// The look at a file of the program's own on POSIX systems: the name resolved as the opening
// resolves it (resolveName, files-posix.h), the file opened with O_PATH, which reads, writes
// and waits for nothing, not even a FIFO's other end. All of it in fixed buffers, so that a
// start-up without memory can look as well: a component matched regardless of case is as
// long as the one given, so the path is as long as the name, and the folders are read with
// getdents64 into a buffer of this frame's, not with opendir, which allocates.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "console/display.h"
#include "console/open_files.h"
#include "console/posix_calls.h"
#include "inlconv/devices.h"
#include "inlconv/own_names.h"

namespace inlconv {
namespace {

// Room for a path made from a name's used part, and its end.
constexpr std::size_t kPathRoom = 257;

// Whether something is at `path`, as the opening's resolution asks: a link counts itself.
bool exists(const char* path) {
  struct stat seen {};
  return console::retryInterrupted([&] { return ::lstat(path, &seen); }) == 0;
}

// Puts over `component` (NUL-ended, in the path) the first name in byte order, in the folder
// `folder`, that matches it regardless of case, if any; 0, or the errno of a folder that
// cannot be read. A folder that is not there has no names.
int matchInFolder(const char* folder, char* component, std::size_t length) {
  int fd =
      console::retryInterrupted([&] { return ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? 0 : errno;
  char best[kPathRoom] = {};
  bool found = false;
  alignas(dirent64) char entries[4096];
  int failure = 0;
  for (;;) {
    ssize_t got =
        console::retryInterrupted([&] { return ::getdents64(fd, entries, sizeof entries); });
    if (got <= 0) {
      failure = got < 0 ? errno : 0;
      break;
    }
    for (ssize_t at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
      at += entry->d_reclen;
      std::string_view entryName(entry->d_name);
      if (!equalIgnoringCase(entryName, std::string_view(component, length))) continue;
      if (found && std::memcmp(entryName.data(), best, length) >= 0) continue;
      std::memcpy(best, entryName.data(), length);
      found = true;
    }
  }
  ::close(fd);
  if (failure == 0 && found) std::memcpy(component, best, length);
  return failure;
}

// The path that `name` means, as resolveName makes it, into `path`; 0, or the errno of a
// folder that could not be read, and the file is then unknown.
int resolveInto(std::string_view name, char (&path)[kPathRoom]) {
  if (name.size() >= kPathRoom) return ENAMETOOLONG;
  std::memcpy(path, name.data(), name.size());
  path[name.size()] = '\0';
  for (std::size_t start = name.starts_with('/') ? 1 : 0; start <= name.size();) {
    std::size_t end = std::min(name.find('/', start), name.size());
    std::string_view component = name.substr(start, end - start);
    // The path up to this component's end, as the resolution looks for it.
    char after = path[end];
    path[end] = '\0';
    if (!component.empty() && component != "." && component != ".." && !exists(path)) {
      // The folder resolved so far: the path up to this component, "." when there is none.
      char folder[kPathRoom] = ".";
      if (start > 0) {
        std::memcpy(folder, path, start);
        folder[start] = '\0';
      }
      int failure = matchInFolder(folder, path + start, component.size());
      if (failure != 0) return failure;
    }
    path[end] = after;
    start = end + 1;
  }
  return 0;
}

// Opens the disk file that `name` opens only to look at it: kYes with `fd`, kNo when there is
// none yet (the opening makes it: it cannot be standard output's), kCannotTell.
console::Answer openToLook(std::string_view name, int& fd) {
  char path[kPathRoom];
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
