// The keyboard on POSIX systems: the bytes of a descriptor through the key decoder
// (keyboard-posix.cc, where the terminal's mode is described).
#pragma once

#include <cstddef>

#include "console/key_decoder.h"
#include "console/keyboard.h"

namespace console {

/// Keys from the bytes of a descriptor, read one at a time so that nothing beyond the keys
/// taken is consumed.
class ByteKeyboard {
 public:
  /// The keys of `fd`, decoded with `rules`.
  ByteKeyboard(int fd, KeyRules rules) : fd_(fd), decoder_(rules) {}
  /// The rules from now on.
  void setRules(const KeyRules& rules) { decoder_.setRules(rules); }
  /// Says that the next `count` bytes were typed in the terminal's own line mode.
  void typedInLineMode(std::size_t count);
  /// Waits as long as it takes for the next key: kKey, kEnd at the end of the input, or
  /// kResumed when the program was stopped and continued meanwhile.
  KeyArrival nextKey(Key& key);

 private:
  int fd_;
  KeyDecoder decoder_;
};

}  // namespace console
