#include "settings/movie_config.h"

#include "settings/field_range.h"

namespace movie {

using player_settings::KeepInRange;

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
