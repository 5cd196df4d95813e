// For the tests of both programs: the stream display of a pipe whose bytes are caught.
#pragma once

#include <string>
#include <string_view>

#include "console/stream_display.h"

namespace console {

/// A pipe of `width` columns ("\n" line ends) whose bytes land in `bytes`.
class CapturedStream : public StreamDisplay {
 public:
  /// A pipe counted as `width` columns.
  explicit CapturedStream(int width = 80) : StreamDisplay(width, "\n") {}
  /// Everything sent so far.
  std::string bytes;

 protected:
  void send(std::string_view sent) override { bytes.append(sent); }
};

}  // namespace console
