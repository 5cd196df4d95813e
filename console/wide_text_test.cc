#include "console/wide_text.h"

#include <gtest/gtest.h>

#include <utility>

namespace console {
namespace {

// Names and their UTF-8 bytes, both ways.
const std::pair<std::u16string, std::string> kBothWays[] = {
    {u"", ""},
    {u"six.com", "six.com"},
    {u"\u0436\u0443\u043a.com", "\xD0\xB6\xD1\x83\xD0\xBA.com"},  // жук.com
    {u"\u0142\u00f3d\u017a.com",
     "\xC5\x82\xC3\xB3"
     "d\xC5\xBA.com"},                                                // łódź.com
    {u"\u20ac\u0800\uffff", "\xE2\x82\xAC\xE0\xA0\x80\xEF\xBF\xBF"},  // three bytes
    {u"\U0001F600\U0010FFFF", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},    // surrogate pairs
    {u"\u007f\u0080\u07ff", "\x7F\xC2\x80\xDF\xBF"},                  // the edges
    {std::u16string{u'\xD800', u'a'},
     "\xED\xA0\x80"
     "a"},                                                               // lone high
    {std::u16string{u'a', u'\xDFFF'}, "a\xED\xBF\xBF"},                  // lone low
    {std::u16string{u'\xDC00', u'\xD800'}, "\xED\xB0\x80\xED\xA0\x80"},  // reversed pair
};

TEST(WideText, Utf8OfWideStrings) {
  for (const auto& [wide, utf8] : kBothWays) EXPECT_EQ(utf8Text(wide), utf8) << utf8;
}

TEST(WideText, WideStringsOfUtf8) {
  for (const auto& [wide, utf8] : kBothWays) EXPECT_EQ(utf16Text(utf8), wide) << utf8;
}

TEST(WideText, EveryWideUnitComesBack) {
  std::u16string every;
  for (char32_t unit = 1; unit <= 0xFFFF; ++unit) every += static_cast<char16_t>(unit);
  EXPECT_EQ(utf16Text(utf8Text(every)), every);
}

TEST(WideText, MalformedBytesBecomeReplacements) {
  const std::pair<std::string, std::u16string> cases[] = {
      {"\x80", u"\ufffd"},                                // a lone continuation byte
      {"\xC0\xAF", u"\ufffd\ufffd"},                      // an overlong "/"
      {"\xE0\x9F\xBF", u"\ufffd\ufffd\ufffd"},            // an overlong three-byte form
      {"\xF0\x8F\xBF\xBF", u"\ufffd\ufffd\ufffd\ufffd"},  // an overlong four-byte form
      {"\xF4\x90\x80\x80", u"\ufffd\ufffd\ufffd\ufffd"},  // beyond U+10FFFF
      {"\xF5\x80", u"\ufffd\ufffd"},                      // no such lead byte
      {"\xD0", u"\ufffd"},                                // cut short at the end
      {"\xD0x", u"\ufffdx"},                              // cut short by an ASCII byte
      {"\xE2\x82x", u"\ufffd\ufffdx"},
  };
  for (const auto& [utf8, wide] : cases) EXPECT_EQ(utf16Text(utf8), wide) << utf8.size();
}

}  // namespace
}  // namespace console
