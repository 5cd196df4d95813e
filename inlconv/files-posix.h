// The parts of the POSIX file layer that its tests look at: errno through the two tables, and
// names matched regardless of letter case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace inlconv {

/// The run-time error number for a failed file operation's errno. `directoryExists` tells a
/// missing file (53) from a missing directory (76) when errno is ENOENT.
int fileErrorNumber(int errnoValue, bool directoryExists);

/// The path of the existing file or directory that `name` means: each component matched
/// exactly first and otherwise regardless of the case of the letters a to z (the first match
/// in byte order); a component that matches nothing stays as given. `failure` is the errno of
/// a folder that could not be read (0 when none), and the name is then unknown.
std::string resolveName(std::string_view name, int& failure);

/// Room for a path that resolveInto makes: a name's used part (255 characters) and its end.
inline constexpr std::size_t kResolvedRoom = 257;

/// resolveName without allocating, for a start-up without memory too: the path into `path`
/// (NUL-ended); 0, or the errno of a folder that could not be read, or ENAMETOOLONG for a name
/// that `path` cannot hold, and the name is then unknown.
int resolveInto(std::string_view name, char (&path)[kResolvedRoom]);

}  // namespace inlconv
