// The players' record files, "\DataStorage\Music.cfg" and
// "\DataStorage\Movie.cfg": the range rules applied when a program reads
// its record, and the volume reset the controller does for a program while
// it is not running.
#pragma once

#include "storage/record_file.h"

#include "common/movie_config.h"
#include "common/music_config.h"
#include "common/storage_paths.h"

#include <cstdint>
#include <string>

namespace player_settings {

// The stored record (defaults for what the file lacks, a missing file
// included) with nVolume set and every other byte kept, written back whole.
template <typename Record> bool ResetStoredVolume(const std::wstring& path, int32_t volume) {
    Record record;
    storage::ReadRecord(path, record);
    record.nVolume = volume;
    return storage::WriteRecord(path, record);
}

} // namespace player_settings

namespace music {

// Brings every field that a damaged or foreign file left out of its range
// back to its default, and empties a path without a terminator. True when
// nothing had to change.
bool ValidateMusicConfig(MusicConfig& config);

inline bool ResetStoredMusicVolume(const std::wstring& path = storage::kMusicFile) {
    return player_settings::ResetStoredVolume<MusicConfig>(path, kDefaultVolume);
}

} // namespace music

namespace movie {

// As ValidateMusicConfig, with the movie record's rules.
bool ValidateMovieConfig(MovieConfig& config);

inline bool ResetStoredMovieVolume(const std::wstring& path = storage::kMovieFile) {
    return player_settings::ResetStoredVolume<MovieConfig>(path, kDefaultVolume);
}

} // namespace movie
