// The run-time error numbers that the shared operations raise, and the run-time error stop
// that every failure of both programs ends in. The file system's numbers come from the two
// tables of file_errors.h.
#pragma once

namespace console {

/// A value does not fit the 16-bit integer that it is stored into.
inline constexpr int kErrorOverflow = 6;
/// No storage is left for a new text value.
inline constexpr int kErrorOutOfTextRoom = 14;
/// A joined text would be longer than 32767 bytes.
inline constexpr int kErrorTextTooLong = 15;

/// The single failure path: gives the keyboard back, shows "Error", the error number,
/// " at pgm-ctr:" and the position on the console, and ends as `endProgram` does.
[[noreturn]] void runtimeErrorStop(int errorNumber, int position);

}  // namespace console
