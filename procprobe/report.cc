#include "procprobe/report.h"

#include <string>
#include <string_view>

#include "console/text.h"
#include "procprobe/positions.h"
#include "procprobe/probe.h"

namespace procprobe {
namespace text {

// The report's texts: the rows of texts.def, which the DOS program's come from too.
#define TEXT(name, string) constexpr std::string_view k##name = string;
#include "procprobe/texts.def"

}  // namespace text

void reportProcessor(std::int16_t cpuCode, console::Screen& screen) {
  std::string number =
      console::makeText(position::kNumberText, [cpuCode] { return console::numberText(cpuCode); });
  // From the second character on: the sign position's blank is dropped.
  std::string cpuText = console::midText(number, 2, position::kCpuText);
  screen.printText(text::kYourCpu);
  screen.printText(cpuText);
  if (cpuCode == kCode8086) screen.printText(text::kSlash88);
  screen.printText(text::kClosingBracket);
  screen.endLine();
}

}  // namespace procprobe
