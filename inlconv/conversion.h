// The conversion of the input file into the include file, and the closing report. The loop
// that writes the items is writeIncludeItems in include_writer.h.
#pragma once

#include <string>

namespace inlconv {

/// Opens the input, takes its length, creates the include file, writes every byte into it as
/// an item, closes both and reports the number of bytes read.
void writeIncludeFile(const std::string& nameIn, const std::string& nameOut);

}  // namespace inlconv
