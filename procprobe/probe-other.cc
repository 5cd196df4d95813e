// The probe on a processor outside the 8086 family (ARM, RISC-V and the like): there is no
// 8086 flags register to try, so it reports the 80386, the generation whose flags behave as
// every later processor's do.
#include "procprobe/probe.h"

namespace procprobe {

void probeProcessor(std::int16_t* cpuCode) { *cpuCode = kCode80386; }

}  // namespace procprobe
