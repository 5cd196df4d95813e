// The one line that names the processor.
#pragma once

#include <cstdint>

#include "console/screen.h"

namespace procprobe {

/// Prints "Your CPU is an [80", the digits of `cpuCode`, "/88" for 86 only, "]" and a line
/// end, as separate items on `screen`.
void reportProcessor(std::int16_t cpuCode, console::Screen& screen);

}  // namespace procprobe
