// The include-file format: an empty first line, then "$INLINE " lines of up to five "&H"
// items separated by commas, every line ended by 13 10. The whole conversion, opening and
// closing the files around this loop, is writeIncludeFile in conversion.h.
#pragma once

#include <cstdint>
#include <string>

#include "inlconv/positions.h"
#include "inlconv/texts.h"

namespace inlconv {

/// The hexadecimal digits of `value` (-32768 to 65535, negatives as 16-bit two's complement),
/// capitals, without leading zeros; any other value stops with error 6 at `position`.
std::string hexText(std::int32_t value, int position);

/// Writes the items of `byteCount` input bytes, read one by one from `input`, to `include`.
/// Each item is handed over on its own. With `byteCount` 0 the read of byte 0 fails (63).
/// Input offers readInputByte(k, position); Include offers writeItem(text, position) and
/// writeLineEnd(position).
template <typename Input, typename Include>
void writeIncludeItems(std::int16_t byteCount, Input& input, Include& include) {
  // A group is five bytes; its first byte starts a new line, and the line end that closes the
  // line before is written just ahead of it, which is why the file begins with an empty line.
  for (int byteIndex = 1; byteIndex <= byteCount - 1; ++byteIndex) {
    int byteValue = input.readInputByte(byteIndex, position::kLoopRead);
    if ((byteIndex - 1) % 5 == 0) {
      // Adds nothing to a file, but it is the step at which a KYBD: include file fails.
      include.writeItem("", position::kLoopEmptyItem);
      include.writeLineEnd(position::kLoopLineEnd);
      include.writeItem(text::kInline, position::kLoopInline);
    }
    include.writeItem(text::kHexPrefix, position::kLoopPrefix);
    include.writeItem(hexText(byteValue, position::kLoopHexText), position::kLoopHexItem);
    if ((byteIndex - 1) % 5 != 4) include.writeItem(text::kComma, position::kLoopComma);
  }
  int byteValue = input.readInputByte(byteCount, position::kLastRead);
  if ((byteCount - 1) % 5 == 0) {
    include.writeLineEnd(position::kLastLineEnd);
    include.writeItem(text::kInline, position::kLastInline);
  }
  include.writeItem(text::kHexPrefix, position::kLastPrefix);
  include.writeItem(hexText(byteValue, position::kLastHexText), position::kLastHexItem);
  include.writeLineEnd(position::kFinalLineEnd);
}

}  // namespace inlconv
