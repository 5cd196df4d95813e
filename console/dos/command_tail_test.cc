#include "console/dos/command_tail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dos {
namespace {

// The tail area as DOS fills it: the length byte, the text, a carriage return.
std::vector<std::uint8_t> tailArea(const std::string& text, int lengthByte = -1) {
  std::vector<std::uint8_t> area(kCommandTailBytes, 0);
  area[0] = static_cast<std::uint8_t>(lengthByte < 0 ? text.size() : lengthByte);
  for (std::size_t i = 0; i < text.size() && i + 1 < area.size(); ++i) area[i + 1] = text[i];
  if (text.size() + 1 < area.size()) area[text.size() + 1] = '\r';
  return area;
}

TEST(CommandTail, TheWholeTailIsOneWordAsDosPassesIt) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
  } const cases[] = {
      {"", {}},
      {" PROG", {" PROG"}},
      {"   ", {"   "}},
      {" IN.COM  OUT.INC ", {" IN.COM  OUT.INC "}},
      {" prog \tx", {" prog \tx"}},
  };
  for (const Case& c : cases) EXPECT_EQ(commandTailWords(tailArea(c.text)), c.words) << c.text;
}

TEST(CommandTail, AtMost127CharactersAndACarriageReturnEndsIt) {
  std::string longest(127, 'A');
  EXPECT_EQ(commandTailWords(tailArea(longest)), std::vector<std::string>{longest});
  // A length byte beyond the area's 127 characters is taken as 127.
  std::vector<std::uint8_t> area = tailArea(longest, 255);
  EXPECT_EQ(commandTailWords(area), std::vector<std::string>{longest});
  // A length byte that overstates the text: the carriage return ends it.
  EXPECT_EQ(commandTailWords(tailArea(" AB", 10)), std::vector<std::string>{" AB"});
  EXPECT_EQ(commandTailWords({}), std::vector<std::string>{});
}

}  // namespace
}  // namespace dos
