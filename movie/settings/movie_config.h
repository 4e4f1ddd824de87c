// "\DataStorage\Movie.cfg": the movie program's 536-byte record, stored raw
// (little-endian). The controller rewrites its volume while the program is
// not running, so the layout is fixed to the byte.
#pragma once

#include "settings/last_file_field.h"
#include "settings/record_file.h"

#include "common/storage_paths.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace movie {

constexpr int32_t kRepeatModeCount = 3; // 0 folder once, 1 repeat folder, 2 repeat movie
constexpr int32_t kMaxVolume = 10;
constexpr int32_t kDefaultVolume = 8;

struct MovieConfig {
    int32_t nRepeat = 0;
    int32_t bSubtitle = 1;
    int32_t bResumeLast = 1;
    int32_t nVolume = kDefaultVolume;
    player_settings::LastFileField szLastFile = {};
};

static_assert(sizeof(MovieConfig) == 536, "Movie.cfg is 536 bytes");
static_assert(offsetof(MovieConfig, nRepeat) == 0, "Movie.cfg layout");
static_assert(offsetof(MovieConfig, bSubtitle) == 4, "Movie.cfg layout");
static_assert(offsetof(MovieConfig, bResumeLast) == 8, "Movie.cfg layout");
static_assert(offsetof(MovieConfig, nVolume) == 12, "Movie.cfg layout");
static_assert(offsetof(MovieConfig, szLastFile) == 16, "Movie.cfg layout");

// Brings every field that a damaged or foreign file left out of its range
// back to its default, and empties a path without a terminator. True when
// nothing had to change.
bool ValidateMovieConfig(MovieConfig& config);

// The volume reset done for the program while it is not running.
inline bool ResetStoredMovieVolume(const std::wstring& path = storage::kMovieFile) {
    return player_settings::ResetStoredVolume<MovieConfig>(path, kDefaultVolume);
}

} // namespace movie
