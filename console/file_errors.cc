#include "console/file_errors.h"

namespace console {

int deviceFaultError(int faultCode) {
  switch (faultCode) {
    case 0: return 70;  // disk is write-protected
    case 1: return 57;  // unknown unit
    case 2: return 71;  // drive not ready
    case 4:
    case 6:
    case 7:
    case 8:
    case 10:
    case 11: return 72;  // data, seek, medium, sector, write, read
    case 9: return 27;   // printer out of paper
    case 12: return 57;  // general failure
    default: return 51;
  }
}

int operationError(int code) {
  switch (code) {
    case 2: return 53;   // file not found
    case 3: return 76;   // path not found
    case 4: return 67;   // too many open files
    case 5: return 75;   // access denied
    case 8: return 7;    // not enough memory
    case 15: return 53;  // invalid drive
    case 16: return 75;  // attempt to remove the current directory
    case 17: return 74;  // not the same device
    case 18: return 53;  // no more files
    default: return 51;
  }
}

}  // namespace console
