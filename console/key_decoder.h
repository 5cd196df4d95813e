// The key decoder: the bytes of a terminal, a pipe or a file turned into keys. Pure: the
// platform reads the bytes (keyboard-posix.cc, and the pipes and files of keyboard-win32.cc).
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "console/keyboard.h"

namespace console {

/// How bytes are read as keys on this input.
struct KeyRules {
  int eraseCharacter = -1;  ///< the terminal's erase character, -1 for none
  /// Keys from a terminal. From a pipe or a file (a script) a lone line feed ends an entry too,
  /// and as no Alt key arrives from there, ESC before a byte other than "[" or "O" is the
  /// Escape key and that byte a key of its own.
  bool fromTerminal = true;
  /// Keys from a terminal in its own line mode (key-by-key mode could not be had): Enter
  /// arrives there as a line feed, so a line feed that does not follow a 13 ends an entry.
  bool lineMode = false;
};

/// The first key of some bytes, or that they only begin one.
struct DecodedKey {
  bool complete = false;   ///< false: the bytes so far begin a key that more bytes may finish
  Key key;                 ///< the key, when complete
  std::size_t length = 0;  ///< the bytes it takes
};

/// Decodes the first key in `pending`. `moreMayFollow` says whether further bytes may still
/// arrive in time to belong to it; `afterCarriageReturn` whether the byte before was a 13.
DecodedKey decodeKey(std::span<const unsigned char> pending, bool moreMayFollow,
                     bool afterCarriageReturn, const KeyRules& rules);

/// How long the reader waits for the rest of a key begun: a lone ESC is told from the start
/// of a sequence by the silence after it.
inline constexpr int kRestOfKeyMilliseconds = 50;

/// Turns a stream of bytes into keys: holds the bytes of a key begun until it is complete.
class KeyDecoder {
 public:
  /// A decoder with `rules`, holding no byte.
  explicit KeyDecoder(KeyRules rules = {}) : rules_(rules) {}
  /// The rules from now on.
  void setRules(const KeyRules& rules) { rules_ = rules; }
  /// Whether bytes of a key begun are held.
  bool holdsBytes() const { return pendingLength_ > 0; }
  /// Says that the next `count` bytes pushed were typed while the terminal was still in its
  /// own line mode (typed ahead before the keyboard was taken): their line feeds are Enter.
  void typedInLineMode(std::size_t count) { lineModeBytesToCome_ = count; }
  /// Adds one byte of input, after `takeKey` found no complete key in those held.
  void push(unsigned char byte);
  /// Takes the first key from the bytes held. With `moreMayFollow` false the bytes held make a
  /// key as they stand. Nothing when they make no complete key, or none is held.
  std::optional<Key> takeKey(bool moreMayFollow);

 private:
  KeyRules rules_;
  unsigned char pending_[32] = {};
  bool pendingInLineMode_[32] = {};  // which of the bytes held were typed in line mode
  std::size_t pendingLength_ = 0;
  std::size_t lineModeBytesToCome_ = 0;
  bool afterCarriageReturn_ = false;
};

/// What waiting for one byte of input gave.
enum class ByteArrival {
  kByte,         ///< a byte
  kNone,         ///< the time ran out
  kEnd,          ///< the end of the input
  kInterrupted,  ///< a signal came first
};

/// Reads the next key through `decoder`, one byte at a time with `readByte(waitMilliseconds,
/// byte)` (-1: as long as it takes), so that nothing beyond the key is consumed: the first
/// byte of a key may take as long as the user likes, the rest must follow within
/// kRestOfKeyMilliseconds. Gives kByte with the key in `key`, kEnd at the end of the input,
/// or kInterrupted when a signal came first (the bytes held stay for the next call).
template <typename ReadByte>
ByteArrival readKey(KeyDecoder& decoder, ReadByte readByte, Key& key) {
  bool moreMayFollow = true;
  for (;;) {
    if (std::optional<Key> taken = decoder.takeKey(moreMayFollow)) {
      key = *taken;
      return ByteArrival::kByte;
    }
    unsigned char byte = 0;
    switch (readByte(decoder.holdsBytes() ? kRestOfKeyMilliseconds : -1, byte)) {
      case ByteArrival::kByte: decoder.push(byte); break;
      case ByteArrival::kNone: moreMayFollow = false; break;
      case ByteArrival::kEnd:
        if (!decoder.holdsBytes()) return ByteArrival::kEnd;
        moreMayFollow = false;
        break;
      case ByteArrival::kInterrupted: return ByteArrival::kInterrupted;
    }
  }
}

}  // namespace console
