// The converter's files on Windows. Disk files through the wide calls (CreateFileW), with the
// UTF-8 name turned into UTF-16, so that every name the command line can give opens the file
// it names, whatever the ANSI code page spells; letter case is the file system's matter. A
// name whose full path is beyond the system's usual limit of 260 characters goes as that full
// path with the \\?\ prefix, which every Windows version takes without a setting of its own.
// Files are used without any buffering: one ReadFile of one byte at an OVERLAPPED offset per
// input byte, one WriteFile per item. The system's error codes are the very codes of the two
// tables: 19 to 31 are the device faults 0 to 12, every other code goes to the operation
// table. Devices:
//   SCRN:  the console;  NULL:  accepts and drops;  KYBD:  cannot be written
//   LPT1: to LPT3:  the printers \\.\LPT1 to \\.\LPT3, one byte a write
//   COM1:, COM2:  never opened for use: 68 when the system has no such port, else 64
// Any other name goes to the system, which also knows devices by name (NUL, CON, AUX, PRN,
// COMn, LPTn, \\.\ names): such a handle is used as the system's device is, so the
// same-file check, the read-only check and emptying are for disk files only, and a device as
// the input stops at the length as the named devices do. An include file that another run
// is writing (its lock held) is a file in use (51).
// The handles are kept as C run-time descriptors, which the end routines close.
#include "inlconv/files-win32.h"

#include <io.h>
#include <windows.h>

#include <string>

#include "console/console-win32.h"
#include "console/display.h"
#include "console/file_errors.h"
#include "console/open_files.h"
#include "console/runtime.h"
#include "console/wide_text.h"
#include "inlconv/files.h"
#include "inlconv/own_names.h"

