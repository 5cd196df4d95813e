/*
 * Checks the failure mappings with plain numbers, so that neither DOS nor a printer is needed to
 * run them.
 */
#include "inlconv/faults-dos.h"

#include <gtest/gtest.h>

namespace inlconv {
namespace {

// Any negative value means no fault; 0 cannot, being a fault code of its own.
constexpr int kNoFault = -1;

// The rows {2, 2, 71} and {0, 5, 70} show the fault winning: codes 2 and 5 alone give 53 and 75.
TEST(DosFileError, ADeviceFaultDecidesWhateverTheFunctionReturned) {
  struct Case {
    int deviceFault;
    std::uint16_t dosCode;
    int error;
  } const cases[] = {
      // Device faults (INT 24h codes), with what DOS returned beside them: 83 after "fail",
      // 0 after "ignore", or any code.
      {0, 83, 70},
      {1, 83, 57},
      {2, 83, 71},
      {3, 83, 51},
      {4, 83, 72},
      {5, 0, 51},
      {6, 83, 72},
      {7, 83, 72},
      {8, 83, 72},
      {9, 83, 27},
      {10, 83, 72},
      {11, 83, 72},
      {12, 83, 57},
      {13, 83, 51},
      {15, 2, 51},
      {2, 2, 71},
      {0, 5, 70},
      // No fault: DOS's error code.
      {kNoFault, 2, 53},
      {kNoFault, 3, 76},
      {kNoFault, 4, 67},
      {kNoFault, 5, 75},
      {kNoFault, 8, 7},
      {kNoFault, 15, 53},
      {kNoFault, 16, 75},
      {kNoFault, 17, 74},
      {kNoFault, 18, 53},
      {kNoFault, 0, 51},
      {kNoFault, 6, 51},
      {kNoFault, 32, 51},
      {kNoFault, 83, 51},
      {kNoFault, 0x1234, 51},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dosFileError(c.deviceFault, c.dosCode), c.error)
        << "fault " << c.deviceFault << ", code " << c.dosCode;
  }
}

TEST(PrinterStatusError, OutOfPaperBeforeInputOutputErrorBeforeTimeOut) {
  // Bits outside the three masks do not count, so 0x90 gives 0, while 0x91 adds the time-out bit
  // and gives 24.
  struct Case {
    std::uint8_t status;
    int error;
  } const cases[] = {
      {0x90, 0},  {0x10, 0},  {0x00, 0},  {0x20, 27}, {0x29, 27}, {0x08, 57},
      {0x09, 57}, {0x01, 24}, {0x91, 24}, {0x30, 27}, {0x18, 57},
  };
  // The plus turns the byte into an int, so a failure prints a number and not a character.
  for (const Case& c : cases) EXPECT_EQ(printerStatusError(c.status), c.error) << +c.status;
}

TEST(SerialPortError, NoSuchPortOrItsSettingsRefused) {
  EXPECT_EQ(serialPortError(0), 68);
  EXPECT_EQ(serialPortError(0x3f8), 64);
  EXPECT_EQ(serialPortError(0x2f8), 64);
}

}  // namespace
}  // namespace inlconv
