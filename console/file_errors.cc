#include "console/file_errors.h"

#include <algorithm>
#include <iterator>

namespace console {
namespace {

struct TableRow {
  int code;
  int error;
};

// A fault that the device reports during a file operation, and the error code of a failed
// file operation (the rows of file_errors.def), each with the error of every other code.
constexpr TableRow kDeviceFaultErrors[] = {
#define DEVICE_FAULT(name, code, error) {code, error},
#include "console/file_errors.def"
};
constexpr TableRow kOperationErrors[] = {
#define OPERATION_ERROR(name, code, error) {code, error},
#include "console/file_errors.def"
};
#define OTHER_DEVICE_FAULT(error) constexpr int kOtherDeviceFault = error;
#define OTHER_OPERATION_ERROR(error) constexpr int kOtherOperationError = error;
#include "console/file_errors.def"

template <std::size_t N>
int lookUp(const TableRow (&table)[N], int code, int otherwise) {
  const TableRow* row = std::find_if(std::begin(table), std::end(table),
                                     [code](TableRow r) { return r.code == code; });
  return row == std::end(table) ? otherwise : row->error;
}

}  // namespace

int deviceFaultError(int faultCode) {
  return lookUp(kDeviceFaultErrors, faultCode, kOtherDeviceFault);
}

int operationError(int code) { return lookUp(kOperationErrors, code, kOtherOperationError); }

}  // namespace console