namespace inlconv {
namespace {

using console::handleOf;

constexpr DWORD kFirstDeviceFault = ERROR_WRITE_PROTECT;  // device fault 0
constexpr DWORD kLastDeviceFault = ERROR_GEN_FAILURE;     // device fault 12

[[noreturn]] void stopWithLastError(int position) {
  console::runtimeErrorStop(systemErrorNumber(GetLastError()), position);
}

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

HANDLE openHandle(const std::wstring& name, DWORD access, DWORD disposition) {
  return CreateFileW(name.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Whether `handle` is a file on a disk, not a device the system knows by name.
bool isDiskFile(HANDLE handle) { return GetFileType(handle) == FILE_TYPE_DISK; }

// Tells the console of the file `path`, looked at through an opening with no access rights,
// which no sharing refuses: the command interpreter's handle of a redirection shares no
// writing (`inlconv x.com > x.INC`, `>> x.com`), so the program's own opening of that file may
// fail, and it is still known as standard output's. A file that is not there cannot be
// standard output's; one that is there but cannot be looked at is told as unseen. The last
// error stays as it was.
void lookAtFile(const std::wstring& path) {
  DWORD failure = GetLastError();
  HANDLE seen = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  int fd = seen != INVALID_HANDLE_VALUE ? _open_osfhandle(reinterpret_cast<intptr_t>(seen), 0) : -1;
  if (fd >= 0) {
    console::programFileNamed(fd);
    _close(fd);
  } else if (seen != INVALID_HANDLE_VALUE) {
    CloseHandle(seen);
    console::programFileUnseen();
  } else if (DWORD why = GetLastError(); why != ERROR_FILE_NOT_FOUND &&
                                         why != ERROR_PATH_NOT_FOUND && why != ERROR_INVALID_NAME) {
    console::programFileUnseen();
  }
  SetLastError(failure);
}

// After a failed opening of `path`: the file may still be standard output's, and the file
// that the program could not open stays as it is. The failure's code is kept.
void noteUnopenedFile(const std::wstring& path) {
  if (console::consoleHoldsText()) lookAtFile(path);
}

// The name for the wide file calls: `name` in UTF-16, or its full path with the long-path
// prefix when that path is beyond the system's usual limit.
std::wstring systemName(std::string_view name) {
  std::u16string utf16 = console::utf16Text(name);
  std::wstring given(utf16.begin(), utf16.end());
  if (given.empty()) return given;
  DWORD needed = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
  if (needed < MAX_PATH) return given;  // within the limit (or no full path): as given
  std::wstring full(needed, L'\0');
  DWORD length = GetFullPathNameW(given.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return given;
  full.resize(length);
  return longPathName(full);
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

// Locks the include file `handle` for as long as it is written, so that two runs never write
// one include file at once: the second would empty it under the first, which goes on writing
// at its own offset and leaves a hole of NUL bytes in front. The lock lies on a byte far
// beyond any data, so that it keeps out another run's lock alone, as an advisory lock does:
// other programs read and write the file as before. Another run's lock is the system's lock
// violation, 51 by the tables; a file system without locks is written without.
void lockForWriting(HANDLE handle, int position) {
  OVERLAPPED at{};
  at.Offset = 0xFFFFFFFEu;
  at.OffsetHigh = 0x7FFFFFFFu;
  if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) return;
  DWORD failure = GetLastError();
  if (failure == ERROR_NOT_SUPPORTED || failure == ERROR_INVALID_FUNCTION) return;
  stopWithLastError(position);
}

}  // namespace

std::wstring longPathName(const std::wstring& full) {
  auto drive = [](wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); };
  if (full.size() >= 3 && drive(full[0]) && full[1] == L':' && full[2] == L'\\') {
    return L"\\\\?\\" + full;
  }
  if (full.size() >= 3 && full[0] == L'\\' && full[1] == L'\\' && full[2] != L'?' &&
      full[2] != L'.') {
    return L"\\\\?\\UNC\\" + full.substr(2);
  }
  return full;  // already in the system's own namespaces (\\?\, or \\.\ for a device)
}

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

void claimDiskFile(std::string_view name) { lookAtFile(systemName(name)); }

console::Answer diskFileIsOutput(std::string_view name) {
  // The start-up without memory has main's words, in the ANSI code page, and no room for a
  // wide name: the name goes to the ANSI call as it is, in a buffer of this frame's.
  char path[MAX_PATH];
  if (name.size() >= sizeof path) return console::Answer::kCannotTell;
  name.copy(path, name.size());
  path[name.size()] = '\0';
  HANDLE seen = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (seen == INVALID_HANDLE_VALUE) {
    // A name the code page could not carry ("?" in place of a letter) is no answer.
    DWORD why = GetLastError();
    bool absent = why == ERROR_FILE_NOT_FOUND || why == ERROR_PATH_NOT_FOUND;
    return absent ? console::Answer::kNo : console::Answer::kCannotTell;
  }
  int fd = _open_osfhandle(reinterpret_cast<intptr_t>(seen), 0);
  if (fd < 0) {
    CloseHandle(seen);
    return console::Answer::kCannotTell;
  }
  console::Answer same = console::isSameFile(fd, console::kDisplayFd);
  _close(fd);
  return same;
}

int InputFile::openDisk(std::string_view name, int position) {
  std::wstring path = systemName(name);
  bool created = false;
  HANDLE opened = openHandle(path, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
  if (opened == INVALID_HANDLE_VALUE && GetLastError() == ERROR_WRITE_PROTECT) {
    // A write-protected disk refuses only writes: an existing input on it is read.
    opened = openHandle(path, GENERIC_READ, OPEN_EXISTING);
  } else if (opened == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND) {
    // Not found: it is created empty and becomes the input.
    opened = openHandle(path, GENERIC_READ | GENERIC_WRITE, CREATE_NEW);
    created = opened != INVALID_HANDLE_VALUE;
  } else if (opened == INVALID_HANDLE_VALUE) {
    // A device that can only be read (CON) refuses the opening for writing too: opened for
    // reading, it is an input device like any other, which the length step stops at.
    DWORD failure = GetLastError();
    HANDLE reading = openHandle(path, GENERIC_READ, OPEN_EXISTING);
    if (reading != INVALID_HANDLE_VALUE && !isDiskFile(reading)) {
      opened = reading;
    } else {
      if (reading != INVALID_HANDLE_VALUE) CloseHandle(reading);
      SetLastError(failure);
    }
  }
  if (opened == INVALID_HANDLE_VALUE) {
    noteUnopenedFile(path);
    stopWithLastError(position);
  }
  int fd = adopt(opened, position);
  if (!created && isDiskFile(opened)) refuseReadOnly(informationOf(opened, position), position);
  return fd;
}

std::int64_t InputFile::diskLength(int position) const {
  // A device the system knows by name has no length, as the named devices have none.
  if (!isDiskFile(handleOf(fd_))) console::runtimeErrorStop(kErrorDeviceIsInput, position);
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
  return got == 1 ? byte : -1;  // at or beyond the end: none
}

int IncludeFile::openPrinter(Device printer, int position) {
  std::wstring device = L"\\\\.\\LPT" + std::to_wstring(unitNumber(printer));
  HANDLE opened = CreateFileW(device.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) console::runtimeErrorStop(kErrorPrinterTimeOut, position);
  return adopt(opened, position);
}

int IncludeFile::createDisk(std::string_view name, const InputFile& input, int position) {
  // Opened without emptying it first: nothing is emptied until the open file is known to be
  // neither the input itself nor read-only.
  // A device the system knows by name is used as it is: there is nothing to compare or empty.
  std::wstring path = systemName(name);
  HANDLE opened = openHandle(path, GENERIC_WRITE, OPEN_ALWAYS);
  if (opened == INVALID_HANDLE_VALUE) {
    noteUnopenedFile(path);
    stopWithLastError(position);
  }
  int fd = adopt(opened, position);
  if (!isDiskFile(opened)) return fd;
  BY_HANDLE_FILE_INFORMATION target = informationOf(opened, position);
  HANDLE source = input.fd_ >= 0 ? handleOf(input.fd_) : INVALID_HANDLE_VALUE;
  if (source != INVALID_HANDLE_VALUE && isDiskFile(source) &&
      sameFile(target, informationOf(source, position))) {
    console::runtimeErrorStop(kErrorSameFile, position);
  }
  refuseReadOnly(target, position);
  lockForWriting(opened, position);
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

// The error number of the close that has just failed: the system's code of it.
int closeFailure() { return systemErrorNumber(static_cast<DWORD>(_doserrno)); }

}  // namespace inlconv
