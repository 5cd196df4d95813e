// The converter's files on Linux. Disk files are opened with open(2) and used without any
// buffering: one pread(2) per input byte, one write(2) per item. Names keep their letters on
// disk; they are matched regardless of case only when no file has the exact name. Devices:
//   SCRN:  the console;  NULL:  accepts and drops;  KYBD:  cannot be written
//   LPT1: to LPT3:  /dev/lp0 to /dev/lp2, one byte a write
//   COM1:, COM2:  /dev/ttyS0, /dev/ttyS1, never opened for use (every name given to them
//          carries a "." in the settings, which a serial port does not accept)
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "console/file_errors.h"
#include "console/runtime.h"
#include "inlconv/files.h"

namespace inlconv {
namespace {

constexpr int kErrorDeviceIsInput = 5;
constexpr int kErrorKeyboardWritten = 54;
constexpr int kErrorSameFile = 55;
constexpr int kErrorDiskFull = 61;
constexpr int kErrorNoByteZero = 63;
constexpr int kErrorSerialSettings = 64;
constexpr int kErrorNoSerialPort = 68;
constexpr int kErrorPrinterOutOfPaper = 27;
constexpr int kErrorPrinterTimeOut = 24;
constexpr int kErrorInputOutput = 57;
constexpr int kPrinterWaitMilliseconds = 30000;

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return upper(x) == upper(y); });
}

bool exists(const std::string& path) {
  struct stat seen {};
  return lstat(path.c_str(), &seen) == 0;
}

bool directoryPartExists(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  struct stat seen {};
  return stat(directory.c_str(), &seen) == 0 && S_ISDIR(seen.st_mode);
}

[[noreturn]] void stopWithErrno(int errnoValue, const std::string& path, int position) {
  console::runtimeErrorStop(fileErrorNumber(errnoValue, directoryPartExists(path)), position);
}

// Opening a serial port always fails: 68 when the port does not exist, 64 for its settings.
[[noreturn]] void refuseSerialPort(Device device, int position) {
  const char* port = device == Device::kSerial1 ? "/dev/ttyS0" : "/dev/ttyS1";
  int fd = ::open(port, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  bool present = fd >= 0 && isatty(fd) == 1;
  if (fd >= 0) ::close(fd);
  console::runtimeErrorStop(present ? kErrorSerialSettings : kErrorNoSerialPort, position);
}

bool isSerial(Device device) { return device == Device::kSerial1 || device == Device::kSerial2; }

}  // namespace

Device deviceOf(std::string_view name) {
  static constexpr std::pair<std::string_view, Device> kDevices[] = {
      {"SCRN:", Device::kScreen},   {"NULL:", Device::kNull},     {"KYBD:", Device::kKeyboard},
      {"LPT1:", Device::kPrinter1}, {"LPT2:", Device::kPrinter2}, {"LPT3:", Device::kPrinter3},
      {"COM1:", Device::kSerial1},  {"COM2:", Device::kSerial2},
  };
  for (const auto& [prefix, device] : kDevices) {
    if (equalIgnoringCase(name.substr(0, prefix.size()), prefix)) return device;
  }
  return Device::kDisk;
}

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

std::string resolveName(std::string_view name) {
  bool absolute = name.starts_with('/');
  std::string resolved(absolute ? 1 : 0, '/');
  std::size_t start = absolute ? 1 : 0;
  while (start <= name.size()) {
    std::size_t end = std::min(name.find('/', start), name.size());
    std::string component(name.substr(start, end - start));
    std::string exact = resolved + component;
    if (!component.empty() && component != "." && component != ".." && !exists(exact)) {
      std::vector<std::string> matches;
      if (DIR* directory = opendir(resolved.empty() ? "." : resolved.c_str())) {
        while (dirent* entry = readdir(directory)) {
          if (equalIgnoringCase(entry->d_name, component)) matches.emplace_back(entry->d_name);
        }
        closedir(directory);
      }
      if (!matches.empty()) component = *std::min_element(matches.begin(), matches.end());
    }
    resolved += component;
    if (end == name.size()) break;
    resolved += '/';
    start = end + 1;
  }
  return resolved;
}

InputFile InputFile::open(std::string_view name, int position) {
  InputFile input;
  input.device_ = deviceOf(name);
  if (isSerial(input.device_)) refuseSerialPort(input.device_, position);
  if (input.device_ != Device::kDisk) return input;
  std::string path = resolveName(name);
  int opened = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
  if (opened < 0) {
    int openErrno = errno;
    bool notFound = fileErrorNumber(openErrno, directoryPartExists(path)) ==
                    console::operationError(console::kCodeFileNotFound);
    if (!notFound) {
      stopWithErrno(openErrno, path, position);
    }
    // Not found: it is created empty and becomes the input.
    opened = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (opened < 0) stopWithErrno(errno, path, position);
  }
  console::registerOpenFile(opened);
  input.fd_ = opened;
  return input;
}

