#include "inlconv/keyboard.h"

#include "console/terminal.h"

namespace inlconv {
namespace {

constexpr unsigned char kEsc = 27;
constexpr int kEscapeWaitMilliseconds = 50;

Key key(KeyKind kind, std::size_t length, char character = 0) {
  return Key{kind, character, length};
}

// ESC [ parameters (0x30-0x3F), intermediates (0x20-0x2F), then a final byte 0x40-0x7E.
Key decodeControlSequence(std::span<const unsigned char> pending, bool moreMayFollow) {
  for (std::size_t i = 2; i < pending.size(); ++i) {
    unsigned char byte = pending[i];
    if (byte >= 0x40 && byte <= 0x7E) {
      bool leftArrow = i == 2 && byte == 'D';
      return key(leftArrow ? KeyKind::kLeftArrow : KeyKind::kIgnored, i + 1);
    }
    if (byte < 0x20 || byte > 0x3F) return key(KeyKind::kIgnored, i);  // broken off
  }
  return key(moreMayFollow ? KeyKind::kIncomplete : KeyKind::kIgnored, pending.size());
}

Key decodeEscape(std::span<const unsigned char> pending, bool moreMayFollow,
                 const KeyRules& rules) {
  if (pending.size() == 1) return key(moreMayFollow ? KeyKind::kIncomplete : KeyKind::kEscape, 1);
  if (pending[1] == '[') return decodeControlSequence(pending, moreMayFollow);
  if (pending[1] == 'O') {
    if (pending.size() == 2)
      return key(moreMayFollow ? KeyKind::kIncomplete : KeyKind::kIgnored, 2);
    return key(pending[2] == 'D' ? KeyKind::kLeftArrow : KeyKind::kIgnored, 3);
  }
  // On a terminal ESC and a byte are an Alt key, ignored whole; a script has no Alt key.
  return rules.fromTerminal ? key(KeyKind::kIgnored, 2) : key(KeyKind::kEscape, 1);
}

bool isEraseCharacter(unsigned char byte, const KeyRules& rules) {
  // Only a control character can be the erase key; a printable one stays a character.
  return static_cast<int>(byte) == rules.eraseCharacter && (byte < 32 || byte == 127);
}

}  // namespace

Key decodeKey(std::span<const unsigned char> pending, bool moreMayFollow, bool afterCarriageReturn,
              const KeyRules& rules) {
  if (pending.empty()) return key(KeyKind::kIncomplete, 0);
  unsigned char byte = pending[0];
  if (byte == kEsc) return decodeEscape(pending, moreMayFollow, rules);
  if (byte == 13) return key(KeyKind::kEnter, 1);
  if (byte == 10) {
    bool enter = !rules.fromTerminal && !afterCarriageReturn;
    return key(enter ? KeyKind::kEnter : KeyKind::kIgnored, 1);
  }
  if (byte == 8 || byte == 127 || isEraseCharacter(byte, rules)) return key(KeyKind::kBackspace, 1);
  if (byte >= 32 && byte <= 126) return key(KeyKind::kCharacter, 1, static_cast<char>(byte));
  return key(KeyKind::kIgnored, 1);
}

KeyReader::KeyReader(int fd, KeyRules rules) : fd_(fd), rules_(rules) {}

std::optional<Key> KeyReader::nextKey() {
  bool moreMayFollow = true;
  for (;;) {
    Key decoded =
        decodeKey({pending_, pendingLength_}, moreMayFollow, afterCarriageReturn_, rules_);
    if (decoded.kind != KeyKind::kIncomplete) {
      afterCarriageReturn_ = pending_[decoded.length - 1] == 13;
      pendingLength_ -= decoded.length;
      for (std::size_t i = 0; i < pendingLength_; ++i) pending_[i] = pending_[decoded.length + i];
      return decoded;
    }
    if (pendingLength_ == sizeof pending_) {
      // Only a control sequence grows this long; its parameters are ignored anyway, so keep
      // ESC [ and one of them, so that it stays no Left-arrow, and read on to its final byte.
      pendingLength_ = 3;
    }
    // The first byte of a key may take as long as the user likes; the rest must come quickly.
    int wait = pendingLength_ == 0 ? -1 : kEscapeWaitMilliseconds;
    switch (console::readByteWithin(fd_, wait, pending_[pendingLength_])) {
      case console::ByteArrival::kByte: ++pendingLength_; break;
      case console::ByteArrival::kNone: moreMayFollow = false; break;
      case console::ByteArrival::kEnd:
        if (pendingLength_ == 0) return std::nullopt;
        moreMayFollow = false;
        break;
      case console::ByteArrival::kInterrupted:
        if (console::takeResumed()) return key(KeyKind::kResumed, 0);
        break;
    }
  }
}

}  // namespace inlconv
