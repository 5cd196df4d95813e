/*
 * Runs the whole conversion in one pass, from opening the input to reporting its length.
 */
#include "inlconv/conversion.h"

#include "console/runtime.h"
#include "inlconv/files.h"
#include "inlconv/include_writer.h"
#include "inlconv/positions.h"
#include "inlconv/texts.h"

namespace inlconv {

void writeIncludeFile(const std::string& nameIn, const std::string& nameOut) {
  InputFile input = InputFile::open(nameIn, position::kOpenInput);
  std::int16_t byteCount =
      console::storeInteger(input.inputLength(position::kInputLength), position::kStoreByteCount);
  // The input stays open across this call: on DOS, createDisk compares the two names only while
  // the input holds a handle.
  IncludeFile include = IncludeFile::create(nameOut, input, position::kCreateInclude);
  writeIncludeItems(byteCount, input, include);
  closeFiles(input, include, position::kCloseFiles);
  console::printText(text::kComplete);
  console::printNumber(byteCount);
  console::printText(text::kBytesRead);
  console::endLine();
}

}  // namespace inlconv
