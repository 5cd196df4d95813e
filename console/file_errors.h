// The two fixed tables that turn file-system failures into run-time error numbers: the rows of
// file_errors.def, which the DOS program's tables come from too.
#pragma once

namespace console {

/// kFaultName: the device-fault code Name of file_errors.def's first table.
#define DEVICE_FAULT(name, code, error) inline constexpr int kFault##name = code;
/// kCodeName: the operation error code Name of file_errors.def's second table.
#define OPERATION_ERROR(name, code, error) inline constexpr int kCode##name = code;
#include "console/file_errors.def"

/// The error number for a fault that the device itself reports (decides over the operation's code).
int deviceFaultError(int faultCode);

/// The error number for a failed file operation's error code, when no device fault came with it.
int operationError(int code);

}  // namespace console
