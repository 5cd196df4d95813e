/*
 * Maps failure codes to run-time error numbers without calling DOS or the BIOS.
 */
#include "inlconv/faults-dos.h"

#include "console/file_errors.h"
#include "inlconv/files.h"

namespace inlconv {
namespace {

constexpr std::uint8_t kTimeOutBit = 0x01;
constexpr std::uint8_t kInputOutputErrorBit = 0x08;
constexpr std::uint8_t kOutOfPaperBit = 0x20;
constexpr int kErrorPrinterOutOfPaper = 27;
constexpr int kErrorPrinterFault = 57;

}  // namespace

int dosFileError(int deviceFault, std::uint16_t dosCode) {
  if (deviceFault >= 0) return console::deviceFaultError(deviceFault);
  // A code above 255 is looked up as 0: 0x1234 gives 51, as 0 does.
  return console::operationError(dosCode > 255 ? 0 : dosCode);
}

int printerStatusError(std::uint8_t status) {
  // Several bits may be set at once and the first match wins: 0x29 has all three and gives 27.
  if (status & kOutOfPaperBit) return kErrorPrinterOutOfPaper;
  if (status & kInputOutputErrorBit) return kErrorPrinterFault;
  if (status & kTimeOutBit) return kErrorPrinterTimeOut;
  return 0;
}

int serialPortError(std::uint16_t portAddress) {
  return portAddress == 0 ? kErrorNoSerialPort : kErrorSerialSettings;
}

}  // namespace inlconv
