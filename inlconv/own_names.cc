#include "inlconv/own_names.h"

#include "console/open_files.h"
#include "inlconv/devices.h"

namespace inlconv {

void claimFileName(std::string_view name) {
  // Only a file's display needs to know; a terminal or a pipe is no file of the program's.
  if (!console::consoleHoldsText()) return;
  name = usedPart(name);
  if (deviceOf(name) == Device::kDisk && !name.empty()) claimDiskFile(name);
}

}  // namespace inlconv
