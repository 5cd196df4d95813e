// The run-time error numbers that inlconv's own steps raise; the shared ones are in
// console/errors.h, the file system's come from the tables of console/file_errors.h.
#pragma once

namespace inlconv {

inline constexpr int kErrorDeviceIsInput = 5;     ///< the input is a device
inline constexpr int kErrorPrinterTimeOut = 24;   ///< the printer cannot be had or does not answer
inline constexpr int kErrorKeyboardWritten = 54;  ///< the include file is the keyboard
inline constexpr int kErrorSameFile = 55;         ///< the include file is the input itself
inline constexpr int kErrorDiskFull = 61;         ///< fewer bytes taken than given
inline constexpr int kErrorInputEnded = 62;       ///< the keys, or the input file, ended early
inline constexpr int kErrorNoByteZero = 63;       ///< byte 0 of an empty input
inline constexpr int kErrorSerialSettings = 64;   ///< a serial port refuses the settings
inline constexpr int kErrorNoSerialPort = 68;     ///< no such serial port

}  // namespace inlconv
