/*
 * Reduces the tail area to at most one word by narrowing a view of it, copying only the final
 * text.
 */
#include "console/dos/command_tail.h"

#include <algorithm>

namespace dos {

std::vector<std::string> commandTailWords(std::span<const std::uint8_t> tail) {
  if (tail.empty()) return {};
  // A length byte of 255 in a full area gives min(255, 127, 127) = 127.
  std::size_t length = std::min<std::size_t>({tail[0], tail.size() - 1, kCommandTailBytes - 1});
  std::span<const std::uint8_t> text = tail.subspan(1, length);
  text = text.first(std::find(text.begin(), text.end(), '\r') - text.begin());
  if (text.empty()) return {};
  return {std::string(text.begin(), text.end())};
}

}  // namespace dos
