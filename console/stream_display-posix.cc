// The stream display's output on POSIX systems: standard output, written whole.
#include "console/console-posix.h"
#include "console/stream_display.h"

namespace console {

void StreamDisplay::send(std::string_view bytes) { writeDisplay(bytes); }

}  // namespace console
