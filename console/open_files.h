// The files of a run that the end routines close: a small registry in the run-time state
// (runtime.cc), the platform's close, and what the platform tells of the file a descriptor is
// open on (open_files-posix.cc, open_files-win32.cc). The console hears of every file of the
// program's own, as soon as its name is settled and again when it is opened, so that its text
// never lands in one.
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

/// What a look at a file can tell: yes, no, or nothing, when the system's status call fails.
/// The console's guards take "cannot tell" as the answer that keeps its text out of a file.
enum class Answer { kNo, kYes, kCannotTell };

/// The platform's: whether `fd` is open on a regular file.
Answer isRegularFile(int fd);

/// The platform's: whether the descriptors `first` and `second` are open on the same file.
Answer isSameFile(int first, int second);

/// Whether the console's text is held back for a regular file, which may turn out to be one of
/// the program's own files: only then do the files need to be looked at before they are opened.
bool consoleHoldsText();
/// Tells the console of a file of the program's own that is not open yet (the dialogue has
/// settled its name): `fd` is a descriptor open on it only to look at it, which the caller
/// closes. A display whose output is that very file shows nothing from then on.
void programFileNamed(int fd);
/// Tells the console of a file of the program's own that cannot be looked at (a folder on the
/// way cannot be read, a status call fails): the console cannot tell it from its own output
/// and shows nothing from then on.
void programFileUnseen();

}  // namespace console
