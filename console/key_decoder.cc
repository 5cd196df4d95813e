#include "console/key_decoder.h"

#include "console/control_codes.h"

namespace console {
namespace {

DecodedKey complete(KeyKind kind, std::size_t length, char character = 0) {
  return DecodedKey{true, Key{kind, character}, length};
}

DecodedKey incomplete(std::size_t length) { return DecodedKey{false, Key{}, length}; }

// ESC [ parameters (0x30-0x3F), intermediates (0x20-0x2F), then a final byte 0x40-0x7E.
DecodedKey decodeControlSequence(std::span<const unsigned char> pending, bool moreMayFollow) {
  for (std::size_t i = 2; i < pending.size(); ++i) {
    unsigned char byte = pending[i];
    if (byte >= 0x40 && byte <= 0x7E) {
      bool leftArrow = i == 2 && byte == 'D';
      return complete(leftArrow ? KeyKind::kLeftArrow : KeyKind::kIgnored, i + 1);
    }
    if (byte < 0x20 || byte > 0x3F) return complete(KeyKind::kIgnored, i);  // broken off
  }
  return moreMayFollow ? incomplete(pending.size()) : complete(KeyKind::kIgnored, pending.size());
}

DecodedKey decodeEscape(std::span<const unsigned char> pending, bool moreMayFollow,
                        const KeyRules& rules) {
  if (pending.size() == 1) return moreMayFollow ? incomplete(1) : complete(KeyKind::kEscape, 1);
  if (pending[1] == '[') return decodeControlSequence(pending, moreMayFollow);
  if (pending[1] == 'O') {
    if (pending.size() == 2) return moreMayFollow ? incomplete(2) : complete(KeyKind::kIgnored, 2);
    return complete(pending[2] == 'D' ? KeyKind::kLeftArrow : KeyKind::kIgnored, 3);
  }
  // On a terminal ESC and a byte are an Alt key, ignored whole; a script has no Alt key.
  return rules.fromTerminal ? complete(KeyKind::kIgnored, 2) : complete(KeyKind::kEscape, 1);
}

bool isEraseCharacter(unsigned char byte, const KeyRules& rules) {
  // Only a control character can be the erase key; a printable one stays a character.
  return static_cast<int>(byte) == rules.eraseCharacter && control::isControl(byte);
}

}  // namespace

DecodedKey decodeKey(std::span<const unsigned char> pending, bool moreMayFollow,
                     bool afterCarriageReturn, const KeyRules& rules) {
  if (pending.empty()) return incomplete(0);
  unsigned char byte = pending[0];
  if (byte == control::kEscape) return decodeEscape(pending, moreMayFollow, rules);
  if (byte == control::kCarriageReturn) return complete(KeyKind::kEnter, 1);
  if (byte == control::kLineFeed) {
    bool enter = (!rules.fromTerminal || rules.lineMode) && !afterCarriageReturn;
    return complete(enter ? KeyKind::kEnter : KeyKind::kIgnored, 1);
  }
  if (byte == control::kBackspace || byte == control::kDelete || isEraseCharacter(byte, rules)) {
    return complete(KeyKind::kBackspace, 1);
  }
  if (control::isPrintable(byte)) return complete(KeyKind::kCharacter, 1, static_cast<char>(byte));
  return complete(KeyKind::kIgnored, 1);
}

void KeyDecoder::push(unsigned char byte) {
  if (pendingLength_ == sizeof pending_) {
    // Only a control sequence grows this long; its parameters are ignored anyway, so keep
    // ESC [ and one of them, so that it stays no Left-arrow, and read on to its final byte.
    pendingLength_ = 3;
  }
  pendingInLineMode_[pendingLength_] = lineModeBytesToCome_ > 0;
  if (lineModeBytesToCome_ > 0) --lineModeBytesToCome_;
  pending_[pendingLength_++] = byte;
}

std::optional<Key> KeyDecoder::takeKey(bool moreMayFollow) {
  if (pendingLength_ == 0) return std::nullopt;
  KeyRules rules = rules_;
  if (pendingInLineMode_[0]) rules.lineMode = true;
  DecodedKey decoded =
      decodeKey({pending_, pendingLength_}, moreMayFollow, afterCarriageReturn_, rules);
  if (!decoded.complete) return std::nullopt;
  afterCarriageReturn_ = pending_[decoded.length - 1] == control::kCarriageReturn;
  pendingLength_ -= decoded.length;
  for (std::size_t i = 0; i < pendingLength_; ++i) {
    pending_[i] = pending_[decoded.length + i];
    pendingInLineMode_[i] = pendingInLineMode_[decoded.length + i];
  }
  return decoded.key;
}

}  // namespace console
