// The music program's settings as it keeps them while it runs: the record
// of "Music.cfg" and the last position of "MusicTime.cfg", read once at
// start and each file rewritten whole after every change.
#pragma once

#include "storage/player_config_files.h"
#include "storage/player_settings_files.h"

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

class MusicSettings : public player_settings::PlayerSettingsFiles<MusicConfig> {
  public:
    explicit MusicSettings(std::wstring configPath = storage::kMusicFile,
                           std::wstring positionPath = storage::kMusicTimeFile);

    // Reads both files over the defaults, brings damaged fields back to
    // their defaults and applies the result. Writes nothing.
    void Load(MusicSettingsTarget& target);

    // Each changes one field and rewrites "Music.cfg"; false when the file
    // could not be written. The volume, the repeat mode and the last file:
    // see the base.
    bool SetEq(int32_t eq);
    bool SetShuffle(bool shuffle);

    // Every field and the position back to their defaults, applied and
    // both files written; false when either write failed.
    bool RestoreDefaults(MusicSettingsTarget& target);

  private:
    void Apply(MusicSettingsTarget& target);
};

} // namespace music
