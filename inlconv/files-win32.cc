// The converter's files on Windows. Disk files through CreateFileA with the name as given
// (letter case does not count there), used without any buffering: one ReadFile of one byte at
// an OVERLAPPED offset per input byte, one WriteFile per item. The system's error codes are
// the very codes of the two tables: 19 to 31 are the device faults 0 to 12, every other code
// goes to the operation table. Devices:
//   SCRN:  the console;  NULL:  accepts and drops;  KYBD:  cannot be written
//   LPT1: to LPT3:  the printers \\.\LPT1 to \\.\LPT3, one byte a write
//   COM1:, COM2:  never opened for use: 68 when the system has no such port, else 64
// The handles are kept as C run-time descriptors, which the end routines close.
#include "inlconv/files-win32.h"

#include <io.h>
#include <windows.h>

#include <string>

#include "console/file_errors.h"
#include "console/runtime.h"
#include "inlconv/files.h"

namespace inlconv {
namespace {

constexpr DWORD kFirstDeviceFault = ERROR_WRITE_PROTECT;  // device fault 0
constexpr DWORD kLastDeviceFault = ERROR_GEN_FAILURE;     // device fault 12

[[noreturn]] void stopWithLastError(int position) {
  console::runtimeErrorStop(systemErrorNumber(GetLastError()), position);
}

HANDLE handleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

// Makes `handle` a descriptor of the run, which the end routines close.
int adopt(HANDLE handle, int position) {
  int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), 0);
  if (fd < 0) {
    CloseHandle(handle);
    console::runtimeErrorStop(console::operationError(console::kCodeTooManyOpenFiles), position);
  }
  console::registerOpenFile(fd);
  return fd;
}

HANDLE openHandle(const std::string& name, DWORD access, DWORD disposition) {
  return CreateFileA(name.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

BY_HANDLE_FILE_INFORMATION informationOf(HANDLE handle, int position) {
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(handle, &information)) stopWithLastError(position);
  return information;
}

bool sameFile(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

// The read-only attribute binds every user. The system refuses the opening for writing
// already; where it does not (an administrator under a compatibility layer), this check does.
void refuseReadOnly(const BY_HANDLE_FILE_INFORMATION& information, int position) {
  if (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) {
    console::runtimeErrorStop(console::operationError(console::kCodeAccessDenied), position);
  }
}

// Closes a file's descriptor, if it has one; a failure that the system reports stops.
void closeDescriptor(int& fd, int position) {
  if (fd < 0) return;
  int closing = fd;
  fd = -1;
  if (console::closeOpenFile(closing) != 0) {
    console::runtimeErrorStop(systemErrorNumber(static_cast<DWORD>(_doserrno)), position);
  }
}

}  // namespace

int systemErrorNumber(unsigned long code) {
  if (code >= kFirstDeviceFault && code <= kLastDeviceFault) {
    return console::deviceFaultError(static_cast<int>(code - kFirstDeviceFault));
  }
  return console::operationError(code > 255 ? 0 : static_cast<int>(code));
}

void refuseSerialPort(Device port, int position) {
  std::string device = "COM" + std::to_string(unitNumber(port));
  char target[512];
  bool present = QueryDosDeviceA(device.c_str(), target, sizeof target) != 0;
  console::runtimeErrorStop(present ? kErrorSerialSettings : kErrorNoSerialPort, position);
}

int InputFile::openDisk(std::string_view name, int position) {
  std::string path(name);
  bool created = false;
  HANDLE opened = openHandle(path, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
  if (opened == INVALID_HANDLE_VALUE && GetLastError() == ERROR_WRITE_PROTECT) {
    // A write-protected disk refuses only writes: an existing input on it is read.
    opened = openHandle(path, GENERIC_READ, OPEN_EXISTING);
  } else if (opened == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND) {
    // Not found: it is created empty and becomes the input.
    opened = openHandle(path, GENERIC_READ | GENERIC_WRITE, CREATE_NEW);
    created = opened != INVALID_HANDLE_VALUE;
  }
  if (opened == INVALID_HANDLE_VALUE) stopWithLastError(position);
  int fd = adopt(opened, position);
  if (!created) refuseReadOnly(informationOf(opened, position), position);
  return fd;
}

std::int64_t InputFile::diskLength(int position) const {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(handleOf(fd_), &size)) stopWithLastError(position);
  return size.QuadPart;
}

int InputFile::readDiskByte(std::int32_t k, int position) const {
  unsigned char byte = 0;
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(k - 1);
  DWORD got = 0;
  if (!ReadFile(handleOf(fd_), &byte, 1, &got, &at) && GetLastError() != ERROR_HANDLE_EOF) {
    stopWithLastError(position);
  }
  return got == 1 ? byte : 0;  // at or beyond the end: 0
}

int IncludeFile::openPrinter(Device printer, int position) {
  std::string device = "\\\\.\\LPT" + std::to_string(unitNumber(printer));
  HANDLE opened = CreateFileA(device.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) console::runtimeErrorStop(kErrorPrinterTimeOut, position);
  return adopt(opened, position);
}

int IncludeFile::createDisk(std::string_view name, const InputFile& input, int position) {
  // Opened without emptying it first: nothing is emptied until the open file is known to be
  // neither the input itself nor read-only.
  HANDLE opened = openHandle(std::string(name), GENERIC_WRITE, OPEN_ALWAYS);
  if (opened == INVALID_HANDLE_VALUE) stopWithLastError(position);
  int fd = adopt(opened, position);
  BY_HANDLE_FILE_INFORMATION target = informationOf(opened, position);
  if (input.fd_ >= 0 && sameFile(target, informationOf(handleOf(input.fd_), position))) {
    console::runtimeErrorStop(kErrorSameFile, position);
  }
  refuseReadOnly(target, position);
  LARGE_INTEGER start{};
  if (!SetFilePointerEx(opened, start, nullptr, FILE_BEGIN) || !SetEndOfFile(opened)) {
    stopWithLastError(position);
  }
  return fd;
}

void IncludeFile::writeToDisk(std::string_view bytes, int position) {
  DWORD written = 0;
  if (!WriteFile(handleOf(fd_), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                 nullptr)) {
    DWORD code = GetLastError();
    if (code == ERROR_DISK_FULL || code == ERROR_HANDLE_DISK_FULL) {
      console::runtimeErrorStop(kErrorDiskFull, position);
    }
    console::runtimeErrorStop(systemErrorNumber(code), position);
  }
  // Whatever part the file system took stays in the file.
  if (written < bytes.size()) console::runtimeErrorStop(kErrorDiskFull, position);
}

void IncludeFile::writeToPrinter(std::string_view bytes, int position) {
  for (char byte : bytes) {
    DWORD written = 0;
    if (!WriteFile(handleOf(fd_), &byte, 1, &written, nullptr)) stopWithLastError(position);
    // A printer that takes nothing has timed out.
    if (written != 1) console::runtimeErrorStop(kErrorPrinterTimeOut, position);
  }
}

void InputFile::close(int position) { closeDescriptor(fd_, position); }
void IncludeFile::close(int position) { closeDescriptor(fd_, position); }

}  // namespace inlconv
