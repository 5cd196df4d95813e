// The converter's files on DOS, through the DOS handle functions and nothing buffered: for
// each input byte one seek (42h) and a read of one byte (3Fh), for each item one write (40h).
// Names are used in capitals, at most 255 characters of them. DOS's error codes go through the
// operation table; a device fault that the device-fault handler recorded during the function
// goes through the device-fault table, whatever the function returned. Devices:
//   SCRN:  the console;  NULL:  accepts and drops;  KYBD:  cannot be written
//   LPT1: to LPT3:  the BIOS printers (INT 17h), one byte at a time, their status checked
//   COM1:, COM2:  never opened for use: 68 when the BIOS knows no such port, else 64
// The read-only attribute (43h) is checked by the program too, before anything is opened for
// writing, as not every DOS refuses the opening. The same-file guard compares the two names as
// DOS resolves them (60h, DOS 3 and later; on DOS 2 as the program resolves them the same way).
#include <cerrno>
#include <cstdint>
#include <string>

#include "console/dos/machine.h"
#include "console/errors.h"
#include "console/file_errors.h"
#include "console/open_files.h"
#include "console/process-dos.h"
#include "inlconv/devices.h"
#include "inlconv/faults-dos.h"
#include "inlconv/files.h"
#include "inlconv/names-dos.h"

namespace inlconv {
namespace {

constexpr std::uint8_t kDosInterrupt = 0x21;
constexpr std::uint8_t kPrinterInterrupt = 0x17;
constexpr std::uint16_t kReadOnlyAttribute = 0x01;
constexpr std::uint16_t kResolvedNameBytes = 128;
constexpr std::uint16_t kCurrentDirectoryBytes = 64;

// The BIOS data area's port addresses: the serial ports from 0, the printers from 8.
constexpr std::uint16_t kSerialPortsField = 0x00;
constexpr std::uint16_t kPrinterPortsField = 0x08;

// What the file layer keeps from the opening of the input to the creation of the include
// file: the input's name as DOS resolves it, for the same-file guard.
struct DosFilesState {
  std::string resolvedInput;
};
DosFilesState dosFiles;

std::uint16_t offsetOf(const void* data) {
  return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(data));
}

// The name as DOS gets it: the letters in capitals, at most 255 characters.
std::string dosName(std::string_view name) { return inCapitals(usedPart(name)); }

// What a DOS function gave: its registers and the device fault recorded meanwhile, if any.
struct DosResult {
  dos::Registers registers;
  int deviceFault = -1;

  bool failed() const { return deviceFault >= 0 || registers.carry(); }
  std::uint16_t code() const { return registers.ax; }
};

DosResult callDos(dos::Registers registers) {
  console::takeDeviceFault();  // only a fault of this function counts
  DosResult result;
  result.registers = registers;
  dos::callInterrupt(kDosInterrupt, &result.registers);
  result.deviceFault = console::takeDeviceFault();
  return result;
}

[[noreturn]] void stopWith(const DosResult& result, int position) {
  console::runtimeErrorStop(dosFileError(result.deviceFault, result.code()), position);
}

// A DOS function that must succeed: any failure stops at `position`.
dos::Registers requireDos(const dos::Registers& registers, int position) {
  DosResult result = callDos(registers);
  if (result.failed()) stopWith(result, position);
  return result.registers;
}

dos::Registers withName(std::uint16_t ax, const std::string& name, std::uint16_t cx = 0) {
  dos::Registers registers;
  registers.ax = ax;
  registers.cx = cx;
  registers.dx = offsetOf(name.c_str());
  return registers;
}

dos::Registers withHandle(std::uint16_t ax, int handle) {
  dos::Registers registers;
  registers.ax = ax;
  registers.bx = static_cast<std::uint16_t>(handle);
  return registers;
}

// The full name of `name` on DOS 2: its drive's current directory (function 47h) and the name.
std::string resolvedByProgram(const std::string& name, int position) {
  dos::Registers current = dos::interrupt(kDosInterrupt, 0x1900);
  int drive = driveOfName(name, current.ax & 0xff);
  char directory[kCurrentDirectoryBytes] = {};
  dos::Registers registers;
  registers.ax = 0x4700;
  registers.dx = static_cast<std::uint16_t>(drive + 1);
  registers.si = offsetOf(directory);
  DosResult result = callDos(registers);
  if (result.deviceFault >= 0) stopWith(result, position);
  if (result.failed()) return name;
  directory[kCurrentDirectoryBytes - 1] = 0;
  return fullDosName(name, drive, directory);
}

// An existing file with the read-only attribute stops with the error for access denied. A
// name that DOS does not find passes: opening or creating it reports what is wrong with it.
void refuseReadOnly(const std::string& name, int position) {
  DosResult attributes = callDos(withName(0x4300, name));
  if (attributes.deviceFault >= 0) stopWith(attributes, position);
  if (!attributes.failed() && (attributes.registers.cx & kReadOnlyAttribute) != 0) {
    console::runtimeErrorStop(console::operationError(console::kCodeAccessDenied), position);
  }
}

// The name as DOS resolves it (drive, directories from the root, capitals): by DOS itself from
// version 3 on; before it by the program, from the drive's current directory. A name that
// DOS cannot resolve stays as it is: opening or creating it fails on its own.
std::string resolvedName(const std::string& name, int position) {
  dos::Registers version = dos::interrupt(kDosInterrupt, 0x3000);
  if ((version.ax & 0xff) < 3) return resolvedByProgram(name, position);
  char resolved[kResolvedNameBytes] = {};
  dos::Registers registers;
  registers.ax = 0x6000;
  registers.si = offsetOf(name.c_str());
  registers.di = offsetOf(resolved);
  registers.es = dos::programSegment();
  DosResult result = callDos(registers);
  if (result.deviceFault >= 0) stopWith(result, position);
  if (result.failed()) return name;
  resolved[kResolvedNameBytes - 1] = 0;
  return resolved;
}

std::uint16_t biosPort(std::uint16_t field, Device device) {
  return dos::peekWord(dos::kBiosData,
                       static_cast<std::uint16_t>(field + 2 * (unitNumber(device) - 1)));
}

void closeHandle(int& fd, int position) {
  if (fd < 0) return;
  int closing = fd;
  fd = -1;
  console::takeDeviceFault();
  int closed = console::closeOpenFile(closing);
  int fault = console::takeDeviceFault();
  if (closed != 0 || fault >= 0) {
    console::runtimeErrorStop(dosFileError(fault, static_cast<std::uint16_t>(errno)), position);
  }
}

}  // namespace

