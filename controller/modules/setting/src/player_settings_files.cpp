#include "setting/player_settings_files.h"

#include "services/debug_log.h"

#include "storage/dmb_config_file.h"
#include "storage/player_config_files.h"

namespace setting {

namespace {

// A file that cannot be written is left as it was; the next reset tries again.
void Report(bool written, const std::wstring& path) {
    if (!written)
        controller::DebugLog("\n\nCONTROLLER___cannot reset the volume in %ls\n", path.c_str());
}

} // namespace

void StoredPlayerSettingsFiles::ResetMusicVolume() {
    Report(music::ResetStoredMusicVolume(m_paths.music), m_paths.music);
}

void StoredPlayerSettingsFiles::ResetMovieVolume() {
    Report(movie::ResetStoredMovieVolume(m_paths.movie), m_paths.movie);
}

void StoredPlayerSettingsFiles::ResetDmbVolume() {
    Report(dmb::ResetStoredDmbVolume(m_paths.dmb), m_paths.dmb);
}

} // namespace setting
