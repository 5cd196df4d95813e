// Closing a file on Windows: a descriptor of the C run-time.
#include <io.h>

#include "console/open_files.h"

namespace console {

int closeFile(int fd) { return _close(fd); }

}  // namespace console
