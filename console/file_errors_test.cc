#include "console/file_errors.h"

#include <gtest/gtest.h>

#include <map>

namespace console {
namespace {

// Every code from 0 to beyond the last row: a row's code gives its error, any other code the
// table's "every other code".
void expectTable(int (*lookUp)(int), const std::map<int, int>& rows, int other) {
  for (int code = 0; code <= rows.rbegin()->first + 2; ++code) {
    auto row = rows.find(code);
    EXPECT_EQ(lookUp(code), row == rows.end() ? other : row->second) << code;
  }
  EXPECT_EQ(lookUp(-1), other);
  EXPECT_EQ(lookUp(255), other);
}

TEST(FileErrors, DeviceFaultTable) {
  const std::map<int, int> rows = {
#define DEVICE_FAULT(name, code, error) {code, error},
#include "console/file_errors.def"
  };
#define OTHER_DEVICE_FAULT(error) const int other = error;
#include "console/file_errors.def"
  expectTable(deviceFaultError, rows, other);
}

TEST(FileErrors, OperationCodeTable) {
  const std::map<int, int> rows = {
#define OPERATION_ERROR(name, code, error) {code, error},
#include "console/file_errors.def"
  };
#define OTHER_OPERATION_ERROR(error) const int other = error;
#include "console/file_errors.def"
  expectTable(operationError, rows, other);
}

}  // namespace
}  // namespace console
