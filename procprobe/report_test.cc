#include "procprobe/report.h"

#include <gtest/gtest.h>

#include "console/captured_stream.h"

namespace procprobe {
namespace {

TEST(ReportProcessor, TheLineForEachCode) {
  const std::pair<std::int16_t, const char*> cases[] = {
      {86, "Your CPU is an [8086/88]\n"},
      {186, "Your CPU is an [80186]\n"},
      {286, "Your CPU is an [80286]\n"},
      {386, "Your CPU is an [80386]\n"},
  };
  for (const auto& [code, line] : cases) {
    console::CapturedStream stream(80);
    console::Screen screen(stream);
    reportProcessor(code, screen);
    EXPECT_EQ(stream.bytes, line) << code;
  }
}

TEST(ReportProcessor, ItemsAreFittedOneByOne) {
  // 19 columns: the 18-character first item fits, the digits do not and start a new line.
  console::CapturedStream stream(19);
  console::Screen screen(stream);
  reportProcessor(86, screen);
  EXPECT_EQ(stream.bytes, "Your CPU is an [80\n86/88]\n");
}

}  // namespace
}  // namespace procprobe
