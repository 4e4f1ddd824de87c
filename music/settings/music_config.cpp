#include "settings/music_config.h"

#include "settings/field_range.h"

namespace music {

using player_settings::KeepInRange;

bool ValidateMusicConfig(MusicConfig& config) {
    const MusicConfig defaults;
    bool valid = KeepInRange(config.nEq, 0, kEqPresetCount - 1, defaults.nEq);
    valid &= KeepInRange(config.bShuffle, 0, 1, defaults.bShuffle);
    valid &= KeepInRange(config.nRepeat, 0, kRepeatModeCount - 1, defaults.nRepeat);
    valid &= KeepInRange(config.nVolume, 0, kMaxVolume, defaults.nVolume);
    valid &= player_settings::EnsureTerminated(config.szLastFile);
    return valid;
}

} // namespace music
