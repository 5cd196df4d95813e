// The run-time error numbers that the shared operations raise (the run-time error stop that
// every failure ends in is runtime.h's). The file system's numbers come from the two tables of
// file_errors.h.
#pragma once

namespace console {

/// A value does not fit the 16-bit integer that it is stored into.
inline constexpr int kErrorOverflow = 6;
/// No storage is left for a new text value.
inline constexpr int kErrorOutOfTextRoom = 14;
/// A joined text would be longer than 32767 bytes.
inline constexpr int kErrorTextTooLong = 15;

}  // namespace console
