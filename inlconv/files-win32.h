// The part of the Windows file layer that its tests look at: the system's error codes through
// the two tables.
#pragma once

namespace inlconv {

/// The run-time error number for a system error code: 19 to 31 are the device faults 0 to
/// 12 (the device-fault table), every other code goes to the operation table.
int systemErrorNumber(unsigned long code);

}  // namespace inlconv
