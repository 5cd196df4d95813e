// Text between the programs' byte strings and the wide (UTF-16) strings of the Windows calls.
// The byte strings hold UTF-8; a lone surrogate, which a Windows name may hold although no
// UTF-8 text can, keeps its three-byte form (ED A0 80 to ED BF BF), so that every wide name
// comes back unchanged and still names its own file.
#pragma once

#include <string>
#include <string_view>

namespace console {

/// The UTF-8 bytes of a wide string as the system gives it (command-line words).
std::string utf8Text(std::u16string_view wide);

/// The wide string of UTF-8 bytes, for the system's wide calls (file names); a byte that
/// begins no well-formed sequence becomes U+FFFD.
std::u16string utf16Text(std::string_view utf8);

}  // namespace console
