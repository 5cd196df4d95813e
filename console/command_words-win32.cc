// The command line's words on Windows: the system's wide command line, split by the C
// run-time's own rules (the very rules of the narrow words, so quoting works as in every other
// program: a quoted name with blanks is one word), each word turned into UTF-8. The narrow
// words would have passed through the ANSI code page, which puts "?" or a look-alike letter in
// place of every character it lacks.
#include <new>
#include <string_view>

#include "console/command_words.h"
#include "console/wide_text.h"

// The C run-time's parser of the wide command line, the one behind the wide main. Its last
// argument, the start-up information, holds one int: the mode of the new handler, which it sets.
extern "C" __declspec(dllimport) int __wgetmainargs(int* argc, wchar_t*** argv,
                                                    wchar_t*** environment, int expandWildcards,
                                                    int* newHandlerMode);

namespace console {

std::vector<std::string> commandWords(int, char**) {
  int count = 0;
  wchar_t** words = nullptr;
  wchar_t** environment = nullptr;
  int newHandlerMode = 0;  // as the run-time sets it at start: malloc does not call it
  // Wildcards stay as typed, as in the narrow words: a name is never a pattern.
  if (__wgetmainargs(&count, &words, &environment, 0, &newHandlerMode) < 0 || words == nullptr) {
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