std::int64_t InputFile::inputLength(int position) const {
  if (device_ != Device::kDisk) console::runtimeErrorStop(kErrorDeviceIsInput, position);
  struct stat seen {};
  if (fstat(fd_, &seen) != 0) console::runtimeErrorStop(fileErrorNumber(errno, true), position);
  return seen.st_size;
}

int InputFile::readInputByte(std::int32_t k, int position) const {
  if (k <= 0) console::runtimeErrorStop(kErrorNoByteZero, position);
  unsigned char byte = 0;
  ssize_t got;
  do got = pread(fd_, &byte, 1, static_cast<off_t>(k) - 1);
  while (got < 0 && errno == EINTR);
  if (got < 0) console::runtimeErrorStop(fileErrorNumber(errno, true), position);
  return got == 1 ? byte : 0;  // at or beyond the end: 0
}

IncludeFile IncludeFile::create(std::string_view name, const InputFile& input, int position) {
  IncludeFile include;
  include.device_ = deviceOf(name);
  switch (include.device_) {
    case Device::kSerial1:
    case Device::kSerial2: refuseSerialPort(include.device_, position);
    case Device::kScreen:
    case Device::kNull:
    case Device::kKeyboard: return include;
    case Device::kPrinter1:
    case Device::kPrinter2:
    case Device::kPrinter3: {
      std::string printer = "/dev/lp" + std::to_string(static_cast<int>(include.device_) -
                                                       static_cast<int>(Device::kPrinter1));
      include.fd_ = ::open(printer.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
      if (include.fd_ < 0) console::runtimeErrorStop(kErrorPrinterTimeOut, position);
      console::registerOpenFile(include.fd_);
      return include;
    }
    case Device::kDisk: break;
  }
  std::string path = resolveName(name);
  // Emptying the input itself would destroy it before a byte of it is read.
  struct stat target {};
  struct stat source {};
  if (input.fd() >= 0 && stat(path.c_str(), &target) == 0 && fstat(input.fd(), &source) == 0 &&
      target.st_dev == source.st_dev && target.st_ino == source.st_ino) {
    console::runtimeErrorStop(kErrorSameFile, position);
  }
  include.fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
  if (include.fd_ < 0) stopWithErrno(errno, path, position);
  console::registerOpenFile(include.fd_);
  return include;
}

void IncludeFile::writeItem(std::string_view text, int position) {
  if (device_ == Device::kScreen) return console::printText(text);
  write(text, position);
}

void IncludeFile::writeLineEnd(int position) {
  if (device_ == Device::kScreen) return console::endLine();
  write("\r\n", position);
}

void IncludeFile::write(std::string_view bytes, int position) {
  switch (device_) {
    case Device::kKeyboard: console::runtimeErrorStop(kErrorKeyboardWritten, position);
    case Device::kNull: return;
    case Device::kPrinter1:
    case Device::kPrinter2:
    case Device::kPrinter3: return writeToPrinter(bytes, position);
    default: break;
  }
  if (bytes.empty()) return;
  ssize_t written;
  do written = ::write(fd_, bytes.data(), bytes.size());
  while (written < 0 && errno == EINTR);
  if (written < 0) {
    if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG) {
      console::runtimeErrorStop(kErrorDiskFull, position);
    }
    console::runtimeErrorStop(fileErrorNumber(errno, true), position);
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
        if (poll(&waiting, 1, kPrinterWaitMilliseconds) > 0) continue;
        console::runtimeErrorStop(kErrorPrinterTimeOut, position);
      }
      if (written < 0 && errno == ENOSPC)
        console::runtimeErrorStop(kErrorPrinterOutOfPaper, position);
      if (written < 0 && errno == EIO) console::runtimeErrorStop(kErrorInputOutput, position);
      console::runtimeErrorStop(kErrorPrinterTimeOut, position);
    }
  }
}

namespace {

// Closes a file's descriptor, if it has one; a failure that the file system reports stops.
void closeDescriptor(int& fd, int position) {
  if (fd < 0) return;
  int closing = fd;
  fd = -1;
  if (console::closeOpenFile(closing) != 0 && errno != EINTR) {
    console::runtimeErrorStop(fileErrorNumber(errno, true), position);
  }
}

}  // namespace

void InputFile::close(int position) { closeDescriptor(fd_, position); }
void IncludeFile::close(int position) { closeDescriptor(fd_, position); }

void closeFiles(InputFile& input, IncludeFile& include, int position) {
  input.close(position);
  include.close(position);
}

}  // namespace inlconv
