// The music program's settings as it keeps them while it runs: the record
// of "Music.cfg" and the last position of "MusicTime.cfg", read once at
// start and each file rewritten whole after every change.
#pragma once

#include "settings/music_config.h"

#include <cstdint>
#include <string>

namespace music {

// What the settings act on in the program: the screen's buttons, the
// volume display and the controller, and the play list's order.
class MusicSettingsTarget {
  public:
    virtual ~MusicSettingsTarget() = default;
    // States of the shuffle (10), repeat (9) and equalizer (11) buttons,
    // set without a redraw.
    virtual void SetButtonStates(int32_t shuffle, int32_t repeat, int32_t eq) = 0;
    // Shows the volume and reports it to the controller.
    virtual void ApplyVolume(int32_t volume) = 0;
    virtual void RebuildPlayOrder(bool shuffle) = 0;
    virtual void SendEq(int32_t eq) = 0;
};

class MusicSettings {
  public:
    explicit MusicSettings(std::wstring configPath = storage::kMusicFile,
                           std::wstring positionPath = storage::kMusicTimeFile);

    // Reads both files over the defaults, brings damaged fields back to
    // their defaults and applies the result. Writes nothing.
    void Load(MusicSettingsTarget& target);

    const MusicConfig& Config() const { return m_config; }
    int32_t LastPosition() const { return m_lastPosition; }

    // Each changes one field and rewrites "Music.cfg"; false when the file
    // could not be written (the value in memory stays and goes out with the
    // next write).
    bool SetEq(int32_t eq);
    bool SetShuffle(bool shuffle);
    bool SetRepeat(int32_t repeat);
    bool SetVolume(int32_t volume);
    // The song sent for playing. A path too long for the field is stored
    // as empty, so the song is not resumed.
    bool SetLastFile(const std::wstring& path);
    // Stop at the end of the folder.
    bool ClearLastFile();

    // The sound reset while the program runs: the default volume in memory
    // only; the file keeps the old volume until the next change. The caller
    // applies it.
    void ResetVolumeInMemory() { m_config.nVolume = kDefaultVolume; }

    // Sets the last position and rewrites "MusicTime.cfg".
    bool SavePosition(int32_t seconds);

    // Every field and the position back to their defaults, applied and
    // both files written; false when either write failed.
    bool RestoreDefaults(MusicSettingsTarget& target);

  private:
    void Apply(MusicSettingsTarget& target);
    bool WriteConfig();

    std::wstring m_configPath;
    std::wstring m_positionPath;
    MusicConfig m_config;
    int32_t m_lastPosition = 0;
};

} // namespace music
