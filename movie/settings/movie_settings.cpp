#include "settings/movie_settings.h"

#include "ce/debug.h"

namespace movie {

MovieSettings::MovieSettings(std::wstring configPath, std::wstring positionPath)
    : m_configPath(std::move(configPath)), m_positionPath(std::move(positionPath)) {}

void MovieSettings::Load(MovieSettingsTarget& target) {
    ReadMovieConfig(m_config, m_configPath);
    ValidateMovieConfig(m_config);
    m_lastPosition = player_settings::ReadPositionFile(m_positionPath);
    NKDbgPrintfW(L"\nLast File Playing: %s at %i\n", m_config.szLastFile, m_lastPosition);
    // The screen is drawn after its build, so the frames need no redraw.
    target.SetOptionFrames(m_config.nRepeat, m_config.bSubtitle, m_config.bResumeLast, false);
    target.ApplyVolume(m_config.nVolume);
}

bool MovieSettings::WriteConfig() {
    return WriteMovieConfig(m_config, m_configPath);
}

bool MovieSettings::SetRepeat(int32_t repeat) {
    m_config.nRepeat = repeat;
    return WriteConfig();
}

bool MovieSettings::SetSubtitle(bool shown) {
    m_config.bSubtitle = shown ? 1 : 0;
    return WriteConfig();
}

bool MovieSettings::SetResumeLast(bool resume) {
    m_config.bResumeLast = resume ? 1 : 0;
    return WriteConfig();
}

bool MovieSettings::SetVolume(int32_t volume) {
    m_config.nVolume = volume;
    return WriteConfig();
}

bool MovieSettings::SetLastFile(const std::wstring& path) {
    player_settings::StoreLastFile(m_config.szLastFile, path);
    return WriteConfig();
}

bool MovieSettings::ClearLastFile() {
    return SetLastFile(std::wstring());
}

bool MovieSettings::ResetOptions(MovieSettingsTarget& target) {
    const MovieConfig defaults;
    m_config.nRepeat = defaults.nRepeat;
    m_config.bSubtitle = defaults.bSubtitle;
    m_config.bResumeLast = defaults.bResumeLast;
    target.SetOptionFrames(m_config.nRepeat, m_config.bSubtitle, m_config.bResumeLast, true);
    target.SendSubtitle(true);
    return WriteConfig();
}

bool MovieSettings::SavePosition(int32_t seconds) {
    m_lastPosition = seconds;
    return player_settings::WritePositionFile(m_positionPath, m_lastPosition);
}

bool MovieSettings::RestoreDefaults(MovieSettingsTarget& target) {
    m_config = MovieConfig();
    target.SetOptionFrames(m_config.nRepeat, m_config.bSubtitle, m_config.bResumeLast, true);
    target.ApplyVolume(m_config.nVolume);
    target.SendSubtitle(true);
    const bool configWritten = WriteConfig();
    return SavePosition(0) && configWritten;
}

} // namespace movie
