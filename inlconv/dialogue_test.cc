/*
 * Tests the parts of the dialogue that need no real keyboard: name completion, single keys and the
 * command tail. Keys go straight to applyKey with a screen over a captured stream. The tests can
 * then compare both the bytes sent and the entry left in held.
 */
#include "inlconv/dialogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/captured_stream.h"

namespace inlconv {
namespace {

using console::Key;
using console::KeyKind;

TEST(CompleteNames, DefaultTypesAndTheDerivedName) {
  struct Case {
    std::string typedIn, typedOut, nameIn, nameOut;
  };
  // The first "." in the name decides, counted from 1. In "C:\MY.DIR\PROG" it is at 6, so no type
  // is added and the output is those six characters plus INC. In ".\X" it is at 1, below the
  // threshold of 2, so ".COM" is added.
  const Case cases[] = {
      {"PROG", "", "PROG.COM", "PROG.INC"},
      {"A.B", "", "A.B", "A.INC"},
      {"PROG", "OUT", "PROG.COM", "OUT.INC"},
      {"PROG", "OUT.TXT", "PROG.COM", "OUT.TXT"},
      {"PROG", ".OUT", "PROG.COM", ".OUT.INC"},
      {".\\X", "", ".\\X.COM", ".INC"},
      {".\\PROG.COM", "", ".\\PROG.COM.COM", ".INC"},
      {"C:\\MY.DIR\\PROG", "", "C:\\MY.DIR\\PROG", "C:\\MY.INC"},
      {"PROG.", "", "PROG.", "PROG.INC"},
      {"IN.COM OUT.INC", "", "IN.COM OUT.INC", "IN.INC"},
      {"prog ", "", "prog .COM", "prog .INC"},
      {" ", "", " .COM", " .INC"},
      {"hello", "out", "hello.COM", "out.INC"},
  };
  for (const Case& c : cases) {
    FileNames names{c.typedIn, c.typedOut};
    completeNames(names);
    EXPECT_EQ(names.nameIn, c.nameIn) << c.typedIn << " / " << c.typedOut;
    EXPECT_EQ(names.nameOut, c.nameOut) << c.typedIn << " / " << c.typedOut;
  }
}

// Types `keys` into an entry on a captured 80-column pipe screen.
std::string typeInto(std::string& held, const std::vector<Key>& keys) {
  // Each call captures on a new stream, so the result holds just its own echo, while held carries
  // over.
  console::CapturedStream stream;
  console::Screen screen(stream);
  for (const Key& key : keys) applyKey(key, "> ", held, screen);
  return stream.bytes;
}

Key character(char c) { return Key{KeyKind::kCharacter, c}; }
const Key kBackspace{KeyKind::kBackspace, 0};
const Key kLeft{KeyKind::kLeftArrow, 0};
const Key kEscape{KeyKind::kEscape, 0};
const Key kIgnored{KeyKind::kIgnored, 0};

TEST(ApplyKey, EchoAndErase) {
  std::string held;
  EXPECT_EQ(typeInto(held, {character('a'), character('b'), kBackspace, character('c')}),
            "ab\b \bc");
  EXPECT_EQ(held, "ac");
  EXPECT_EQ(typeInto(held, {kLeft}), "\b \b");
  EXPECT_EQ(held, "a");
}

TEST(ApplyKey, EscapeErasesEveryHeldCharacterAndNothingWhenEmpty) {
  std::string held = "abc";
  EXPECT_EQ(typeInto(held, {kEscape}), "\b \b\b \b\b \b");
  EXPECT_EQ(held, "");
  // With nothing held the count is cut to 0, so pop_back is not reached on an empty string.
  EXPECT_EQ(typeInto(held, {kEscape, kBackspace, kLeft, kIgnored}), "");
  EXPECT_EQ(held, "");
}

TEST(ApplyKey, TheEntryHoldsAtMost255Characters) {
  std::string held(254, 'x');
  typeInto(held, {character('y')});
  ASSERT_EQ(held.size(), 255u);
  EXPECT_EQ(typeInto(held, {character('z')}), "");  // the 256th is refused, with no echo
  EXPECT_EQ(held.back(), 'y');
  typeInto(held, {kBackspace});
  EXPECT_EQ(held, std::string(254, 'x'));
}

// A display of `width` columns that cannot go back into the line above, whose bytes are kept.
class LineDisplay : public console::CapturedStream {
 public:
  explicit LineDisplay(int width) : CapturedStream(width) {}
  bool reachesLineAbove() const override { return false; }
};

TEST(ApplyKey, WhereErasingWouldGoUpTheLineIsShownAgainBelow) {
  struct Case {
    const char* what;
    std::string held;
    int column;
    Key key;
    std::string bytes, left;
  };
  // An erase stays in place while its count is below the column. With ten columns, "> abcdefgh"
  // fills the line and leaves column 1, so even one Backspace shows the line again. Ten characters
  // escaped at column 3 do too, after a line end.
  const Case cases[] = {
      {"Backspace on the line", "abc", 6, kBackspace, "\b \b", "ab"},
      {"Backspace at the left edge", "abcdefgh", 1, kBackspace, "> abcdefg", "abcdefg"},
      {"Escape with the entry on the line", "ab", 5, kEscape, "\b \b\b \b", ""},
      {"Escape with the entry over two lines", "abcdefghij", 3, kEscape, "\n> ", ""},
  };
  for (const Case& c : cases) {
    LineDisplay display(10);
    console::Screen screen(display);
    // The held text was not echoed here, so the cursor is put where it would stand: "> abc" fills
    // five columns, giving 6.
    screen.setColumn(c.column);
    std::string held = c.held;
    applyKey(c.key, "> ", held, screen);
    EXPECT_EQ(display.bytes, c.bytes) << c.what;
    EXPECT_EQ(held, c.left) << c.what;
  }
}

TEST(CommandTail, WordsJoinedByBlanksWithLeadingBlanksDropped) {
  // Only blanks are dropped from the front, so the tab before X stays; the blank ending "prog "
  // adds to the joining one.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, ""},
      {{"   "}, ""},
      {{"", "\tX", "prog ", "OUT.INC"}, "\tX prog  OUT.INC"},
      {{" ", " PROG"}, "PROG"},
      {{"IN.COM", "OUT.INC"}, "IN.COM OUT.INC"},
      {{"prog "}, "prog "},
  };
  for (const auto& [words, tail] : cases) {
    EXPECT_EQ(commandTail(words, 0), tail) << testing::PrintToString(words);
  }
}

}  // namespace
}  // namespace inlconv
