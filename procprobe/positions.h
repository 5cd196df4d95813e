// The fixed position of every step of procprobe that can end in the run-time error stop.
#pragma once

namespace procprobe::position {

inline constexpr int kNumberText = 100;  // numberText(cpuCode)
inline constexpr int kCpuText = 110;     // cpuText = the number text from its second character

}  // namespace procprobe::position
