#include "settings/movie_settings.h"

namespace movie {

MovieSettings::MovieSettings(std::wstring configPath, std::wstring positionPath)
    : PlayerSettingsFiles(std::move(configPath), std::move(positionPath)) {}

void MovieSettings::Load(MovieSettingsTarget& target) {
    ReadFiles(ValidateMovieConfig);
    // The screen is drawn after its build, so the frames need no redraw.
    target.SetOptionFrames(m_config.nRepeat, m_config.bSubtitle, m_config.bResumeLast, false);
    target.ApplyVolume(m_config.nVolume);
}

bool MovieSettings::SetSubtitle(bool shown) {
    m_config.bSubtitle = shown ? 1 : 0;
    return WriteConfig();
}

bool MovieSettings::SetResumeLast(bool resume) {
    m_config.bResumeLast = resume ? 1 : 0;
    return WriteConfig();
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

bool MovieSettings::RestoreDefaults(MovieSettingsTarget& target) {
    m_config = MovieConfig();
    target.SetOptionFrames(m_config.nRepeat, m_config.bSubtitle, m_config.bResumeLast, true);
    target.ApplyVolume(m_config.nVolume);
    target.SendSubtitle(true);
    return WriteDefaults();
}

} // namespace movie
