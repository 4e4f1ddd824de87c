#include "settings/music_settings.h"

namespace music {

MusicSettings::MusicSettings(std::wstring configPath, std::wstring positionPath)
    : PlayerSettingsFiles(std::move(configPath), std::move(positionPath)) {}

void MusicSettings::Load(MusicSettingsTarget& target) {
    ReadFiles(ValidateMusicConfig);
    Apply(target);
}

void MusicSettings::Apply(MusicSettingsTarget& target) {
    target.SetButtonStates(m_config.bShuffle, m_config.nRepeat, m_config.nEq);
    target.ApplyVolume(m_config.nVolume);
    target.RebuildPlayOrder(m_config.bShuffle != 0);
    target.SendEq(m_config.nEq);
}

bool MusicSettings::SetEq(int32_t eq) {
    m_config.nEq = eq;
    return WriteConfig();
}

bool MusicSettings::SetShuffle(bool shuffle) {
    m_config.bShuffle = shuffle ? 1 : 0;
    return WriteConfig();
}

bool MusicSettings::RestoreDefaults(MusicSettingsTarget& target) {
    m_config = MusicConfig();
    Apply(target);
    return WriteDefaults();
}

} // namespace music
