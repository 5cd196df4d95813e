#include "console/file_errors.h"

#include <algorithm>
#include <iterator>

namespace console {
namespace {

struct TableRow {
  int code;
  int error;
};

// A fault that the device reports during a file operation.
constexpr TableRow kDeviceFaultErrors[] = {
    {0, 70},   // disk is write-protected
    {1, 57},   // unknown unit
    {2, 71},   // drive not ready
    {4, 72},   // data error
    {6, 72},   // seek error
    {7, 72},   // unknown medium
    {8, 72},   // sector not found
    {9, 27},   // printer out of paper
    {10, 72},  // write fault
    {11, 72},  // read fault
    {12, 57},  // general failure
};
constexpr int kOtherDeviceFault = 51;

// The error code of a failed file operation.
constexpr TableRow kOperationErrors[] = {
    {2, 53},   // file not found
    {3, 76},   // path not found
    {4, 67},   // too many open files
    {5, 75},   // access denied
    {8, 7},    // not enough memory
    {15, 53},  // invalid drive
    {16, 75},  // attempt to remove the current directory
    {17, 74},  // not the same device
    {18, 53},  // no more files
};
constexpr int kOtherOperationError = 51;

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
