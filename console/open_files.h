// The platform's operations on the files of a run (open_files-posix.cc, open_files-win32.cc):
// closing one, and what the platform tells of the file a descriptor is open on. The registry
// of the files that the end routines close is the run-time's (runtime.h). The console hears
// of every file of the program's own, as soon as its name is settled and again when it is
// opened, so that its text never lands in one.
#pragma once

namespace console {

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
