// Closing a file on Windows (a descriptor of the C run-time), and telling what a descriptor
// is open on.
#include <io.h>
#include <windows.h>

#include <cstring>

#include "console/console-win32.h"
#include "console/open_files.h"

namespace console {
namespace {

// A disk file's identity: the volume and the file's number on it.
struct FileIdentity {
  ULONGLONG volume = 0;
  unsigned char id[16] = {};
};

// The type of the file on `handle`; FILE_TYPE_UNKNOWN with an error when the system cannot
// tell it.
DWORD typeOf(HANDLE handle) {
  if (handle == INVALID_HANDLE_VALUE) return FILE_TYPE_UNKNOWN;
  SetLastError(NO_ERROR);
  return GetFileType(handle);
}

// Whether the system could not tell the type that typeOf has just given.
bool typeUnknown(HANDLE handle, DWORD type) {
  return type == FILE_TYPE_UNKNOWN &&
         (handle == INVALID_HANDLE_VALUE || GetLastError() != NO_ERROR);
}

// The identity of the disk file on `fd`: kNo when it is none, kCannotTell when the system
// cannot tell. The file-ID query comes first: it also answers for a handle with write access
// alone, as a redirection by the shell may be.
Answer identityOf(int fd, FileIdentity& identity) {
  HANDLE handle = handleOf(fd);
  DWORD type = typeOf(handle);
  if (typeUnknown(handle, type)) return Answer::kCannotTell;
  if (type != FILE_TYPE_DISK) return Answer::kNo;
  FILE_ID_INFO byId;
  if (GetFileInformationByHandleEx(handle, FileIdInfo, &byId, sizeof byId)) {
    identity.volume = byId.VolumeSerialNumber;
    std::memcpy(identity.id, byId.FileId.Identifier, sizeof identity.id);
    return Answer::kYes;
  }
  BY_HANDLE_FILE_INFORMATION info;  // systems before the file-ID query
  if (!GetFileInformationByHandle(handle, &info)) return Answer::kCannotTell;
  identity.volume = info.dwVolumeSerialNumber;
  std::memcpy(identity.id, &info.nFileIndexLow, sizeof info.nFileIndexLow);
  std::memcpy(identity.id + 4, &info.nFileIndexHigh, sizeof info.nFileIndexHigh);
  return Answer::kYes;
}

}  // namespace

int closeFile(int fd) { return _close(fd); }

Answer isRegularFile(int fd) {
  HANDLE handle = handleOf(fd);
  DWORD type = typeOf(handle);
  if (typeUnknown(handle, type)) return Answer::kCannotTell;
  return type == FILE_TYPE_DISK ? Answer::kYes : Answer::kNo;
}

Answer isSameFile(int first, int second) {
  FileIdentity one, other;
  Answer firstKnown = identityOf(first, one);
  Answer secondKnown = identityOf(second, other);
  if (firstKnown == Answer::kCannotTell || secondKnown == Answer::kCannotTell) {
    return Answer::kCannotTell;
  }
  if (firstKnown == Answer::kNo || secondKnown == Answer::kNo) return Answer::kNo;
  if (std::memcmp(one.id, other.id, sizeof one.id) != 0) return Answer::kNo;
  // A volume of 0 is one the system could not name (wine's for a redirected descriptor):
  // the file's number alone decides then, and at worst console text is dropped.
  bool sameVolume = one.volume == other.volume || one.volume == 0 || other.volume == 0;
  return sameVolume ? Answer::kYes : Answer::kNo;
}

}  // namespace console
