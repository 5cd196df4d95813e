// Telling the generation of an 8086-family processor by how it treats its flags register and
// the count of a shift.
#pragma once

#include <cstdint>

namespace procprobe {

/// The codes of the generations told apart: the model number without its leading 80.
inline constexpr std::int16_t kCode8086 = 86;
inline constexpr std::int16_t kCode80186 = 186;
inline constexpr std::int16_t kCode80286 = 286;
inline constexpr std::int16_t kCode80386 = 386;

/// Decides the code from what `processor` does: it offers writeAndReadFlags(value), which
/// writes a 16-bit value into the flags register and returns what reads back, and
/// shiftLeft16(value, count), a 16-bit left shift carried out with the count as given.
template <typename Processor>
std::int16_t decideCpuCode(Processor& processor) {
  // The 8086 and 80186 read bit 15 back as 1 whatever is written; only bit 15 is looked at.
  if ((processor.writeAndReadFlags(0x0000) & 0x8000) == 0x8000) {
    // The 80186 uses only the low 5 bits of a shift count: 33 acts as 1.
    return processor.shiftLeft16(0xFFFF, 33) == 0 ? kCode8086 : kCode80186;
  }
  // In real mode the 80286 keeps bits 12 to 14 clear; the 80386 keeps what was written.
  return (processor.writeAndReadFlags(0x7000) & 0x7000) == 0 ? kCode80286 : kCode80386;
}

/// Probes the processor it runs on and stores the code at `cpuCode`. Afterwards the flags
/// register holds what it held before, except that the direction flag is clear. On x86 it is
/// written in assembly under this name, so that no compiled code touches the flags after
/// they are given back.
void probeProcessor(std::int16_t* cpuCode) asm("procprobe_probeProcessor");

}  // namespace procprobe
