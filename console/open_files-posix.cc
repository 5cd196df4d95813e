// Closing a file on POSIX systems.
#include <unistd.h>

#include "console/open_files.h"

namespace console {

int closeFile(int fd) { return ::close(fd); }

}  // namespace console
