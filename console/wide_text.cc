/*
 * Converts between UTF-8 byte strings and UTF-16 strings, one code point at a time. Each direction
 * reads a code point from its input and hands it to the appender for the other form. Unpaired
 * surrogates pass through both ways as ordinary three-byte code points, while malformed UTF-8 is
 * replaced byte by byte.
 */
#include "console/wide_text.h"

#include <utility>

namespace console {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void appendUtf8(std::string& text, char32_t point) {
  auto byte = [&text](char32_t value) { text += static_cast<char>(value); };
  if (point < 0x80) {
    byte(point);
  } else if (point < 0x800) {
    byte(0xC0 | (point >> 6));
    byte(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    byte(0xE0 | (point >> 12));
    byte(0x80 | ((point >> 6) & 0x3F));
    byte(0x80 | (point & 0x3F));
  } else {
    byte(0xF0 | (point >> 18));
    byte(0x80 | ((point >> 12) & 0x3F));
    byte(0x80 | ((point >> 6) & 0x3F));
    byte(0x80 | (point & 0x3F));
  }
}

void appendUtf16(std::u16string& text, char32_t point) {
  if (point < 0x10000) {
    text += static_cast<char16_t>(point);
    return;
  }
  // U+1F600 leaves 0xF600 here: its top ten bits, 0x3D, give D83D and its low ten, 0x200, give
  // DE00.
  point -= 0x10000;
  text += static_cast<char16_t>(0xD800 + (point >> 10));
  text += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
}

// The code point of the well-formed sequence at the start of `bytes` and its length; a
// surrogate's three-byte form counts as well-formed here. Length 0: none begins there.
std::pair<char32_t, std::size_t> decodeOne(std::string_view bytes) {
  auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  // Needs at least one byte; utf16Text calls it only while some remain.
  unsigned char lead = at(0);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t point = 0;
  unsigned char lowest = 0x80, highest = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    point = lead & 0x0F;
    if (lead == 0xE0) lowest = 0xA0;  // no overlong forms
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    point = lead & 0x07;
    if (lead == 0xF0) lowest = 0x90;   // no overlong forms
    if (lead == 0xF4) highest = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return {0, 0};
  }
  // The length is tested first, as at(1) may not exist otherwise. E0 9F BF fails here because 9F
  // lies below A0.
  if (bytes.size() < length || at(1) < lowest || at(1) > highest) return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    if ((at(i) & 0xC0) != 0x80) return {0, 0};
    point = (point << 6) | (at(i) & 0x3F);
  }
  return {point, length};
}

}  // namespace

std::string utf8Text(std::u16string_view wide) {
  std::string text;
  text.reserve(wide.size());
  for (std::size_t i = 0; i < wide.size(); ++i) {
    char32_t unit = wide[i];
    if (isHighSurrogate(unit) && i + 1 < wide.size() && isLowSurrogate(wide[i + 1])) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The increment consumes the low half,
      // so the loop does not see it again.
      unit = 0x10000 + ((unit - 0xD800) << 10) + (wide[++i] - 0xDC00);
    }
    appendUtf8(text, unit);  // a lone surrogate as its own three bytes
  }
  return text;
}

std::u16string utf16Text(std::string_view utf8) {
  std::u16string text;
  text.reserve(utf8.size());
  while (!utf8.empty()) {
    auto [point, length] = decodeOne(utf8);
    if (length == 0) {
      // Only one byte is given up, whatever length the lead byte announced, so that decoding
      // resumes at the very next one: D0 followed by "x" gives U+FFFD and then "x".
      point = kReplacement;
      length = 1;
    }
    appendUtf16(text, point);
    utf8.remove_prefix(length);
  }
  return text;
}

}  // namespace console
