/*
 * Runs each mapping function over pairs of an input code and the expected error number, streaming
 * the input so that a failing row names itself.
 */
#include "console/file_errors.h"

#include <gtest/gtest.h>

namespace console {
namespace {

TEST(FileErrors, DeviceFaultTable) {
  const std::pair<int, int> cases[] = {{0, 70},  {1, 57}, {2, 71},  {4, 72},  {6, 72},
                                       {7, 72},  {8, 72}, {10, 72}, {11, 72}, {9, 27},
                                       {12, 57}, {3, 51}, {5, 51},  {13, 51}};
  for (const auto& [fault, error] : cases) EXPECT_EQ(deviceFaultError(fault), error) << fault;
}

TEST(FileErrors, OperationCodeTable) {
  // The rows giving 51 cover codes between and beyond the mapped ones: 6 lies after 5, 19 after
  // 18.
  const std::pair<int, int> cases[] = {{2, 53},  {3, 76},  {4, 67},  {5, 75},  {8, 7},
                                       {15, 53}, {16, 75}, {17, 74}, {18, 53}, {0, 51},
                                       {1, 51},  {6, 51},  {19, 51}, {32, 51}};
  for (const auto& [code, error] : cases) EXPECT_EQ(operationError(code), error) << code;
}

}  // namespace
}  // namespace console
