/*
 * Pins down the name rules with plain strings, opening nothing: device prefixes in mixed case, the
 * cut at 255 characters, and letter case beyond a to z.
 */
#include "inlconv/devices.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace inlconv {
namespace {

TEST(DeviceOf, TheFirstFiveCharactersAfterCapitals) {
  struct Case {
    const char* name;
    Device device;
    int unit;
  };
  // The prefix has to start the name, colon included: "./NULL:.INC" begins with a directory and
  // "SCRN.INC" lacks the colon, so both are disk files.
  const Case cases[] = {
      {"SCRN:.INC", Device::kScreen, 0},  {"null:.COM", Device::kNull, 0},
      {"Kybd:x", Device::kKeyboard, 0},   {"LPT1:.INC", Device::kPrinter1, 1},
      {"lpt3:", Device::kPrinter3, 3},    {"COM2:9600.INC", Device::kSerial2, 2},
      {"com1:.COM", Device::kSerial1, 1}, {"NULL", Device::kDisk, 0},
      {"./NULL:.INC", Device::kDisk, 0},  {"LPT4:.INC", Device::kDisk, 0},
      {"SCRN.INC", Device::kDisk, 0},     {"", Device::kDisk, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(deviceOf(c.name), c.device) << c.name;
    EXPECT_EQ(unitNumber(deviceOf(c.name)), c.unit) << c.name;
  }
}

TEST(UsedPart, AtMostTheFirst255Characters) {
  // 251 characters plus the four of "/X.C" make exactly 255, so the longer type loses its last two
  // letters.
  const std::string dir(251, 'd');
  EXPECT_EQ(usedPart(""), "");
  EXPECT_EQ(usedPart(dir + "/X.C"), dir + "/X.C");    // 255: whole
  EXPECT_EQ(usedPart(dir + "/X.COM"), dir + "/X.C");  // 257: cut
  EXPECT_EQ(usedPart(std::string(259, 'a')), std::string(255, 'a'));
  EXPECT_EQ(deviceOf(usedPart("NULL:" + std::string(300, 'x'))), Device::kNull);
}

TEST(EqualIgnoringCase, OnlyTheLettersAToZCountAsTheirCapitals) {
  EXPECT_TRUE(equalIgnoringCase("hello.com", "HELLO.COM"));
  EXPECT_TRUE(equalIgnoringCase("", ""));
  EXPECT_FALSE(equalIgnoringCase("hello", "hello "));
  EXPECT_FALSE(equalIgnoringCase("\xe4", "\xc4"));  // letters beyond a to z are kept apart
  // These differ by 32 just as a and A do, so folding without a range check would match them.
  EXPECT_FALSE(equalIgnoringCase("[", "{"));
}

}  // namespace
}  // namespace inlconv
