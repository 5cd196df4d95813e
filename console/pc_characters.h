// The PC's display character set (code page 437): which character each of the 256 codes
// shows in a character cell, control codes included, as Unicode. For a console that is
// written in Unicode, so that a cell shows what the PC's display would.
#pragma once

namespace console {

/// The Unicode character that the PC's display shows for the byte `code` (0 shows a blank).
char16_t pcCharacter(unsigned char code);

}  // namespace console
