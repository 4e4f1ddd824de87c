// The DMB program's mappings of volume and signal figures.
#pragma once

#include <cstdint>

namespace dmb {

// The 32-bit volume value the players take for a DMB volume level 0 to 10:
// the level's percentage (0, 72, 75, 77, 80, 82, 85, 87, 90, 92, 95; 100
// for any other level) as trunc(p x 655.35), in both 16-bit halves.
uint32_t PlayerVolumeValue(int32_t level);

// The value for 100 %, which the players start with.
constexpr uint32_t kFullVolumeValue = 0xFFFFFFFF;

// The signal level 0 (weakest) to 6 shown and broadcast by the DMB
// program, from the BER: 13000 or more 0, 11000 or more 1, ..., 3000 or
// more 5, below 3000 6.
int32_t SignalLevelFromBer(uint32_t ber);

} // namespace dmb
