// Settling the two file names: the command tail, the help text, the prompts and the defaults.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "console/keyboard.h"
#include "console/screen.h"

namespace inlconv {

/// The input and include file names as the dialogue leaves them.
struct FileNames {
  std::string nameIn;
  std::string nameOut;
};

/// The command tail rebuilt from the program's arguments `words`: joined by single blanks,
/// with leading blanks dropped. Error 14 at `position` when storage runs out.
std::string commandTail(std::span<const std::string> words, int position);

/// Applies one key to the entry `held`, typed after `prompt`, echoing or erasing it on
/// `screen`.
void applyKey(const console::Key& key, std::string_view prompt, std::string& held,
              console::Screen& screen);

/// Writes `prompt`, reads one entry of up to 255 characters from the keyboard, ends the line
/// and returns the entry. The end of the input stops the program with error 62 at `position`.
std::string promptLine(std::string_view prompt, int position);

/// Supplies the default types: ".COM" for the input name, and ".INC" for the output name or
/// the output name derived from the input name when none was typed.
void completeNames(FileNames& names);

/// Settles `nameIn` from the command tail or the keyboard, `nameOut` from the keyboard or the
/// defaults.
FileNames settleFileNames();

}  // namespace inlconv
