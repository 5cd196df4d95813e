// What the DOS end routines need from the PC display besides the console's operations.
#pragma once

namespace console {

/// Shows the cursor again in the shape found at start, if the display of the run was opened
/// and the cursor is hidden; the cursor stays where the output ended.
void giveDisplayBack();

}  // namespace console
