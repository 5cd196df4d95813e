// The files of a run that the end routines close: a small registry in the run-time state
// (runtime.cc), the platform's close, and what the platform tells of the file a descriptor is
// open on (open_files-posix.cc, open_files-win32.cc).
#pragma once

namespace console {

/// Records an open file descriptor that the end routines close.
void registerOpenFile(int fd);
/// Closes a recorded file now; returns what the platform's close returned (0 or -1 with the
/// system's error).
int closeOpenFile(int fd);
/// Closes every recorded file; a failure while closing is ignored (the end routines).
void closeEveryOpenFile();

/// The platform's: closes a file of the run; 0, or -1 when the system reports a failure.
int closeFile(int fd);

/// The platform's: whether `fd` is open on a regular file.
bool isRegularFile(int fd);

/// The platform's: whether the descriptors `first` and `second` are open on the same file.
bool isSameFile(int first, int second);

}  // namespace console
