// The program's own files known by name, before they are opened: from the moment the dialogue
// settles a name, the console keeps its text out of the file it names, so that a run that
// stops before its openings (a read-only input, a missing folder, the end of the keys) leaves
// no console text in the input or the include file (`inlconv six.com > six.INC`, `>>
// six.com`). A start-up that fails for memory comes before the dialogue, and before anything
// can be allocated: its test works the command tail's names out in fixed buffers. own_names.cc
// holds what every platform shares; the look at the file is the platform's: own_names-posix.cc,
// and files-win32.cc on Windows.
#pragma once

#include <string_view>

#include "console/open_files.h"

namespace inlconv {

/// Tells the console that `name`, as the dialogue settled it, names the input or the include
/// file: the disk file its opening will open, when the console's text is held for a file.
void claimFileName(std::string_view name);

/// The platform's: looks at the disk file that `name` (its used part) opens, if it exists, and
/// tells the console of it (console::programFileNamed); one that exists but cannot be looked
/// at is told as unseen (console::programFileUnseen). Makes nothing and changes nothing.
void claimDiskFile(std::string_view name);

/// inlconv's test for a start-up that fails for memory (console::OwnOutputTest): whether
/// standard output is the input or the include file that the command tail in `argv` names,
/// each name completed as the dialogue completes it and matched as its opening matches it;
/// kCannotTell when a look fails. An empty tail names no file. Allocates nothing.
console::Answer outputIsNamedFile(int argc, char** argv);

/// The platform's: whether the disk file that `name` (its used part) opens is the one standard
/// output is open on: kNo when there is no such file yet, kCannotTell when it cannot be looked
/// at. Makes nothing, changes nothing and allocates nothing.
console::Answer diskFileIsOutput(std::string_view name);

}  // namespace inlconv
