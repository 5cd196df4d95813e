// Fuzzes the include writer: arbitrary bytes (up to 32767) written to a capturing sink.
// Checked: the output parses back (an empty first line, then "$INLINE " lines of one to five
// "&H" items separated by commas, every line ended by 13 10) to exactly the input bytes, and
// its length is 2 + 9g + 4n + d.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "inlconv/include_writer.h"

namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

struct Input {
  const std::uint8_t* data;
  std::size_t size;
  int readInputByte(std::int32_t k, int) const {
    return k >= 1 && static_cast<std::size_t>(k) <= size ? data[k - 1] : 0;
  }
};

struct Capture {
  std::string text;
  void writeItem(std::string_view item, int) { text += item; }
  void writeLineEnd(int) { text += "\r\n"; }
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  std::abort();
}

// Parses an include file back into the bytes it lists.
std::vector<std::uint8_t> parse(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  check(text.starts_with("\r\n"));
  text.remove_prefix(2);
  while (!text.empty()) {
    std::size_t end = text.find("\r\n");
    check(end != std::string_view::npos);
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 2);
    check(line.starts_with("$INLINE "));
    line.remove_prefix(8);
    int items = 0;
    for (;;) {
      check(line.starts_with("&H"));
      line.remove_prefix(2);
      std::size_t digits = 0;
      int value = 0;
      while (digits < line.size() && line[digits] != ',')
        value = value * 16 + hexDigit(line[digits++]);
      check(digits == 1 || (digits == 2 && line[0] != '0'));
      bytes.push_back(static_cast<std::uint8_t>(value));
      ++items;
      line.remove_prefix(digits);
      if (line.empty()) break;
      line.remove_prefix(1);  // the comma
    }
    check(items >= 1 && items <= 5);
    check(items == 5 || text.empty());
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 32767) return 0;
  Input input{data, size};
  Capture include;
  inlconv::writeIncludeItems(static_cast<std::int16_t>(size), input, include);
  std::vector<std::uint8_t> back = parse(include.text);
  check(back == std::vector<std::uint8_t>(data, data + size));
  std::size_t wide = 0;
  for (std::size_t i = 0; i < size; ++i) wide += data[i] >= 16;
  check(include.text.size() == 2 + 9 * ((size + 4) / 5) + 4 * size + wide);
  return 0;
}
