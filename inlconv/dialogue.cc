#include "inlconv/dialogue.h"

#include <algorithm>
#include <span>

#include "console/keyboard.h"
#include "console/open_files.h"
#include "console/runtime.h"
#include "console/text.h"
#include "inlconv/errors.h"
#include "inlconv/own_names.h"
#include "inlconv/positions.h"
#include "inlconv/texts.h"

namespace inlconv {
namespace {

constexpr std::size_t kLongestEntry = 255;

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

namespace {

// Shows the prompt and the entry held so far again, on a fresh line.
void showLineAfresh(std::string_view prompt, std::string_view held, console::Screen& screen) {
  if (screen.column() != 1) screen.endLine();
  screen.writeWrapped(prompt);
  screen.writeWrapped(held);
}

// Removes the last `count` characters of `held` and erases them on `screen`, each one place
// back; where that would have to go up into the line above on a display that cannot, the
// prompt and what is left of the entry are shown again below instead, as a line editor does
// on such a terminal.
void eraseHeld(std::size_t count, std::string_view prompt, std::string& held,
               console::Screen& screen) {
  count = std::min(count, held.size());
  if (screen.reachesLineAbove() || count < static_cast<std::size_t>(screen.column())) {
    for (; count > 0; --count) {
      held.pop_back();
      screen.eraseBack();
    }
    return;
  }
  held.resize(held.size() - count);
  showLineAfresh(prompt, held, screen);
}

}  // namespace

void applyKey(const console::Key& key, std::string_view prompt, std::string& held,
              console::Screen& screen) {
  switch (key.kind) {
    case console::KeyKind::kCharacter:
      if (held.size() < kLongestEntry) {
        held += key.character;
        screen.printText(std::string_view(&key.character, 1));
      }
      break;
    case console::KeyKind::kBackspace:
    case console::KeyKind::kLeftArrow: eraseHeld(1, prompt, held, screen); break;
    case console::KeyKind::kEscape: eraseHeld(held.size(), prompt, held, screen); break;
    default: break;
  }
}

std::string promptLine(std::string_view prompt, int position) {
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
    console::Key key;
    console::KeyArrival arrival = console::nextKey(key);
    if (arrival == console::KeyArrival::kEnd) console::runtimeErrorStop(kErrorInputEnded, position);
    if (arrival == console::KeyArrival::kResumed || arrival == console::KeyArrival::kResized) {
      // Back from Ctrl-Z, with the keyboard taken again, or after a resize, which may have
      // moved or cut what the terminal showed: the line is shown afresh, at its new width.
      showLineAfresh(prompt, held, screen);
      continue;
    }
    if (key.kind == console::KeyKind::kEnter) break;
    applyKey(key, prompt, held, screen);
  }
  screen.endLine();
  return held;
}

void completeNames(FileNames& names) {
  // A "." only as the first character counts as no file type: the threshold is 2, not 1.
  if (console::findText(names.nameIn, ".") < 2) {
    names.nameIn = console::joinText(names.nameIn, text::kInputType, position::kInputType);
  }
  if (names.nameOut.empty()) {
    std::size_t dot = console::findText(names.nameIn, ".");
    std::string stem = console::leftText(names.nameIn, dot, position::kDerivedStem);
    names.nameOut = console::joinText(stem, text::kIncludeType.substr(1), position::kDerivedType);
  } else if (console::findText(names.nameOut, ".") < 2) {
    names.nameOut = console::joinText(names.nameOut, text::kIncludeType, position::kOutputType);
  }
}

namespace {

// The names settled so far are the program's own from now on (own_names.h): the input's, and
// the include file's when `includeSettled`, each as completeNames makes it.
void claimNames(const FileNames& names, bool includeSettled) {
  if (!console::consoleHoldsText() || names.nameIn.empty()) return;
  FileNames completed = names;
  completeNames(completed);
  claimFileName(completed.nameIn);
  if (includeSettled) claimFileName(completed.nameOut);
}

}  // namespace

FileNames settleFileNames() {
  FileNames names;
  names.nameIn = commandTail(console::programArguments(), position::kFirstTail);
  // A name on the command line settles both names at once: the include's is derived.
  claimNames(names, !names.nameIn.empty());
  // The keyboard is taken from the first prompt's help text to the end of the dialogue, so
  // that keys typed while the help text is shown are held for the line reader, not echoed.
  if (names.nameIn.empty()) console::takeKeyboard();
  while (names.nameIn.empty()) {
    for (std::string_view line : text::kHelp) {
      console::printText(line);
      console::endLine();
    }
    names.nameIn = promptLine(text::kInputPrompt, position::kInputEntry);
    claimNames(names, false);
  }
  if (commandTail(console::programArguments(), position::kSecondTail).empty()) {
    names.nameOut = promptLine(text::kOutputPrompt, position::kOutputEntry);
    claimNames(names, true);
  }
  console::giveKeyboardBack();
  completeNames(names);
  return names;
}

}  // namespace inlconv
