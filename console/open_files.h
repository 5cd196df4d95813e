// The platform's operations on the files of a run (open_files-posix.cc, open_files-win32.cc):
// closing one, and what the platform tells of the file a descriptor is open on. The registry
// of the files that the end routines close is the run-time's (runtime.h).
#pragma once

namespace console {

/// The platform's: closes a file of the run; 0, or -1 when the system reports a failure.
int closeFile(int fd);

/// The platform's: whether `fd` is open on a regular file.
bool isRegularFile(int fd);

/// The platform's: whether the descriptors `first` and `second` are open on the same file.
bool isSameFile(int first, int second);

}  // namespace console
