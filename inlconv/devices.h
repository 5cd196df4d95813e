// What opening makes of a file name: the part of it that is used, the device it may name, and
// comparing names regardless of letter case.
#pragma once

#include <string>
#include <string_view>

namespace inlconv {

/// The part of `name` that opening a file uses: its first 255 characters, the most that the
/// system's file functions ever took; the rest is dropped before anything looks at the name.
std::string_view usedPart(std::string_view name);

/// What a name stands for: a disk file, or the device its first five characters name (the
/// rows of devices.def, in their order).
enum class Device {
  kDisk,
#define DEVICE(name, text) k##name,
#include "inlconv/devices.def"
};

/// The device that `name` begins with (a row of devices.def: "SCRN:", "NULL:", "KYBD:",
/// "LPT1:" to "LPT3:", "COM1:", "COM2:", letter case aside), or kDisk.
Device deviceOf(std::string_view name);

/// Whether `device` is one of the printers.
bool isPrinter(Device device);

/// Whether `device` is one of the serial ports.
bool isSerialPort(Device device);

/// Printer 1, 2 or 3 for the printers, serial port 1 or 2 for the ports, otherwise 0.
int unitNumber(Device device);

/// `name` with the letters a to z turned into their capitals, as opening uses a name.
std::string inCapitals(std::string_view name);

/// Whether `a` and `b` are the same name when the letters a to z count as their capitals.
bool equalIgnoringCase(std::string_view a, std::string_view b);

}  // namespace inlconv
