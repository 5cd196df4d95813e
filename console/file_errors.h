// The two fixed tables that turn file-system failures into run-time error numbers.
#pragma once

namespace console {

/// Device-fault codes the tables know by name.
inline constexpr int kFaultWriteProtected = 0;
inline constexpr int kFaultNotReady = 2;
inline constexpr int kFaultOutOfPaper = 9;
inline constexpr int kFaultGeneralFailure = 12;

/// Operation error codes the tables know by name.
inline constexpr int kCodeFileNotFound = 2;
inline constexpr int kCodePathNotFound = 3;
inline constexpr int kCodeTooManyOpenFiles = 4;
inline constexpr int kCodeAccessDenied = 5;
inline constexpr int kCodeNotEnoughMemory = 8;
inline constexpr int kCodeNotSameDevice = 17;

/// The error number for a fault that the device itself reports (decides over the operation's code).
int deviceFaultError(int faultCode);

/// The error number for a failed file operation's error code, when no device fault came with it.
int operationError(int code);

}  // namespace console
