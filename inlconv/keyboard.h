// Keys from the keyboard: a decoder over raw bytes and a reader that feeds it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace inlconv {

/// What a run of input bytes means to the line reader.
enum class KeyKind {
  kCharacter,   ///< a character 32 to 126
  kBackspace,   ///< 8, 127 or the terminal's erase character
  kLeftArrow,   ///< ESC [ D or ESC O D
  kEscape,      ///< ESC alone, and from a script ESC before any byte but "[" and "O"
  kEnter,       ///< 13, and from a script a line feed that does not follow a 13
  kIgnored,     ///< every other byte or escape sequence, read whole
  kIncomplete,  ///< the bytes so far begin a key that more bytes may finish
  kResumed,     ///< not a key: the program was stopped and continued while waiting
};

/// One decoded key and how many bytes it took.
struct Key {
  KeyKind kind = KeyKind::kIgnored;
  char character = 0;
  std::size_t length = 0;
};

/// How bytes are read as keys on this input.
struct KeyRules {
  int eraseCharacter = -1;  ///< the terminal's erase character, -1 for none
  /// Keys from a terminal. From a pipe or a file (a script) a lone line feed ends an entry too,
  /// and as no Alt key arrives from there, ESC before a byte other than "[" or "O" is the
  /// Escape key and that byte a key of its own.
  bool fromTerminal = true;
};

/// Decodes the first key in `pending`. `moreMayFollow` says whether further bytes may still
/// arrive in time to belong to it; `afterCarriageReturn` whether the byte before was a 13.
Key decodeKey(std::span<const unsigned char> pending, bool moreMayFollow, bool afterCarriageReturn,
              const KeyRules& rules);

/// Reads keys from a descriptor one byte at a time, so that nothing beyond the keys taken is
/// consumed, and waits about 50 ms to tell a lone ESC from the start of a sequence.
class KeyReader {
 public:
  /// A reader of `fd` decoding with `rules`.
  KeyReader(int fd, KeyRules rules);
  /// The next key, or nothing at the end of the input.
  std::optional<Key> nextKey();

 private:
  int fd_;
  KeyRules rules_;
  unsigned char pending_[32] = {};
  std::size_t pendingLength_ = 0;
  bool afterCarriageReturn_ = false;
};

}  // namespace inlconv
