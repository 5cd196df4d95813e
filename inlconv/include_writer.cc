/*
 * Builds the hexadecimal text of a number from the highest of its four digits down.
 */
#include "inlconv/include_writer.h"

#include "console/runtime.h"
#include "console/text.h"

namespace inlconv {

std::string hexText(std::int32_t value, int position) {
  if (value < -32768 || value > 65535) console::runtimeErrorStop(console::kErrorOverflow, position);
  // The mask turns -1 into 65535, which comes out as FFFF.
  unsigned word = static_cast<unsigned>(value) & 0xFFFFu;
  return console::makeText(position, [word] {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string digits;
    for (int shift = 12; shift >= 0; shift -= 4) {
      unsigned digit = (word >> shift) & 0xFu;
      // The test for shift 0 makes the value 0 come out as "0" and not as an empty text.
      if (digit != 0 || !digits.empty() || shift == 0) digits += kDigits[digit];
    }
    return digits;
  });
}

}  // namespace inlconv
