#include "inlconv/names-dos.h"

#include <algorithm>

#include "inlconv/devices.h"

namespace inlconv {
namespace {

constexpr std::size_t kNameLength = 8;
constexpr std::size_t kTypeLength = 3;

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool hasDrive(std::string_view name) { return name.size() >= 2 && name[1] == ':'; }

// One part of a path as DOS keeps it: the name cut to 8 characters, the type to 3, and no "."
// without a type.
std::string dosPart(std::string_view part) {
  std::size_t dot = part.find('.');
  std::string kept(part.substr(0, std::min(dot, part.size())).substr(0, kNameLength));
  if (dot != std::string_view::npos && dot + 1 < part.size()) {
    kept += '.';
    kept += part.substr(dot + 1, kTypeLength);
  }
  return kept;
}

// Adds the parts of `path` to `full` ("X:" and "\" before each part), with "." and ".."
// taken away.
void addParts(std::string_view path, std::string& full) {
  constexpr std::size_t kDriveLength = 2;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !isSeparator(path[end])) ++end;
    std::string_view part = path.substr(start, end - start);
    if (part == "..") {
      std::size_t last = full.rfind('\\');
      full.erase(last == std::string::npos ? kDriveLength : last);
    } else if (!part.empty() && part != ".") {
      full += '\\';
      full += dosPart(part);
    }
    start = end + 1;
  }
}

}  // namespace

int driveOfName(std::string_view name, int currentDrive) {
  if (!hasDrive(name)) return currentDrive;
  char letter = name[0];
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  return letter - 'A';
}

std::string fullDosName(std::string_view name, int drive, std::string_view currentDirectory) {
  if (hasDrive(name)) name.remove_prefix(2);
  std::string full{static_cast<char>('A' + drive), ':'};
  if (name.empty() || !isSeparator(name[0])) addParts(currentDirectory, full);
  addParts(name, full);
  if (full.size() == 2) full += '\\';
  return inCapitals(full);
}

}  // namespace inlconv
