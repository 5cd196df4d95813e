// The run-time error numbers that the shared operations raise: the rows of errors.def, which
// the DOS programs' come from too (the run-time error stop that every failure ends in is
// runtime.h's). The file system's numbers come from the two tables of
// file_errors.h.
#pragma once

namespace console {

/// kErrorName: the error number Name, as errors.def gives it.
#define ERROR_NUMBER(name, number) inline constexpr int kError##name = number;
#include "console/errors.def"

}  // namespace console
