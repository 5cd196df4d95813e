// How the DOS file layer numbers its failures: DOS's error codes and the device faults that
// the device-fault handler records, the printer's BIOS status, and the serial ports that the
// BIOS knows. Plain mappings, tested on every build.
#pragma once

#include <cstdint>

namespace inlconv {

/// The run-time error number of a failed DOS file function: a device fault recorded during it
/// (`deviceFault` 0 or more) decides through the first table, whatever the function
/// returned; otherwise its error code `dosCode` through the second.
int dosFileError(int deviceFault, std::uint16_t dosCode);

/// The run-time error number for the BIOS printer status `status` after a byte was handed to
/// it: 27 when it is out of paper, else 57 for an input/output error, else 24 for a time-out;
/// 0 when the printer took the byte.
int printerStatusError(std::uint8_t status);

/// The run-time error number for opening a serial port whose address in the BIOS data area is
/// `portAddress`: 68 when the machine has no such port (address 0), else 64 (its settings,
/// which always hold a ".", are refused).
int serialPortError(std::uint16_t portAddress);

}  // namespace inlconv
