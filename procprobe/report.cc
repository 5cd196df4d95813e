#include "procprobe/report.h"

#include <string>

#include "console/text.h"
#include "procprobe/positions.h"
#include "procprobe/probe.h"

namespace procprobe {

void reportProcessor(std::int16_t cpuCode, console::Screen& screen) {
  std::string number =
      console::makeText(position::kNumberText, [cpuCode] { return console::numberText(cpuCode); });
  // From the second character on: the sign position's blank is dropped.
  std::string cpuText = console::midText(number, 2, position::kCpuText);
  screen.printText("Your CPU is an [80");
  screen.printText(cpuText);
  if (cpuCode == kCode8086) screen.printText("/88");
  screen.printText("]");
  screen.endLine();
}

}  // namespace procprobe
