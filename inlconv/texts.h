// inlconv's fixed texts: the rows of texts.def, which the DOS program's come from too.
#pragma once

#include <string_view>

namespace inlconv::text {

/// The help text, a line an element (texts.def's HELP_LINE rows).
inline constexpr std::string_view kHelp[] = {
#define HELP_LINE(line) line,
#include "inlconv/texts.def"
};

/// kName: the text Name of texts.def's TEXT rows.
#define TEXT(name, string) inline constexpr std::string_view k##name = string;
#include "inlconv/texts.def"

}  // namespace inlconv::text
