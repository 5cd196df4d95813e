#include "console/text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "console/runtime.h"

namespace console {
namespace {

TEST(NumberText, SignPositionThenDigits) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, " 0"},  {5, " 5"},         {86, " 86"},        {386, " 386"},     {-1, "-1"},
      {-7, "-7"}, {32767, " 32767"}, {-32768, "-32768"}, {65535, " 65535"}, {300, " 300"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(numberText(value), expected) << value;
}

TEST(TextOperations, FindLeftMidAndJoin) {
  EXPECT_EQ(findText("C:\\MY.DIR\\PROG", "."), 6u);
  EXPECT_EQ(findText(".\\X", "."), 1u);
  EXPECT_EQ(findText("PROG", "."), 0u);
  EXPECT_EQ(leftText("PROG.COM", 5, 0), "PROG.");
  EXPECT_EQ(leftText("AB", 5, 0), "AB");
  EXPECT_EQ(midText(" 386", 2, 0), "386");
  EXPECT_EQ(midText("AB", 3, 0), "");
  EXPECT_EQ(joinText("PROG", ".COM", 0), "PROG.COM");
  EXPECT_EQ(joinText(std::string(32766, 'x'), "y", 0).size(), kMaxTextLength);
}

TEST(TextOperationsDeathTest, JoinBeyondTheLongestTextStopsWithError15) {
  // The message goes to standard output; the dying child sends it where the death test looks.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        joinText(std::string(32767, 'x'), "y", 77);
      },
      testing::ExitedWithCode(0), "^\nError 15  at pgm-ctr: 77 $");
}

TEST(TextOperationsDeathTest, RunningOutOfStorageStopsWithError14AtTheStepMakingTheText) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer's allocator ends the run itself on an impossible request";
#else
  // More than any system can give: the working storage is given up first, then the step
  // that makes the text stops.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        startUp(0, nullptr);
        makeText(123, [] { return std::string(std::size_t{1} << 60, 'x'); });
      },
      testing::ExitedWithCode(0), "^\nError 14  at pgm-ctr: 123 $");
#endif
}

}  // namespace
}  // namespace console
