/*
 * Checks byte decoding at two levels. The stateless decodeKey gets whole sequences plus flags,
 * mostly as table rows run through checkCases. KeyDecoder is fed one byte at a time, which
 * exercises what it carries between calls: the bytes held, whether the last one taken was a 13,
 * and how many coming bytes count as line mode. There a key has to be taken before the next byte
 * is pushed, and decodeAll keeps to that order.
 */
#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace console {
namespace {

// In a row marked kBegun the kind is a filler that is not compared. The length is compared in
// every row; for a key only begun it is the number of bytes seen so far.
struct DecodeCase {
  std::string bytes;
  bool moreMayFollow;
  bool complete;
  KeyKind kind;
  std::size_t length;
};

constexpr bool kBegun = false;  // the bytes only begin a key
constexpr bool kWhole = true;

void checkCases(const std::vector<DecodeCase>& cases, const KeyRules& rules) {
  for (const DecodeCase& c : cases) {
    // Copied to unsigned char, which decodeKey takes, so "\x80" arrives as 128 even where plain
    // char is signed.
    std::vector<unsigned char> bytes(c.bytes.begin(), c.bytes.end());
    // The carriage-return flag is fixed at false, so a line feed after a 13 needs a test of its
    // own.
    DecodedKey decoded = decodeKey(bytes, c.moreMayFollow, false, rules);
    EXPECT_EQ(decoded.complete, c.complete) << testing::PrintToString(c.bytes);
    if (c.complete) {
      EXPECT_EQ(decoded.key.kind, c.kind) << testing::PrintToString(c.bytes);
    }
    EXPECT_EQ(decoded.length, c.length) << testing::PrintToString(c.bytes);
  }
}

TEST(DecodeKey, TableOfByteSequences) {
  using K = KeyKind;
  // Left-arrow needs its D at index 2. In ESC [ 1 ; 5 D the final byte is at index 5, giving
  // length 6 and an ignored key.
  checkCases(
      {
          {"a", true, kWhole, K::kCharacter, 1},
          {" ", true, kWhole, K::kCharacter, 1},
          {"~", true, kWhole, K::kCharacter, 1},
          {"\x7f", true, kWhole, K::kBackspace, 1},
          {"\b", true, kWhole, K::kBackspace, 1},
          {"\r", true, kWhole, K::kEnter, 1},
          {"\t", true, kWhole, K::kIgnored, 1},
          {"\x03", true, kWhole, K::kIgnored, 1},  // Ctrl-C arriving as a byte
          {"\x16", true, kWhole, K::kIgnored, 1},  // Ctrl-V
          {"\x80", true, kWhole, K::kIgnored, 1},
          {"\xff", true, kWhole, K::kIgnored, 1},
          {"\x1b", true, kBegun, K::kIgnored, 1},  // wait for what may follow
          {"\x1b", false, kWhole, K::kEscape, 1},  // nothing came: a lone Escape
          {"\x1b[D", true, kWhole, K::kLeftArrow, 3},
          {"\x1bOD", true, kWhole, K::kLeftArrow, 3},
          {"\x1b[Dx", true, kWhole, K::kLeftArrow, 3},  // only the sequence is taken
          {"\x1b[1;5D", true, kWhole, K::kIgnored, 6},  // a modified arrow is not Left-arrow
          {"\x1b[C", true, kWhole, K::kIgnored, 3},
          {"\x1b[A", true, kWhole, K::kIgnored, 3},
          {"\x1b[15~", true, kWhole, K::kIgnored, 5},  // F5
          {"\x1bOP", true, kWhole, K::kIgnored, 3},    // F1
          {"\x1b[1;5", true, kBegun, K::kIgnored, 5},
          {"\x1b[1;5", false, kWhole, K::kIgnored, 5},
          {"\x1b[", false, kWhole, K::kIgnored, 2},
          {"\x1bO", true, kBegun, K::kIgnored, 2},
          {"\x1bx", true, kWhole, K::kIgnored, 2},  // Alt-x
          {"\x1b\x1b", true, kWhole, K::kIgnored, 2},
      },
      KeyRules{});
}

TEST(DecodeKey, LineFeedIsEnterUnlessKeyByKeyAndNotAfterACarriageReturn) {
  const unsigned char lineFeed[] = {10};
  KeyRules keyByKey{};
  KeyRules lineMode{.lineMode = true};
  KeyRules pipe{.eraseCharacter = -1, .fromTerminal = false};
  EXPECT_EQ(decodeKey(lineFeed, true, false, keyByKey).key.kind, KeyKind::kIgnored);
  EXPECT_EQ(decodeKey(lineFeed, true, false, lineMode).key.kind, KeyKind::kEnter);
  // The 13 has already given Enter, so the line feed of a CR LF pair must not give a second one.
  EXPECT_EQ(decodeKey(lineFeed, true, true, lineMode).key.kind, KeyKind::kIgnored);
  EXPECT_EQ(decodeKey(lineFeed, true, false, pipe).key.kind, KeyKind::kEnter);
  EXPECT_EQ(decodeKey(lineFeed, true, true, pipe).key.kind, KeyKind::kIgnored);
}

TEST(DecodeKey, FromAScriptEscapeBeforeAnyByteButABracketOrOIsTheEscapeKey) {
  using K = KeyKind;
  // Length 1 leaves the byte after ESC to be decoded as its own key. The first literal is split
  // because "\x1bd" would read the d as another hex digit.
  checkCases(
      {
          {"\x1b"
           "d",
           true, kWhole, K::kEscape, 1},  // no Alt key comes from a script
          {"\x1b\x1b", true, kWhole, K::kEscape, 1},
          {"\x1b\r", true, kWhole, K::kEscape, 1},
          {"\x1b", true, kBegun, K::kIgnored, 1},
          {"\x1b[D", true, kWhole, K::kLeftArrow, 3},
          {"\x1bOD", true, kWhole, K::kLeftArrow, 3},
          {"\x1b[15~", true, kWhole, K::kIgnored, 5},
      },
      KeyRules{.fromTerminal = false});
}

TEST(DecodeKey, TheTerminalsEraseCharacterIsBackspaceWhenItIsAControlCharacter) {
  const unsigned char ctrlW[] = {23};
  const unsigned char letter[] = {'x'};
  EXPECT_EQ(decodeKey(ctrlW, true, false, KeyRules{23, true}).key.kind, KeyKind::kBackspace);
  EXPECT_EQ(decodeKey(ctrlW, true, false, KeyRules{}).key.kind, KeyKind::kIgnored);
  // The letter equals the erase character here, yet it must stay typeable.
  EXPECT_EQ(decodeKey(letter, true, false, KeyRules{'x', true}).key.kind, KeyKind::kCharacter);
}

// Feeds `bytes` to a decoder one at a time, taking every key as it completes, and the rest as
// it stands at the end.
std::vector<KeyKind> decodeAll(const std::string& bytes, const KeyRules& rules) {
  KeyDecoder decoder(rules);
  std::vector<KeyKind> kinds;
  // Taking before pushing leaves the last byte's key to the loop below, where false also finishes
  // a lone ESC as Escape.
  for (char byte : bytes) {
    while (std::optional<Key> key = decoder.takeKey(true)) kinds.push_back(key->kind);
    decoder.push(static_cast<unsigned char>(byte));
  }
  while (std::optional<Key> key = decoder.takeKey(false)) kinds.push_back(key->kind);
  return kinds;
}

TEST(KeyDecoder, TheLineFeedsOfKeysTypedAheadInLineModeAreEnter) {
  using K = KeyKind;
  KeyDecoder decoder(KeyRules{});
  // The count covers "\nTA\n", so the sixth byte, also a line feed, falls back to the key-by-key
  // rules and is ignored.
  decoder.typedInLineMode(4);  // Enter, "T", "A", Enter typed before the keyboard was taken
  std::vector<KeyKind> kinds;
  for (char byte : std::string("\nTA\nB\n")) {
    decoder.push(static_cast<unsigned char>(byte));
    while (std::optional<Key> key = decoder.takeKey(true)) kinds.push_back(key->kind);
  }
  EXPECT_EQ(kinds, (std::vector{K::kEnter, K::kCharacter, K::kCharacter, K::kEnter, K::kCharacter,
                                K::kIgnored}));
}

// The long sequence has 103 bytes for a buffer of 32. Pushes 33, 62 and 91 each find it full and
// cut it back to three bytes, so the D lands at index 15 and cannot pass for Left-arrow.
TEST(KeyDecoder, HoldsTheBytesOfAKeyBegunAndRemembersACarriageReturn) {
  using K = KeyKind;
  KeyRules pipe{.eraseCharacter = -1, .fromTerminal = false};
  // Nine bytes give seven keys: ESC [ D is one, and the line feed after the 13 is ignored while
  // the one after "c" is Enter.
  EXPECT_EQ(decodeAll("a\x1b[Db\r\nc\n", pipe),
            (std::vector{K::kCharacter, K::kLeftArrow, K::kCharacter, K::kEnter, K::kIgnored,
                         K::kCharacter, K::kEnter}));
  EXPECT_EQ(decodeAll("\x1b", pipe), (std::vector{K::kEscape}));
  // A control sequence longer than the decoder holds is still taken whole, as one key.
  EXPECT_EQ(decodeAll("\x1b[" + std::string(100, '1') + "Dx", pipe),
            (std::vector{K::kIgnored, K::kCharacter}));
}

}  // namespace
}  // namespace console
