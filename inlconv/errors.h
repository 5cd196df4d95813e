// The run-time error numbers that inlconv's own steps raise: the rows of errors.def, which
// the DOS program's come from too. The shared ones are in console/errors.h, the file system's
// come from the tables of console/file_errors.h.
#pragma once

namespace inlconv {

/// kErrorName: the error number Name, as errors.def gives it.
#define ERROR_NUMBER(name, number) inline constexpr int kError##name = number;
#include "inlconv/errors.def"

}  // namespace inlconv
