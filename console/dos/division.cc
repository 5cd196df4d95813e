#include "console/dos/division.h"

namespace dos {

std::uint64_t divideUnsigned(std::uint64_t dividend, std::uint64_t divisor,
                             std::uint64_t* remainder) {
  std::uint64_t quotient = 0;
  std::uint64_t rest = 0;
  if (divisor == 0) {
    quotient = ~std::uint64_t{0};
    rest = dividend;
  } else {
    // Long division, one bit at a time: only shifts, compares and subtractions, which the
    // processor does on 64 bits without any helper.
    for (int bit = 63; bit >= 0; --bit) {
      rest = (rest << 1) | ((dividend >> bit) & 1);
      if (rest >= divisor) {
        rest -= divisor;
        quotient |= std::uint64_t{1} << bit;
      }
    }
  }
  if (remainder != nullptr) *remainder = rest;
  return quotient;
}

std::int64_t divideSigned(std::int64_t dividend, std::int64_t divisor, std::int64_t* remainder) {
  // The magnitudes in unsigned arithmetic, where the lowest value has its magnitude too.
  auto magnitude = [](std::int64_t value) {
    return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                     : static_cast<std::uint64_t>(value);
  };
  std::uint64_t rest = 0;
  std::uint64_t quotient = divideUnsigned(magnitude(dividend), magnitude(divisor), &rest);
  if ((dividend < 0) != (divisor < 0)) quotient = std::uint64_t{0} - quotient;
  if (dividend < 0) rest = std::uint64_t{0} - rest;
  if (remainder != nullptr) *remainder = static_cast<std::int64_t>(rest);
  return static_cast<std::int64_t>(quotient);
}

}  // namespace dos
