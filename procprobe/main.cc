// procprobe: tells which generation of the 8086 family the processor belongs to.
#include <cstdint>

#include "console/runtime.h"
#include "procprobe/probe.h"
#include "procprobe/report.h"

int main(int argc, char** argv) {
  console::startUp(argc, argv);
  std::int16_t cpuCode = 0;
  procprobe::probeProcessor(&cpuCode);
  procprobe::reportProcessor(cpuCode, console::screen());
  console::endProgram();
}
