#include "storage/player_config_files.h"

#include "common/field_range.h"

using player_settings::KeepInRange;

namespace music {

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

namespace movie {

bool ValidateMovieConfig(MovieConfig& config) {
    const MovieConfig defaults;
    bool valid = KeepInRange(config.nRepeat, 0, kRepeatModeCount - 1, defaults.nRepeat);
    valid &= KeepInRange(config.bSubtitle, 0, 1, defaults.bSubtitle);
    valid &= KeepInRange(config.bResumeLast, 0, 1, defaults.bResumeLast);
    valid &= KeepInRange(config.nVolume, 0, kMaxVolume, defaults.nVolume);
    valid &= player_settings::EnsureTerminated(config.szLastFile);
    return valid;
}

} // namespace movie
