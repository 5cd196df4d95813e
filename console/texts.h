// The run-time's fixed texts: the rows of texts.def, which the DOS run-time's come from too.
#pragma once

#include <string_view>

namespace console::text {

/// kName: the text Name of texts.def.
#define TEXT(name, string) inline constexpr std::string_view k##name = string;
#include "console/texts.def"

}  // namespace console::text
