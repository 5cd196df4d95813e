// 64-bit division for a 32-bit processor without a library: what g++ calls for the 64-bit
// integers of the C++ code (the input's length, the number text form) on the DOS build.
#pragma once

#include <cstdint>

namespace dos {

/// `dividend` / `divisor`, the remainder into `remainder` when it is not null. A divisor of 0
/// gives the largest quotient and the dividend as remainder.
std::uint64_t divideUnsigned(std::uint64_t dividend, std::uint64_t divisor,
                             std::uint64_t* remainder);

/// `dividend` / `divisor` rounded towards zero, as C++ divides; the remainder, which has the
/// dividend's sign, into `remainder` when it is not null.
std::int64_t divideSigned(std::int64_t dividend, std::int64_t divisor, std::int64_t* remainder);

}  // namespace dos
