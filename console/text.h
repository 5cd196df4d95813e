// Text values and the number text form, shared by both programs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>

namespace console {

/// The longest text value the run-time holds, in bytes.
inline constexpr std::size_t kMaxTextLength = 32767;

/// Run-time error numbers raised by the shared operations.
inline constexpr int kErrorOverflow = 6;        ///< a value does not fit its 16-bit integer
inline constexpr int kErrorOutOfTextRoom = 14;  ///< no storage left for a new text value
inline constexpr int kErrorTextTooLong = 15;    ///< a joined text would exceed 32767 bytes

/// The number text form: a sign position ("-" or a blank), then the digits without leading zeros.
std::string numberText(std::int32_t value);

/// The run-time error stop (see runtime.h), which the text operations end in.
[[noreturn]] void runtimeErrorStop(int errorNumber, int position);

/// Runs `make`, which builds a text value; stops with error 14 at `position` when storage runs out.
template <typename Make>
std::string makeText(int position, Make make) {
  try {
    return make();
  } catch (const std::bad_alloc&) {
    runtimeErrorStop(kErrorOutOfTextRoom, position);
  }
}

/// `first` followed by `second`; error 15 when longer than 32767 bytes, 14 when out of storage.
std::string joinText(std::string_view first, std::string_view second, int position);

/// The first `count` bytes of `text` (all of it when shorter); error 14 when out of storage.
std::string leftText(std::string_view text, std::size_t count, int position);

/// `text` from its `start`th byte (counted from 1) to its end; error 14 when out of storage.
std::string midText(std::string_view text, std::size_t start, int position);

/// Position (counted from 1) of the first occurrence of `part` in `text`; 0 when absent.
std::size_t findText(std::string_view text, std::string_view part);

}  // namespace console
