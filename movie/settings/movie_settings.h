// The movie program's settings as it keeps them while it runs: the record
// of "Movie.cfg" and the last position of "MovieTime.cfg", read once when
// the screen is built and each file rewritten whole after every change.
#pragma once

#include "storage/player_config_files.h"
#include "storage/player_settings_files.h"

#include <cstdint>
#include <string>

namespace movie {

// What the settings act on in the program: the option frames, the volume
// display and the controller.
class MovieSettingsTarget {
  public:
    virtual ~MovieSettingsTarget() = default;
    // Frames of the repeat, subtitle and resume option values.
    virtual void SetOptionFrames(int32_t repeat, int32_t subtitle, int32_t resumeLast,
                                 bool redraw) = 0;
    // Shows the volume and reports it to the controller.
    virtual void ApplyVolume(int32_t volume) = 0;
    virtual void SendSubtitle(bool shown) = 0;
};

class MovieSettings : public player_settings::PlayerSettingsFiles<MovieConfig> {
  public:
    explicit MovieSettings(std::wstring configPath = storage::kMovieFile,
                           std::wstring positionPath = storage::kMovieTimeFile);

    // Reads both files over the defaults, brings damaged fields back to
    // their defaults and applies the result. Writes nothing.
    void Load(MovieSettingsTarget& target);

    // Each changes one option and rewrites "Movie.cfg"; false when the file
    // could not be written. The volume, the repeat mode and the last file:
    // see the base.
    bool SetSubtitle(bool shown);
    bool SetResumeLast(bool resume);

    // The option reset: repeat, subtitles and resume to their defaults,
    // shown and reported; the volume and the last file are kept.
    bool ResetOptions(MovieSettingsTarget& target);

    // Every field and the position back to their defaults, applied and
    // both files written; false when either write failed.
    bool RestoreDefaults(MovieSettingsTarget& target);
};

} // namespace movie