void refuseSerialPort(Device port, int position) {
  console::runtimeErrorStop(serialPortError(biosPort(kSerialPortsField, port)), position);
}

int InputFile::openDisk(std::string_view name, int position) {
  std::string path = dosName(name);
  refuseReadOnly(path, position);
  DosResult opened = callDos(withName(0x3d02, path));  // for reading and writing
  if (opened.failed() && opened.deviceFault < 0 && opened.code() == console::kCodeFileNotFound) {
    // Not found: it is created empty, with no attributes, and becomes the input.
    opened = callDos(withName(0x3c00, path));
  }
  if (opened.failed()) stopWith(opened, position);
  int fd = opened.registers.ax;
  console::registerOpenFile(fd);
  dosFiles.resolvedInput = resolvedName(path, position);
  return fd;
}

std::int64_t InputFile::diskLength(int position) const {
  // The reading position is kept: taken first, and set again after the length.
  dos::Registers here = requireDos(withHandle(0x4201, fd_), position);
  dos::Registers end = requireDos(withHandle(0x4202, fd_), position);
  dos::Registers back = withHandle(0x4200, fd_);
  back.cx = here.dx;
  back.dx = here.ax;
  requireDos(back, position);
  return (std::int64_t{end.dx} << 16) | end.ax;
}

int InputFile::readDiskByte(std::int32_t k, int position) const {
  auto offset = static_cast<std::uint32_t>(k - 1);
  dos::Registers seek = withHandle(0x4200, fd_);
  seek.cx = static_cast<std::uint16_t>(offset >> 16);
  seek.dx = static_cast<std::uint16_t>(offset);
  requireDos(seek, position);
  unsigned char byte = 0;
  dos::Registers read = withHandle(0x3f00, fd_);
  read.cx = 1;
  read.dx = offsetOf(&byte);
  // At or beyond the end nothing is read, which gives 0.
  return requireDos(read, position).ax == 1 ? byte : 0;
}

int IncludeFile::openPrinter(Device printer, int position) {
  if (biosPort(kPrinterPortsField, printer) == 0) {
    console::runtimeErrorStop(kErrorPrinterTimeOut, position);
  }
  return -1;  // the BIOS printer has no handle
}

int IncludeFile::createDisk(std::string_view name, const InputFile& input, int position) {
  // Nothing is emptied until the name is known to be neither the input nor read-only.
  std::string path = dosName(name);
  if (input.fd_ >= 0 && resolvedName(path, position) == dosFiles.resolvedInput) {
    console::runtimeErrorStop(kErrorSameFile, position);
  }
  refuseReadOnly(path, position);
  int fd = requireDos(withName(0x3c00, path), position).ax;
  console::registerOpenFile(fd);
  return fd;
}

void IncludeFile::writeToDisk(std::string_view bytes, int position) {
  dos::Registers write = withHandle(0x4000, fd_);
  write.cx = static_cast<std::uint16_t>(bytes.size());
  write.dx = offsetOf(bytes.data());
  // Whatever part the file system took stays in the file.
  if (requireDos(write, position).ax < bytes.size()) {
    console::runtimeErrorStop(kErrorDiskFull, position);
  }
}

void IncludeFile::writeToPrinter(std::string_view bytes, int position) {
  for (char byte : bytes) {
    dos::Registers registers;
    registers.ax = static_cast<unsigned char>(byte);  // function 0: print the byte
    registers.dx = static_cast<std::uint16_t>(unitNumber(device_) - 1);
    dos::callInterrupt(kPrinterInterrupt, &registers);
    int error = printerStatusError(static_cast<std::uint8_t>(registers.ax >> 8));
    if (error != 0) console::runtimeErrorStop(error, position);
  }
}

void InputFile::close(int position) { closeHandle(fd_, position); }
void IncludeFile::close(int position) { closeHandle(fd_, position); }

}  // namespace inlconv
