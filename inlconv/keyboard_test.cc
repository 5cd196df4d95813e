/*
 * Checks decodeKey alone, on fixed runs of bytes, so no descriptor or waiting is involved. Two
 * tables run much the same escape sequences under terminal rules and under script rules; the
 * remaining tests cover the line feed and the configurable erase character. Both kind and length
 * are compared in the tables, since KeyReader drops exactly that many bytes and decodes the next
 * key from what is left.
 */
#include "inlconv/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace inlconv {
namespace {

struct DecodeCase {
  std::string bytes;
  bool moreMayFollow;
  KeyKind kind;
  std::size_t length;
};

TEST(DecodeKey, TableOfByteSequences) {
  using K = KeyKind;
  // An arrow counts as Left-arrow only when D directly follows ESC [. In ESC [ 1 ; 5 D it stands
  // at index 5, so all 6 bytes are taken and ignored. An incomplete key reports the bytes seen so
  // far as its length.
  const DecodeCase cases[] = {
      {"a", true, K::kCharacter, 1},
      {" ", true, K::kCharacter, 1},
      {"~", true, K::kCharacter, 1},
      {"\x7f", true, K::kBackspace, 1},
      {"\b", true, K::kBackspace, 1},
      {"\r", true, K::kEnter, 1},
      {"\t", true, K::kIgnored, 1},
      {"\x03", true, K::kIgnored, 1},  // Ctrl-C arriving as a byte
      {"\x16", true, K::kIgnored, 1},  // Ctrl-V
      {"\x80", true, K::kIgnored, 1},
      {"\xff", true, K::kIgnored, 1},
      {"\x1b", true, K::kIncomplete, 1},  // wait for what may follow
      {"\x1b", false, K::kEscape, 1},     // nothing came: a lone Escape
      {"\x1b[D", true, K::kLeftArrow, 3},
      {"\x1bOD", true, K::kLeftArrow, 3},
      {"\x1b[Dx", true, K::kLeftArrow, 3},  // only the sequence is taken
      {"\x1b[1;5D", true, K::kIgnored, 6},  // a modified arrow is not Left-arrow
      {"\x1b[C", true, K::kIgnored, 3},
      {"\x1b[A", true, K::kIgnored, 3},
      {"\x1b[15~", true, K::kIgnored, 5},  // F5
      {"\x1bOP", true, K::kIgnored, 3},    // F1
      {"\x1b[1;5", true, K::kIncomplete, 5},
      {"\x1b[1;5", false, K::kIgnored, 5},
      {"\x1b[", false, K::kIgnored, 2},
      {"\x1bO", true, K::kIncomplete, 2},
      {"\x1bx", true, K::kIgnored, 2},  // Alt-x
      {"\x1b\x1b", true, K::kIgnored, 2},
  };
  for (const DecodeCase& c : cases) {
    std::vector<unsigned char> bytes(c.bytes.begin(), c.bytes.end());
    Key key = decodeKey(bytes, c.moreMayFollow, false, KeyRules{});
    // PrintToString keeps control bytes readable in a failure message.
    EXPECT_EQ(key.kind, c.kind) << testing::PrintToString(c.bytes);
    EXPECT_EQ(key.length, c.length) << testing::PrintToString(c.bytes);
  }
}

TEST(DecodeKey, LineFeedEndsAnEntryOnlyOnOtherInputAndNotAfterACarriageReturn) {
  const unsigned char lineFeed[] = {10};
  KeyRules terminal{};
  KeyRules pipe{.eraseCharacter = -1, .fromTerminal = false};
  EXPECT_EQ(decodeKey(lineFeed, true, false, terminal).kind, KeyKind::kIgnored);
  EXPECT_EQ(decodeKey(lineFeed, true, false, pipe).kind, KeyKind::kEnter);
  // The 13 has already given Enter, so the 10 of a 13 10 pair must not end a second entry.
  EXPECT_EQ(decodeKey(lineFeed, true, true, pipe).kind, KeyKind::kIgnored);
}

TEST(DecodeKey, FromAScriptEscapeBeforeAnyByteButABracketOrOIsTheEscapeKey) {
  using K = KeyKind;
  // The first literal is split because a \x escape takes in every hexadecimal digit after it, and
  // d is one. Length 1 leaves the byte after ESC to be decoded next, so ESC 13 gives Escape and
  // then Enter.
  const DecodeCase cases[] = {
      {"\x1b"
       "d",
       true, K::kEscape, 1},  // no Alt key comes from a script
      {"\x1b\x1b", true, K::kEscape, 1},
      {"\x1b\r", true, K::kEscape, 1},
      {"\x1b", true, K::kIncomplete, 1},
      {"\x1b[D", true, K::kLeftArrow, 3},
      {"\x1bOD", true, K::kLeftArrow, 3},
      {"\x1b[15~", true, K::kIgnored, 5},
  };
  for (const DecodeCase& c : cases) {
    std::vector<unsigned char> bytes(c.bytes.begin(), c.bytes.end());
    Key key = decodeKey(bytes, c.moreMayFollow, false, KeyRules{.fromTerminal = false});
    EXPECT_EQ(key.kind, c.kind) << testing::PrintToString(c.bytes);
    EXPECT_EQ(key.length, c.length) << testing::PrintToString(c.bytes);
  }
}

TEST(DecodeKey, TheTerminalsEraseCharacterIsBackspaceWhenItIsAControlCharacter) {
  const unsigned char ctrlW[] = {23};
  const unsigned char letter[] = {'x'};
  EXPECT_EQ(decodeKey(ctrlW, true, false, KeyRules{23, true}).kind, KeyKind::kBackspace);
  // With no erase character set, 23 is just another ignored control byte.
  EXPECT_EQ(decodeKey(ctrlW, true, false, KeyRules{}).kind, KeyKind::kIgnored);
  // A printable erase character is not honoured, or the user could no longer type that letter.
  EXPECT_EQ(decodeKey(letter, true, false, KeyRules{'x', true}).kind, KeyKind::kCharacter);
}

}  // namespace
}  // namespace inlconv
