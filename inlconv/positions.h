// The fixed position of every step of inlconv that can end in the run-time error stop: the
// rows of steps.def, which the DOS program's positions come from too.
#pragma once

namespace inlconv::position {

/// kName: the position of the step Name, as steps.def gives it.
#define STEP(name, position) inline constexpr int k##name = position;
#include "inlconv/steps.def"

}  // namespace inlconv::position
