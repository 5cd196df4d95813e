// Closing a file of the run on DOS (function 3Eh); DOS's error code goes to errno, as the
// system's error of a close does elsewhere.
#include <cerrno>

#include "console/dos/machine.h"
#include "console/open_files.h"

namespace console {

int closeFile(int fd) {
  dos::Registers registers = dos::interrupt(0x21, 0x3e00, static_cast<std::uint16_t>(fd));
  if (!registers.carry()) return 0;
  errno = registers.ax;
  return -1;
}

}  // namespace console
