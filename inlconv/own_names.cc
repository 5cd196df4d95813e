#include "inlconv/own_names.h"

#include <algorithm>
#include <cstddef>

#include "console/open_files.h"
#include "inlconv/devices.h"
#include "inlconv/texts.h"

namespace inlconv {
namespace {

// A name in a fixed buffer, for the start-up that has no memory: what goes past its end is
// dropped, as the opening drops what goes past a name's used part, which is shorter.
class BoundedName {
 public:
  void append(std::string_view part) {
    std::size_t room = sizeof bytes_ - size_;
    part = part.substr(0, room);
    for (char c : part) bytes_[size_++] = c;
  }
  std::string_view text() const { return {bytes_, size_}; }

 private:
  char bytes_[256]{};
  std::size_t size_ = 0;
};

// What `name`'s opening would make of standard output: kYes when it is that very file.
console::Answer opensOutput(std::string_view name) {
  name = usedPart(name);
  if (deviceOf(name) != Device::kDisk || name.empty()) return console::Answer::kNo;
  return diskFileIsOutput(name);
}

// Appends `part` to the command tail, the tail's leading blanks dropped, as commandTail does.
void appendToTail(BoundedName& tail, std::string_view part) {
  if (tail.text().empty()) part.remove_prefix(std::min(part.find_first_not_of(' '), part.size()));
  tail.append(part);
}

}  // namespace

void claimFileName(std::string_view name) {
  // Only a file's display needs to know; a terminal or a pipe is no file of the program's.
  if (!console::consoleHoldsText()) return;
  name = usedPart(name);
  if (deviceOf(name) == Device::kDisk && !name.empty()) claimDiskFile(name);
}

console::Answer outputIsNamedFile(int argc, char** argv) {
  BoundedName tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) appendToTail(tail, " ");
    appendToTail(tail, argv[i]);
  }
  std::string_view given = tail.text();
  if (given.empty()) return console::Answer::kNo;
  // The names as completeNames makes them: a "." only as the first character is no type, and
  // the include's stem is the input's up to its first ".".
  std::size_t dot = given.find('.');
  BoundedName input;
  input.append(given);
  if (dot == std::string_view::npos || dot == 0) input.append(text::kInputType);
  BoundedName include;
  if (dot == std::string_view::npos) {
    include.append(given);
    include.append(text::kIncludeType);
  } else {
    include.append(given.substr(0, dot + 1));
    include.append(text::kIncludeType.substr(1));
  }
  console::Answer inputAnswer = opensOutput(input.text());
  if (inputAnswer == console::Answer::kYes) return inputAnswer;
  console::Answer includeAnswer = opensOutput(include.text());
  return includeAnswer == console::Answer::kNo ? inputAnswer : includeAnswer;
}

}  // namespace inlconv
