// The converter's files on Linux. Disk files are opened with open(2) and used without any
// buffering: one pread(2) per input byte, one write(2) per item. Names keep their letters on
// disk; they are matched regardless of case only when no file has the exact name. Devices:
//   SCRN:  the console;  NULL:  accepts and drops;  KYBD:  cannot be written
//   LPT1: to LPT3:  /dev/lp0 to /dev/lp2, one byte a write
//   COM1:, COM2:  /dev/ttyS0, /dev/ttyS1, never opened for use (every name given to them
//          carries a "." in the settings, which a serial port does not accept)
// The read-only attribute is the mode: a regular file that grants write permission to no one
// is read-only for every user, root included. On read-only media an existing input is read.
// No opening waits for another process: a FIFO with no reader in the include file's place is
// a device that is not ready (71); with a reader, the include text goes to it. An include
// file that another run is writing (its flock held) is a file in use (51).
#include "inlconv/files-posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "console/file_errors.h"
#include "console/posix_calls.h"
#include "console/runtime.h"
#include "inlconv/files.h"

namespace inlconv {
namespace {

constexpr int kPrinterWaitMilliseconds = 30000;

// stat(2), or lstat(2) for the link itself, again when a signal interrupts it.
int statRetrying(const char* path, struct stat& seen, bool ofLink) {
  return console::retryInterrupted([&] { return ofLink ? lstat(path, &seen) : stat(path, &seen); });
}
int statRetrying(const std::string& path, struct stat& seen, bool ofLink) {
  return statRetrying(path.c_str(), seen, ofLink);
}

// Whether something is at `path`, as the resolution of a name asks: a link counts itself.
bool exists(const char* path) {
  struct stat seen {};
  return statRetrying(path, seen, true) == 0;
}

bool directoryPartExists(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  struct stat seen {};
  return statRetrying(directory, seen, false) == 0 && S_ISDIR(seen.st_mode);
}

// open(2), again when a signal interrupts it.
int openRetrying(const char* path, int flags, mode_t mode = 0) {
  return console::retryInterrupted(
      [&] { return ::open(path, flags | O_CLOEXEC | O_NOCTTY, mode); });
}

// The errno of a failed call, 0 after one that succeeded; taken at once, before any further
// call can change it.
int failureOf(int result) { return result < 0 ? errno : 0; }

// Opens `path` without waiting for another process: with O_NONBLOCK, a FIFO with no reader
// fails at once (ENXIO) instead of waiting for one, and a port that waits for its carrier
// opens at once. Only a regular file whose lease another process holds (EWOULDBLOCK) is
// opened again waiting, for no longer than the system gives the holder to let go.
int openWithoutWaiting(const std::string& path, int flags, mode_t mode = 0) {
  int opened = openRetrying(path.c_str(), flags | O_NONBLOCK, mode);
  if (opened >= 0 || errno != EWOULDBLOCK) return opened;
  struct stat seen {};
  if (statRetrying(path, seen, false) == 0 && S_ISREG(seen.st_mode)) {
    return openRetrying(path.c_str(), flags, mode);
  }
  errno = EWOULDBLOCK;
  return opened;
}

// After the opening, the descriptor's reads and writes wait as usual again.
int useWaiting(int fd) {
  int flags = console::retryInterrupted([fd] { return fcntl(fd, F_GETFL); });
  if (flags < 0) return flags;
  return console::retryInterrupted([fd, flags] { return fcntl(fd, F_SETFL, flags & ~O_NONBLOCK); });
}

// Creates `path` with `flags`, or opens it when another has made it in between; `created`
// says which.
int openOrCreate(const std::string& path, int flags, bool& created) {
  int opened = openWithoutWaiting(path, flags | O_CREAT | O_EXCL, 0666);
  created = opened >= 0;
  if (opened < 0 && errno == EEXIST) opened = openWithoutWaiting(path, flags);
  return opened;
}

[[noreturn]] void stopWithErrno(int errnoValue, const std::string& path, int position) {
  console::runtimeErrorStop(fileErrorNumber(errnoValue, directoryPartExists(path)), position);
}

[[noreturn]] void stopWithErrno(int errnoValue, int position) {
  console::runtimeErrorStop(fileErrorNumber(errnoValue, true), position);
}

// A regular file whose mode lets no one write carries the read-only attribute.
bool isReadOnly(const struct stat& seen) {
  return S_ISREG(seen.st_mode) && (seen.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Takes the advisory lock (flock) on the include file `fd` for as long as it is written, so
// that two runs never write one include file at once: the second would empty it under the
// first, which goes on writing at its own offset and leaves a hole of NUL bytes in front. A
// lock that another run holds stops this run as a file in use does (the system's sharing and
// lock violations, past the operation table's rows: 51); a file system that has no locks is
// written without.
void lockForWriting(int fd, int position) {
  if (console::retryInterrupted([fd] { return flock(fd, LOCK_EX | LOCK_NB); }) == 0) return;
  if (errno == ENOLCK || errno == EOPNOTSUPP) return;
  stopWithErrno(errno, position);
}

// The printer's faults through the device-fault table; anything else is a time-out.
[[noreturn]] void stopForPrinter(int errnoValue, int position) {
  using namespace console;
  if (errnoValue == ENOSPC) runtimeErrorStop(deviceFaultError(kFaultOutOfPaper), position);
  if (errnoValue == EIO) runtimeErrorStop(deviceFaultError(kFaultGeneralFailure), position);
  runtimeErrorStop(kErrorPrinterTimeOut, position);
}

// The path that `name` means, or, when a folder on the way cannot be read and the name stays
// unknown, the opening's failure with that errno, before anything is created or emptied.
std::string pathOf(std::string_view name, int position) {
  int unreadable = 0;
  std::string path = resolveName(name, unreadable);
  if (unreadable != 0) stopWithErrno(unreadable, path, position);
  return path;
}

// Takes what an opening of `path` gave: its `failure` stops; a descriptor is recorded for the
// end routines, made to wait as usual again, and looked at. Every failure stops at
// `position`; what the file is comes back, for the checks of the opening's own.
struct stat adoptOpened(int opened, int failure, const std::string& path, int position) {
  if (opened < 0) stopWithErrno(failure, path, position);
  console::registerOpenFile(opened);
  if (useWaiting(opened) != 0) stopWithErrno(errno, position);
  struct stat seen {};
  if (console::fstatRetrying(opened, seen) != 0) stopWithErrno(errno, position);
  return seen;
}

}  // namespace

int fileErrorNumber(int errnoValue, bool directoryExists) {
  using namespace console;
  switch (errnoValue) {
    // Faults that the device reports decide over the operation's code.
    case EROFS: return deviceFaultError(kFaultWriteProtected);
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return deviceFaultError(kFaultNotReady);
    case EIO: return deviceFaultError(kFaultGeneralFailure);
    case ENOENT: return operationError(directoryExists ? kCodeFileNotFound : kCodePathNotFound);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return operationError(kCodePathNotFound);
    case EMFILE:
    case ENFILE: return operationError(kCodeTooManyOpenFiles);
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY: return operationError(kCodeAccessDenied);
    case ENOMEM: return operationError(kCodeNotEnoughMemory);
    case EXDEV: return operationError(kCodeNotSameDevice);
    default: return operationError(0);
  }
}

namespace {

// Puts over `component` (in the path, `length` bytes) the first name in byte order in the
// folder `folder` that matches it regardless of case, if any; 0, or the errno of a folder
// that cannot be read. A folder that is not there has no names: the opening that follows
// says so itself. The folder is read with getdents64 into this frame's buffer, not with
// opendir, which allocates.
int matchInFolder(const char* folder, char* component, std::size_t length) {
  int fd =
      console::retryInterrupted([&] { return ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? 0 : errno;
  char best[kResolvedRoom] = {};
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

}  // namespace

int resolveInto(std::string_view name, char (&path)[kResolvedRoom]) {
  if (name.size() >= kResolvedRoom) return ENAMETOOLONG;
  std::memcpy(path, name.data(), name.size());
  path[name.size()] = '\0';
  // A component matched regardless of case is as long as the one given, so the path stays
  // as long as the name, and each one is put in its place.
  for (std::size_t start = name.starts_with('/') ? 1 : 0; start <= name.size();) {
    std::size_t end = std::min(name.find('/', start), name.size());
    std::string_view component = name.substr(start, end - start);
    // The path up to this component's end, as the resolution looks for it.
    char after = path[end];
    path[end] = '\0';
    if (!component.empty() && component != "." && component != ".." && !exists(path)) {
      // The folder resolved so far: the path up to this component, "." when there is none.
      char folder[kResolvedRoom] = ".";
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

std::string resolveName(std::string_view name, int& failure) {
  char path[kResolvedRoom];
  failure = resolveInto(name, path);
  return failure == 0 ? std::string(path) : std::string(name);
}

// A device file that exists but may not be opened is a port all the same.
void refuseSerialPort(Device port, int position) {
  std::string device = "/dev/ttyS" + std::to_string(unitNumber(port) - 1);
  int fd = openRetrying(device.c_str(), O_RDWR | O_NONBLOCK);
  bool present;
  if (fd >= 0) {
    present = isatty(fd) == 1;
    ::close(fd);
  } else {
    present = errno != ENOENT && errno != ENXIO && errno != ENODEV && errno != EIO;
  }
  console::runtimeErrorStop(present ? kErrorSerialSettings : kErrorNoSerialPort, position);
}

int InputFile::openDisk(std::string_view name, int position) {
  std::string path = pathOf(name, position);
  bool created = false;
  int opened = openWithoutWaiting(path, O_RDWR);
  int failure = failureOf(opened);
  if (failure == EROFS) {
    // Read-only media refuse only writes: an existing input on them is read all the same.
    opened = openWithoutWaiting(path, O_RDONLY);
    failure = failureOf(opened);
  } else if (failure == ENOENT) {
    // Not found: it is created empty and becomes the input, where its directory exists.
    if (!directoryPartExists(path)) {
      console::runtimeErrorStop(fileErrorNumber(ENOENT, false), position);
    }
    opened = openOrCreate(path, O_RDWR, created);
    failure = failureOf(opened);
  }
  struct stat seen = adoptOpened(opened, failure, path, position);
  // A file this run has just made has no attribute yet, whatever the mode mask gave it.
  if (!created && isReadOnly(seen)) stopWithErrno(EACCES, position);
  return opened;
}

std::int64_t InputFile::diskLength(int position) const {
  struct stat seen {};
  if (console::fstatRetrying(fd_, seen) != 0) stopWithErrno(errno, position);
  return seen.st_size;
}

int InputFile::readDiskByte(std::int32_t k, int position) const {
  unsigned char byte = 0;
  ssize_t got =
      console::retryInterrupted([&] { return pread(fd_, &byte, 1, static_cast<off_t>(k) - 1); });
  if (got < 0) stopWithErrno(errno, position);
  return got == 1 ? byte : -1;  // at or beyond the end: none
}

int IncludeFile::openPrinter(Device printer, int position) {
  std::string device = "/dev/lp" + std::to_string(unitNumber(printer) - 1);
  int opened = openRetrying(device.c_str(), O_WRONLY | O_NONBLOCK);
  if (opened < 0) console::runtimeErrorStop(kErrorPrinterTimeOut, position);
  console::registerOpenFile(opened);
  return opened;
}

int IncludeFile::createDisk(std::string_view name, const InputFile& input, int position) {
  std::string path = pathOf(name, position);
  // Nothing is emptied until the open file is known to be neither the input itself nor
  // read-only: the checks look at the opened descriptor, so that no rename in between fools
  // them, and any failure on the way stops before the emptying.
  bool created = false;
  int opened = openWithoutWaiting(path, O_WRONLY);
  int failure = failureOf(opened);
  if (failure == ENOENT) {
    opened = openOrCreate(path, O_WRONLY, created);
    failure = failureOf(opened);
  }
  struct stat target = adoptOpened(opened, failure, path, position);
  // The check the input's opening has not: the include file is not the input itself.
  if (input.fd_ >= 0) {
    struct stat source {};
    if (console::fstatRetrying(input.fd_, source) != 0) stopWithErrno(errno, position);
    if (target.st_dev == source.st_dev && target.st_ino == source.st_ino) {
      console::runtimeErrorStop(kErrorSameFile, position);
    }
  }
  if (!created && isReadOnly(target)) stopWithErrno(EACCES, position);
  if (S_ISREG(target.st_mode)) lockForWriting(opened, position);
  if (S_ISREG(target.st_mode) && target.st_size != 0) {
    int result = console::retryInterrupted([&] { return ftruncate(opened, 0); });
    if (result != 0) stopWithErrno(errno, position);
  }
  return opened;
}

void IncludeFile::writeToDisk(std::string_view bytes, int position) {
  ssize_t written =
      console::retryInterrupted([&] { return ::write(fd_, bytes.data(), bytes.size()); });
  if (written < 0) {
    if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG) {
      console::runtimeErrorStop(kErrorDiskFull, position);
    }
    stopWithErrno(errno, position);
  }
  // Whatever part the file system took stays in the file.
  if (static_cast<std::size_t>(written) < bytes.size()) {
    console::runtimeErrorStop(kErrorDiskFull, position);
  }
}

void IncludeFile::writeToPrinter(std::string_view bytes, int position) {
  for (char byte : bytes) {
    for (;;) {
      ssize_t written = ::write(fd_, &byte, 1);
      if (written == 1) break;
      if (written < 0 && errno == EINTR) continue;
      if (written < 0 && errno == EAGAIN) {
        // A printer that does not take the byte within the wait has timed out.
        pollfd waiting{fd_, POLLOUT, 0};
        int ready =
            console::retryInterrupted([&] { return poll(&waiting, 1, kPrinterWaitMilliseconds); });
        if (ready > 0) continue;
        console::runtimeErrorStop(kErrorPrinterTimeOut, position);
      }
      stopForPrinter(written < 0 ? errno : 0, position);
    }
  }
}

// The error number of the close that has just failed. After EINTR the descriptor is closed
// on Linux, and nothing written to it is lost: no error.
int closeFailure() { return errno == EINTR ? 0 : fileErrorNumber(errno, true); }

}  // namespace inlconv
