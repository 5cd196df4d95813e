// The command line's words on Windows: the system's wide command line, split by the C
// run-time's own rules (the very rules of the narrow words, so quoting works as in every other
// program: a quoted name with blanks is one word), each word turned into UTF-8. The narrow
// words would have passed through the ANSI code page, which spells only a few hundred
// characters and puts "?" or a look-alike letter in place of the others.
#include <windows.h>

#include <new>

#include "console/process.h"
#include "console/wide_text.h"

namespace {

// The C run-time's start-up information, as its parser of the command line takes it.
struct StartUpInformation {
  int newMode;
};

}  // namespace

// The C run-time's parser of the wide command line, the one behind the wide main.
extern "C" __declspec(dllimport) int __wgetmainargs(int* argc, wchar_t*** argv,
                                                    wchar_t*** environment, int expandWildcards,
                                                    StartUpInformation* startUp);

namespace console {

std::vector<std::string> commandWords(int, char**) {
  int count = 0;
  wchar_t** words = nullptr;
  wchar_t** environment = nullptr;
  StartUpInformation startUp{0};
  // Wildcards stay as typed, as in the narrow words: a name is never a pattern.
  if (__wgetmainargs(&count, &words, &environment, 0, &startUp) < 0 || words == nullptr) {
    throw std::bad_alloc();
  }
  std::vector<std::string> result;
  for (int i = 1; i < count; ++i) {
    std::wstring_view word(words[i]);
    result.push_back(utf8Text(std::u16string(word.begin(), word.end())));
  }
  return result;
}

}  // namespace console
