// inlconv: converts a file of machine code into an include file of "$INLINE " lines.
#include "console/runtime.h"
#include "inlconv/conversion.h"
#include "inlconv/dialogue.h"
#include "inlconv/own_names.h"

int main(int argc, char** argv) {
  // A start-up that fails for memory keeps its message out of the files named here.
  console::startUp(argc, argv, inlconv::outputIsNamedFile);
  inlconv::FileNames names = inlconv::settleFileNames();
  inlconv::writeIncludeFile(names.nameIn, names.nameOut);
  console::endProgram();
}
