/*
 * Checks pcCharacter in two ways: chosen codes against the exact Unicode character expected, then
 * the codes 1 to 255 for duplicates, which samples could miss.
 */
#include "console/pc_characters.h"

#include <gtest/gtest.h>

#include <set>

namespace console {
namespace {

TEST(PcCharacter, AsciiAsItIsAndTheDisplaysOwnGlyphsElsewhere) {
  const std::pair<unsigned char, char16_t> cases[] = {
      {'A', u'A'},       {' ', u' '},       {'~', u'~'},       {0, u' '},         {1, u'\u263A'},
      {8, u'\u25D8'},    {27, u'\u2190'},   {127, u'\u2302'},  {128, u'\u00C7'},  {0x9E, u'\u20A7'},
      {0xB3, u'\u2502'}, {0xC9, u'\u2554'}, {0xDB, u'\u2588'}, {0xE1, u'\u00DF'}, {0xFF, u'\u00A0'},
  };
  for (const auto& [code, shown] : cases) EXPECT_EQ(pcCharacter(code), shown) << int(code);
}

TEST(PcCharacter, EveryCodeBut0And32ShowsACharacterOfItsOwn) {
  // The set drops repeats, so two codes sharing a character would leave fewer than 255; code 0
  // stays out because it shows the same blank as 32.
  std::set<char16_t> shown;
  for (int code = 1; code < 256; ++code)
    shown.insert(pcCharacter(static_cast<unsigned char>(code)));
  EXPECT_EQ(shown.size(), 255u);
}

}  // namespace
}  // namespace console
