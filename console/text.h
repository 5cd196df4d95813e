// Text values and the number text form, shared by both programs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/errors.h"

namespace console {

/// The longest text value the run-time holds, in bytes.
inline constexpr std::size_t kMaxTextLength = 32767;

/// The number text form: a sign position ("-" or a blank), then the digits without leading zeros.
std::string numberText(std::int32_t value);

/// Marks, for as long as it lives, that the step at `position` is making a text value: should
/// the storage for texts run out meanwhile, the run stops with error 14 at that position.
/// Kept in the run-time state (runtime.cc), as the stop comes from the allocator itself.
class TextStep {
 public:
  /// Marks the step at `position` as under way.
  explicit TextStep(int position);
  /// Marks the step that was under way before it again.
  ~TextStep();
  TextStep(const TextStep&) = delete;
  TextStep& operator=(const TextStep&) = delete;

 private:
  int previous_;
};

/// Runs `make`, which builds a text value; stops with error 14 at `position` when storage runs out.
template <typename Make>
std::string makeText(int position, Make make) {
  TextStep step(position);
  return make();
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
