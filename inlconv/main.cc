// inlconv: converts a file of machine code into an include file of "$INLINE " lines.
#include "console/runtime.h"
#include "inlconv/conversion.h"
#include "inlconv/dialogue.h"

int main(int argc, char** argv) {
  console::startUp(argc, argv);
  inlconv::FileNames names = inlconv::settleFileNames();
  inlconv::writeIncludeFile(names.nameIn, names.nameOut);
  console::endProgram();
}
