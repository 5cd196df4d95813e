#include "inlconv/dialogue.h"

#include <span>

#include "console/runtime.h"
#include "console/terminal.h"
#include "console/text.h"
#include "inlconv/positions.h"

namespace inlconv {
namespace {

constexpr std::size_t kLongestEntry = 255;
constexpr int kErrorInputEnded = 62;

constexpr std::string_view kHelpText[] = {
    "This program will convert COM files to $INCLUDE files",
    "for use with Mirel BASIC.  The default file type of",
    "the source file is COM.  The default file type of the",
    "output file is INC.  You may override either default",
    "by entering a spacific file type specification.",
    "If you enter no name for the output file, it will be",
    "named the same as the input file, but will have a file",
    "type specification of INC.",
};
constexpr std::string_view kInputPrompt = "Enter the name of the file to convert: ";
constexpr std::string_view kOutputPrompt = "Enter the name of the desired output file: ";

}  // namespace

std::string commandTail(std::span<const std::string> words, int position) {
  return console::makeText(position, [words] {
    std::string tail;
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (i > 0) tail += ' ';
      tail += words[i];
    }
    std::size_t first = tail.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : tail.substr(first);
  });
}

void applyKey(const Key& key, std::string& held, console::Screen& screen) {
  switch (key.kind) {
    case KeyKind::kCharacter:
      if (held.size() < kLongestEntry) {
        held += key.character;
        screen.printText(std::string_view(&key.character, 1));
      }
      break;
    case KeyKind::kBackspace:
    case KeyKind::kLeftArrow:
      if (!held.empty()) {
        held.pop_back();
        screen.eraseBack();
      }
      break;
    case KeyKind::kEscape:
      while (!held.empty()) {
        held.pop_back();
        screen.eraseBack();
      }
      break;
    default: break;
  }
}

std::string promptLine(std::string_view prompt, KeyReader& keys, int position) {
  console::Screen& screen = console::screen();
  // The prompt is written as it stands, with no fit test; it wraps at the right edge.
  screen.writeWrapped(prompt);
  screen.showCursor();
  std::string held = console::makeText(position, [] {
    std::string entry;
    entry.reserve(kLongestEntry);
    return entry;
  });
  for (;;) {
    std::optional<Key> key = keys.nextKey();
    if (!key) console::runtimeErrorStop(kErrorInputEnded, position);
    if (key->kind == KeyKind::kEnter) break;
    if (key->kind == KeyKind::kResumed) {
      // Back from Ctrl-Z: take the keyboard again and show the line afresh.
      console::enterKeyboardMode();
      screen.endLine();
      screen.writeWrapped(prompt);
      screen.writeWrapped(held);
      continue;
    }
    applyKey(*key, held, screen);
  }
  screen.endLine();
  return held;
}

void completeNames(FileNames& names) {
  // A "." only as the first character counts as no file type: the threshold is 2, not 1.
  if (console::findText(names.nameIn, ".") < 2) {
    names.nameIn = console::joinText(names.nameIn, ".COM", position::kInputType);
  }
  if (names.nameOut.empty()) {
    std::size_t dot = console::findText(names.nameIn, ".");
    std::string stem = console::leftText(names.nameIn, dot, position::kDerivedStem);
    names.nameOut = console::joinText(stem, "INC", position::kDerivedType);
  } else if (console::findText(names.nameOut, ".") < 2) {
    names.nameOut = console::joinText(names.nameOut, ".INC", position::kOutputType);
  }
}

FileNames settleFileNames() {
  FileNames names;
  names.nameIn = commandTail(console::programArguments(), position::kFirstTail);
  // The keyboard mode lasts from the first prompt to the end of the dialogue, so keys typed
  // while the help text is shown are held for the line reader instead of being echoed.
  if (names.nameIn.empty()) console::enterKeyboardMode();
  KeyRules rules{console::terminalEraseCharacter(), console::isTerminal(console::kKeyboard)};
  KeyReader keys(console::kKeyboard, rules);
  while (names.nameIn.empty()) {
    for (std::string_view line : kHelpText) {
      console::printText(line);
      console::endLine();
    }
    names.nameIn = promptLine(kInputPrompt, keys, position::kInputEntry);
  }
  if (commandTail(console::programArguments(), position::kSecondTail).empty()) {
    names.nameOut = promptLine(kOutputPrompt, keys, position::kOutputEntry);
  }
  console::leaveKeyboardMode();
  completeNames(names);
  return names;
}

}  // namespace inlconv
