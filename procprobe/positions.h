// The fixed position of every step of procprobe that can end in the run-time error stop: the
// rows of steps.def.
#pragma once

namespace procprobe::position {

/// kName: the position of the step Name, as steps.def gives it.
#define STEP(name, position) inline constexpr int k##name = position;
#include "procprobe/steps.def"

}  // namespace procprobe::position
