// The movie program's settings as it keeps them while it runs: the record
// of "Movie.cfg" and the last position of "MovieTime.cfg", read once when
// the screen is built and each file rewritten whole after every change.
#pragma once

#include "settings/movie_config.h"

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

class MovieSettings {
  public:
    explicit MovieSettings(std::wstring configPath = storage::kMovieFile,
                           std::wstring positionPath = storage::kMovieTimeFile);

    // Reads both files over the defaults, brings damaged fields back to
    // their defaults and applies the result. Writes nothing.
    void Load(MovieSettingsTarget& target);

    const MovieConfig& Config() const { return m_config; }
    int32_t LastPosition() const { return m_lastPosition; }

    // Each changes one field and rewrites "Movie.cfg"; false when the file
    // could not be written (the value in memory stays and goes out with the
    // next write).
    bool SetRepeat(int32_t repeat);
    bool SetSubtitle(bool shown);
    bool SetResumeLast(bool resume);
    bool SetVolume(int32_t volume);
    // The movie sent for playing. A path too long for the field is stored
    // as empty, so the movie is not resumed.
    bool SetLastFile(const std::wstring& path);
    // Stop at the end of the folder.
    bool ClearLastFile();

    // The option reset: repeat, subtitles and resume to their defaults,
    // shown and reported; the volume and the last file are kept.
    bool ResetOptions(MovieSettingsTarget& target);

    // The sound reset while the program runs: the default volume in memory
    // only. The caller applies it.
    void ResetVolumeInMemory() { m_config.nVolume = kDefaultVolume; }

    // Sets the last position and rewrites "MovieTime.cfg".
    bool SavePosition(int32_t seconds);

    // Every field and the position back to their defaults, applied and
    // both files written; false when either write failed.
    bool RestoreDefaults(MovieSettingsTarget& target);

  private:
    bool WriteConfig();

    std::wstring m_configPath;
    std::wstring m_positionPath;
    MovieConfig m_config;
    int32_t m_lastPosition = 0;
};

} // namespace movie
