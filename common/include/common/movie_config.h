// "\DataStorage\Movie.cfg": the movie program's 536-byte record, stored raw
// (little-endian). The controller rewrites its volume while the program is
// not running, so the layout is fixed to the byte.
#pragma once

#include "common/last_file_field.h"

#include <cstddef>
#include <cstdint>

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

} // namespace movie
