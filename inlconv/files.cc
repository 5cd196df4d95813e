#include "inlconv/files.h"

#include "console/runtime.h"

namespace inlconv {

std::int64_t InputFile::inputLength(int position) const {
  if (device_ != Device::kDisk) console::runtimeErrorStop(kErrorDeviceIsInput, position);
  return diskLength(position);
}

int InputFile::readInputByte(std::int32_t k, int position) const {
  if (k <= 0) console::runtimeErrorStop(kErrorNoByteZero, position);
  return readDiskByte(k, position);
}

void IncludeFile::writeItem(std::string_view text, int position) {
  if (device_ == Device::kScreen) return console::printText(text);
  write(text, position);
}

void IncludeFile::writeLineEnd(int position) {
  if (device_ == Device::kScreen) return console::endLine();
  write("\r\n", position);
}

void IncludeFile::write(std::string_view bytes, int position) {
  // The keyboard fails at the first write, even of an empty item.
  if (device_ == Device::kKeyboard) console::runtimeErrorStop(kErrorKeyboardWritten, position);
  if (device_ == Device::kNull || bytes.empty()) return;
  if (isPrinter(device_)) return writeToPrinter(bytes, position);
  writeToDisk(bytes, position);
}

void closeFiles(InputFile& input, IncludeFile& include, int position) {
  input.close(position);
  include.close(position);
}

}  // namespace inlconv
