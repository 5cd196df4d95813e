#include "inlconv/files.h"

#include "console/runtime.h"

namespace inlconv {

InputFile InputFile::open(std::string_view name, int position) {
  name = usedPart(name);
  InputFile input;
  input.device_ = deviceOf(name);
  if (isSerialPort(input.device_)) refuseSerialPort(input.device_, position);
  // A device that is neither a disk file nor a serial port gets past this point without a
  // descriptor; it is inputLength that refuses it.
  if (input.device_ == Device::kDisk) input.fd_ = openDisk(name, position);
  return input;
}

std::int64_t InputFile::inputLength(int position) {
  if (device_ != Device::kDisk) console::runtimeErrorStop(kErrorDeviceIsInput, position);
  lengthTaken_ = diskLength(position);
  return lengthTaken_;
}

int InputFile::readInputByte(std::int32_t k, int position) const {
  if (k <= 0) console::runtimeErrorStop(kErrorNoByteZero, position);
  int byte = readDiskByte(k, position);
  if (byte >= 0) return byte;
  // The conversion never asks beyond the length it took, so a missing byte within it means
  // that another process has shortened the file meanwhile: a 0 in its place would be a wrong
  // include file reported as converted. It stops as input that ends too early does.
  if (k <= lengthTaken_) console::runtimeErrorStop(kErrorInputEnded, position);
  return 0;
}

IncludeFile IncludeFile::create(std::string_view name, const InputFile& input, int position) {
  name = usedPart(name);
  IncludeFile include;
  include.device_ = deviceOf(name);
  if (isSerialPort(include.device_)) refuseSerialPort(include.device_, position);
  if (isPrinter(include.device_)) include.fd_ = openPrinter(include.device_, position);
  if (include.device_ == Device::kDisk) include.fd_ = createDisk(name, input, position);
  return include;
}

void IncludeFile::writeItem(std::string_view text, int position) {
  if (device_ == Device::kScreen) return console::printText(text);
  appendBytes(text, position);
}

void IncludeFile::writeLineEnd(int position) {
  if (device_ == Device::kScreen) return console::endLine();
  appendBytes("\r\n", position);
}

void IncludeFile::appendBytes(std::string_view bytes, int position) {
  // The keyboard fails at the first write, even of an empty item.
  if (device_ == Device::kKeyboard) console::runtimeErrorStop(kErrorKeyboardWritten, position);
  if (device_ == Device::kNull || bytes.empty()) return;
  if (isPrinter(device_)) return writeToPrinter(bytes, position);
  writeToDisk(bytes, position);
}

namespace {

// Closes the descriptor `fd` of one of the files, if it has one, and marks it closed; a
// failure that the platform numbers stops at `position`.
void closeDescriptor(int& fd, int position) {
  if (fd < 0) return;
  int closing = fd;
  // Cleared before the close is tried, so that a second call returns at once even if this one
  // failed.
  fd = -1;
  if (console::closeOpenFile(closing) == 0) return;
  int error = closeFailure();
  if (error != 0) console::runtimeErrorStop(error, position);
}

}  // namespace

void InputFile::close(int position) { closeDescriptor(fd_, position); }

void IncludeFile::close(int position) { closeDescriptor(fd_, position); }

void closeFiles(InputFile& input, IncludeFile& include, int position) {
  input.close(position);
  include.close(position);
}

}  // namespace inlconv
