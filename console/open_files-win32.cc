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

// The identity of the disk file on `fd`; false when it is none or the system cannot tell.
// The file-ID query comes first: it also answers for a handle with write access alone, as
// a redirection by the shell may be.
bool identityOf(int fd, FileIdentity& identity) {
  HANDLE handle = handleOf(fd);
  if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK) return false;
  FILE_ID_INFO byId;
  if (GetFileInformationByHandleEx(handle, FileIdInfo, &byId, sizeof byId)) {
    identity.volume = byId.VolumeSerialNumber;
    std::memcpy(identity.id, byId.FileId.Identifier, sizeof identity.id);
    return true;
  }
  BY_HANDLE_FILE_INFORMATION info;  // systems before the file-ID query
  if (!GetFileInformationByHandle(handle, &info)) return false;
  identity.volume = info.dwVolumeSerialNumber;
  std::memcpy(identity.id, &info.nFileIndexLow, sizeof info.nFileIndexLow);
  std::memcpy(identity.id + 4, &info.nFileIndexHigh, sizeof info.nFileIndexHigh);
  return true;
}

}  // namespace

int closeFile(int fd) { return _close(fd); }

bool isRegularFile(int fd) {
  HANDLE handle = handleOf(fd);
  return handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_DISK;
}

bool isSameFile(int first, int second) {
  FileIdentity one, other;
  if (!identityOf(first, one) || !identityOf(second, other)) return false;
  if (std::memcmp(one.id, other.id, sizeof one.id) != 0) return false;
  // A volume of 0 is one the system could not name (wine's for a redirected descriptor):
  // the file's number alone decides then, and at worst console text is dropped.
  return one.volume == other.volume || one.volume == 0 || other.volume == 0;
}

}  // namespace console
