/*
 * Compares the bitwise division with the built-in / and %, on fixed rows at the extremes and on
 * seeded random pairs. Division by zero, undefined for those operators, is compared with constants
 * instead.
 */
#include "console/dos/division.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

namespace dos {
namespace {

TEST(Division, UnsignedAgreesWithTheProcessor) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  std::mt19937_64 random(15);
  const std::uint64_t cases[][2] = {{0, 1},          {1, 1},      {kMax, 1},          {kMax, kMax},
                                    {kMax, 10},      {32768, 10}, {1234567890123, 7}, {5, 9},
                                    {kMax - 1, kMax}};
  for (auto [dividend, divisor] : cases) {
    std::uint64_t remainder = 0;
    EXPECT_EQ(divideUnsigned(dividend, divisor, &remainder), dividend / divisor);
    EXPECT_EQ(remainder, dividend % divisor);
  }
  for (int i = 0; i < 2000; ++i) {
    // The random shift of 0 to 63 varies the magnitude of the operands; unshifted values would
    // nearly all be huge and give tiny quotients.
    std::uint64_t dividend = random() >> (random() % 64);
    // Setting the low bit keeps the divisor from being 0, where / would be undefined.
    std::uint64_t divisor = (random() >> (random() % 64)) | 1;
    std::uint64_t remainder = 0;
    ASSERT_EQ(divideUnsigned(dividend, divisor, &remainder), dividend / divisor);
    ASSERT_EQ(remainder, dividend % divisor);
  }
  EXPECT_EQ(divideUnsigned(10, 3, nullptr), 3u);
}

TEST(Division, SignedRoundsTowardsZeroWithTheDividendsSign) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // No row divides kMin by -1: the quotient 2^63 does not fit the type, so the built-in / would be
  // undefined there.
  const std::int64_t cases[][2] = {{7, 2},       {-7, 2},
                                   {7, -2},      {-7, -2},
                                   {0, -5},      {kMin, 1},
                                   {kMin, 10},   {-32768, 10},
                                   {kMin, kMin}, {std::numeric_limits<std::int64_t>::max(), -3}};
  for (auto [dividend, divisor] : cases) {
    std::int64_t remainder = 0;
    EXPECT_EQ(divideSigned(dividend, divisor, &remainder), dividend / divisor);
    EXPECT_EQ(remainder, dividend % divisor);
  }
}

TEST(Division, ByZeroGivesTheLargestQuotientAndTheDividend) {
  std::uint64_t remainder = 0;
  EXPECT_EQ(divideUnsigned(42, 0, &remainder), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(remainder, 42u);
}

}  // namespace
}  // namespace dos
