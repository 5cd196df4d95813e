#include "inlconv/include_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace inlconv {
namespace {

TEST(HexText, CapitalDigitsWithoutLeadingZeros) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"},    {9, "9"},       {10, "A"},       {15, "F"},    {16, "10"},      {195, "C3"},
      {255, "FF"}, {4096, "1000"}, {65535, "FFFF"}, {-1, "FFFF"}, {-32768, "8000"}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(hexText(value, 0), expected) << value;
}

struct Bytes {
  std::vector<unsigned char> bytes;
  std::vector<std::int32_t> reads;
  int readInputByte(std::int32_t k, int) {
    reads.push_back(k);
    return k >= 1 && k <= static_cast<std::int32_t>(bytes.size()) ? bytes[k - 1] : 0;
  }
};

// Line ends go through writeItem too, so they appear in writes as items in their proper place.
struct Capture {
  std::string text;
  std::vector<std::string> writes;
  void writeItem(std::string_view item, int) {
    text += item;
    writes.emplace_back(item);
  }
  void writeLineEnd(int) { writeItem("\r\n", 0); }
};

std::string convert(const std::vector<unsigned char>& bytes) {
  Bytes input{bytes, {}};
  Capture include;
  writeIncludeItems(static_cast<std::int16_t>(bytes.size()), input, include);
  return include.text;
}

TEST(IncludeWriter, TheSixByteExample) {
  EXPECT_EQ(convert({180, 9, 205, 33, 205, 32}),
            "\r\n$INLINE &HB4,&H9,&HCD,&H21,&HCD\r\n$INLINE &H20\r\n");
  // 2 for the empty line, 9 for each of 2 lines, 4 for each of 6 bytes, and 5 second digits (only
  // the 9 has one digit) make 49.
  EXPECT_EQ(convert({180, 9, 205, 33, 205, 32}).size(), 49u);
}

TEST(IncludeWriter, GroupsOfFiveAndTheLengthFormula) {
  for (std::size_t n : {1, 2, 4, 5, 6, 9, 10, 11, 16, 32767}) {
    std::vector<unsigned char> bytes(n);
    std::size_t wide = 0;
    for (std::size_t i = 0; i < n; ++i) {
      // 37 is odd, so any 256 bytes in a row take each value once.
      bytes[i] = static_cast<unsigned char>(i * 37 + 3);
      wide += bytes[i] >= 16;
    }
    std::string text = convert(bytes);
    std::size_t groups = (n + 4) / 5;
    // A line has 8 characters of "$INLINE " and 2 of line end, less the comma its last item lacks,
    // hence 9. Each byte counts "&H", one digit and a comma, hence 4, and one more from 16 up.
    EXPECT_EQ(text.size(), 2 + 9 * groups + 4 * n + wide) << n;
    EXPECT_TRUE(text.starts_with("\r\n$INLINE &H")) << n;
    EXPECT_TRUE(text.ends_with("\r\n")) << n;
    EXPECT_EQ(text.find(",\r\n"), std::string::npos) << "a line ends in a comma, n = " << n;
    // Every line but the first holds five items, the last 1 to 5.
    std::size_t lines = 0, start = 2;
    while (start < text.size()) {
      std::size_t end = text.find("\r\n", start);
      std::string line = text.substr(start, end - start);
      std::size_t items = std::count(line.begin(), line.end(), ',') + 1;
      ++lines;
      // For n = 11 there are 3 groups: two lines of 5 and a last one of 11 - 10 = 1.
      EXPECT_EQ(items, lines < groups ? 5 : n - 5 * (groups - 1)) << n << ": " << line;
      // The widest line is 8 + 5 * 4 + 4 commas = 32.
      EXPECT_LE(line.size(), 32u);
      start = end + 2;
    }
    EXPECT_EQ(lines, groups) << n;
  }
}

TEST(IncludeWriter, ByteValuesAndOneLine) {
  EXPECT_EQ(convert({0, 10, 16, 255}), "\r\n$INLINE &H0,&HA,&H10,&HFF\r\n");
  EXPECT_EQ(convert({195}), "\r\n$INLINE &HC3\r\n");
  EXPECT_EQ(convert({195}).size(), 16u);
  EXPECT_EQ(convert({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
            "\r\n$INLINE &H1,&H2,&H3,&H4,&H5\r\n$INLINE &H6,&H7,&H8,&H9,&HA\r\n");
}

TEST(IncludeWriter, ReadsEachByteOnceInOrderAndWritesEachItemOnItsOwn) {
  Bytes input{{1, 2, 3, 4, 5, 6}, {}};
  Capture include;
  writeIncludeItems(6, input, include);
  EXPECT_EQ(input.reads, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
  // Only the first line is preceded by an empty item: byte 6 is the last byte, so its line is
  // started by the code after the loop, which writes none.
  EXPECT_EQ(include.writes,
            (std::vector<std::string>{"",  "\r\n", "$INLINE ", "&H", "1",  ",",   "&H", "2",
                                      ",", "&H",   "3",        ",",  "&H", "4",   ",",  "&H",
                                      "5", "\r\n", "$INLINE ", "&H", "6",  "\r\n"}));
}

}  // namespace
}  // namespace inlconv
