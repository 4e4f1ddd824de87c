#include "settings/music_settings.h"

#include "ce/debug.h"

namespace music {

MusicSettings::MusicSettings(std::wstring configPath, std::wstring positionPath)
    : m_configPath(std::move(configPath)), m_positionPath(std::move(positionPath)) {}

void MusicSettings::Load(MusicSettingsTarget& target) {
    ReadMusicConfig(m_config, m_configPath);
    ValidateMusicConfig(m_config);
    m_lastPosition = player_settings::ReadPositionFile(m_positionPath);
    NKDbgPrintfW(L"\nLast File Playing: %s at %i\n", m_config.szLastFile, m_lastPosition);
    Apply(target);
}

void MusicSettings::Apply(MusicSettingsTarget& target) {
    target.SetButtonStates(m_config.bShuffle, m_config.nRepeat, m_config.nEq);
    target.ApplyVolume(m_config.nVolume);
    target.RebuildPlayOrder(m_config.bShuffle != 0);
    target.SendEq(m_config.nEq);
}

bool MusicSettings::WriteConfig() {
    return WriteMusicConfig(m_config, m_configPath);
}

bool MusicSettings::SetEq(int32_t eq) {
    m_config.nEq = eq;
    return WriteConfig();
}

bool MusicSettings::SetShuffle(bool shuffle) {
    m_config.bShuffle = shuffle ? 1 : 0;
    return WriteConfig();
}

bool MusicSettings::SetRepeat(int32_t repeat) {
    m_config.nRepeat = repeat;
    return WriteConfig();
}

bool MusicSettings::SetVolume(int32_t volume) {
    m_config.nVolume = volume;
    return WriteConfig();
}

bool MusicSettings::SetLastFile(const std::wstring& path) {
    player_settings::StoreLastFile(m_config.szLastFile, path);
    return WriteConfig();
}

bool MusicSettings::ClearLastFile() {
    return SetLastFile(std::wstring());
}

bool MusicSettings::SavePosition(int32_t seconds) {
    m_lastPosition = seconds;
    return player_settings::WritePositionFile(m_positionPath, m_lastPosition);
}

bool MusicSettings::RestoreDefaults(MusicSettingsTarget& target) {
    m_config = MusicConfig();
    Apply(target);
    const bool configWritten = WriteConfig();
    return SavePosition(0) && configWritten;
}

} // namespace music
