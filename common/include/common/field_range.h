// The range rule the players apply to the fields of their settings files.
#pragma once

#include <cstdint>

namespace player_settings {

// Puts the fallback over a field outside [low, high]; true when the field
// was in range.
inline bool KeepInRange(int32_t& field, int32_t low, int32_t high, int32_t fallback) {
    if (field >= low && field <= high)
        return true;
    field = fallback;
    return false;
}

} // namespace player_settings
