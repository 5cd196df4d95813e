// The part of the Windows file layer that its tests look at: the system's error codes through
// the two tables, and the long-path form of a full path.
#pragma once

#include <string>

namespace inlconv {

/// The run-time error number for a system error code: 19 to 31 are the device faults 0 to
/// 12 (the device-fault table), every other code goes to the operation table.
int systemErrorNumber(unsigned long code);

/// The form of the full path `full` (as GetFullPathNameW gives it) that the wide file calls
/// take beyond 260 characters: "\\?\" before a drive's path, "\\?\UNC\" in place of the
/// "\\" of a network path; a path already in the system's own namespaces stays as it is.
std::wstring longPathName(const std::wstring& full);

}  // namespace inlconv
