// What the DOS file layer needs from the process besides its operations: the device fault
// that the device-fault handler recorded.
#pragma once

namespace console {

/// The code of the device fault recorded since the last call (the device-fault table's code),
/// or -1 when there was none; the record is cleared.
int takeDeviceFault();

}  // namespace console
