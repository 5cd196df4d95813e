// The command tail as DOS passes it in the PSP.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dos {

/// Where the command tail lies in the PSP: a length byte, then up to 127 characters, ended
/// by a carriage return.
inline constexpr std::uint16_t kCommandTailOffset = 0x80;
/// The bytes of the PSP from the length byte on that hold the tail.
inline constexpr std::size_t kCommandTailBytes = 128;

/// The words of the command line from the PSP's tail area `tail` (the length byte first): the
/// whole tail as one word, exactly as DOS passes it (blanks and letter case kept), or no word
/// when it is empty. At most 127 characters are taken, and a carriage return ends it early.
std::vector<std::string> commandTailWords(std::span<const std::uint8_t> tail);

}  // namespace dos
