/*
 * Builds text values and number texts; the functions that take a position allocate inside
 * makeText, so that a storage failure is reported there.
 */
#include "console/text.h"

#include "console/runtime.h"

namespace console {

std::string numberText(std::int32_t value) {
  // Work on the magnitude as 64 bits so that the lowest value has its digits like any other.
  std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
  std::string digits;
  do {
    // Digits arrive lowest first, so each goes in front: 386 grows as "6", "86", "386"; 0 still
    // passes once and gives "0".
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  return (value < 0 ? "-" : " ") + digits;
}

std::string joinText(std::string_view first, std::string_view second, int position) {
  if (first.size() + second.size() > kMaxTextLength) runtimeErrorStop(kErrorTextTooLong, position);
  return makeText(position, [&] {
    std::string joined;
    joined.reserve(first.size() + second.size());
    joined.append(first).append(second);
    return joined;
  });
}

std::string leftText(std::string_view text, std::size_t count, int position) {
  return makeText(position, [&] { return std::string(text.substr(0, count)); });
}

std::string midText(std::string_view text, std::size_t start, int position) {
  return makeText(position, [&] {
    // The test keeps substr from throwing: a start of 0 would wrap round to a huge offset, and 4
    // in "AB" lies past the end.
    return start == 0 || start > text.size() ? std::string() : std::string(text.substr(start - 1));
  });
}

std::size_t findText(std::string_view text, std::string_view part) {
  std::size_t found = text.find(part);
  return found == std::string_view::npos ? 0 : found + 1;
}

}  // namespace console
