// File names as DOS resolves them, for the same-file guard on a DOS that cannot tell (DOS 2
// has no function for it).
#pragma once

#include <string>
#include <string_view>

namespace inlconv {

/// The drive (0 for A:) that `name` names with its "X:" prefix, or `currentDrive` without one.
int driveOfName(std::string_view name, int currentDrive);

/// The full name that DOS makes of `name` (in capitals, its drive prefix, if any, being
/// `drive`) when `currentDirectory` is that drive's current directory as DOS reports it (no
/// drive, no leading backslash): "X:\" and the directories from the root, "\" and "/" both
/// separators, "." and ".." taken away, each part cut to 8 characters and its type to 3.
std::string fullDosName(std::string_view name, int drive, std::string_view currentDirectory);

}  // namespace inlconv
