/*
 * Tells device names from disk file names and folds letter case; deviceOf matches through
 * equalIgnoringCase, which shares upper with inCapitals, so both treat the same letters as equal.
 */
#include "inlconv/devices.h"

#include <algorithm>
#include <utility>

namespace inlconv {
namespace {

constexpr std::size_t kLongestName = 255;

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string_view usedPart(std::string_view name) { return name.substr(0, kLongestName); }

std::string inCapitals(std::string_view name) {
  std::string capitals(name);
  std::transform(capitals.begin(), capitals.end(), capitals.begin(), upper);
  return capitals;
}

Device deviceOf(std::string_view name) {
  static constexpr std::pair<std::string_view, Device> kDevices[] = {
#define DEVICE(name, text) {text, Device::k##name},
#include "inlconv/devices.def"
  };
  for (const auto& [prefix, device] : kDevices) {
    // A name shorter than the prefix fails on size, while "lpt1:x" matches "LPT1:" because what
    // follows the prefix is ignored.
    if (equalIgnoringCase(name.substr(0, prefix.size()), prefix)) return device;
  }
  return Device::kDisk;
}

bool isPrinter(Device device) {
  return device == Device::kPrinter1 || device == Device::kPrinter2 || device == Device::kPrinter3;
}

bool isSerialPort(Device device) {
  return device == Device::kSerial1 || device == Device::kSerial2;
}

int unitNumber(Device device) {
  // Relies on the printers being consecutive enumerators, in the row order of devices.def:
  // kPrinter3 lies 2 after kPrinter1 and gives 3.
  if (isPrinter(device)) return static_cast<int>(device) - static_cast<int>(Device::kPrinter1) + 1;
  if (isSerialPort(device))
    return static_cast<int>(device) - static_cast<int>(Device::kSerial1) + 1;
  return 0;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return upper(x) == upper(y); });
}

}  // namespace inlconv
