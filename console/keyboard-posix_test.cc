// The keyboard on a real descriptor: a pipe, as when the keys come from a script.
#include "console/keyboard-posix.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace console {
namespace {

// Reads every key that `input` gives through a pipe that is then closed.
std::vector<KeyKind> keysFromPipe(const std::string& input) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  EXPECT_EQ(write(ends[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(ends[1]);
  ByteKeyboard keyboard(ends[0], KeyRules{.eraseCharacter = -1, .fromTerminal = false});
  std::vector<KeyKind> kinds;
  Key key;
  while (keyboard.nextKey(key) == KeyArrival::kKey) kinds.push_back(key.kind);
  close(ends[0]);
  return kinds;
}

TEST(ByteKeyboard, ReadsKeysFromAPipeUntilItsEnd) {
  using K = KeyKind;
  EXPECT_EQ(keysFromPipe("A\rB\nC\r\nD"),
            (std::vector{K::kCharacter, K::kEnter, K::kCharacter, K::kEnter, K::kCharacter,
                         K::kEnter, K::kIgnored, K::kCharacter}));
  EXPECT_EQ(keysFromPipe("x\x1b[Dy\x1b"),
            (std::vector{K::kCharacter, K::kLeftArrow, K::kCharacter, K::kEscape}));
  EXPECT_EQ(keysFromPipe("a\x1b"
                         "d"),
            (std::vector{K::kCharacter, K::kEscape, K::kCharacter}));
  EXPECT_TRUE(keysFromPipe("").empty());
  for (std::size_t parameters : {29, 30, 31, 100}) {  // a long sequence is still read whole
    EXPECT_EQ(keysFromPipe("\x1b[" + std::string(parameters, '1') + "Dx"),
              (std::vector{K::kIgnored, K::kCharacter}))
        << parameters;
  }
}

}  // namespace
}  // namespace console
