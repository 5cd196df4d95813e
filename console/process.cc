// What the process of a run is the same for on Linux and Windows: the working storage held,
// and the console given back step by step, each step the seam's own (display.h, keyboard.h).
#include "console/process.h"

#include "console/display.h"
#include "console/keyboard.h"

namespace console {
namespace {

// The working storage held for the run: a system that cannot give it fails at once with the
// start-up message instead of midway.
constexpr std::size_t kWorkingStorage = std::size_t{1024} * 1024;

}  // namespace

std::size_t workingStorageBytes() { return kWorkingStorage; }

void giveConsoleBack() {
  giveDisplayBack();
  giveKeyboardModesBack();
}

}  // namespace console
