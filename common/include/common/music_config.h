// "\DataStorage\Music.cfg": the music program's 536-byte record, stored raw
// (little-endian). The controller rewrites its volume while the program is
// not running, so the layout is fixed to the byte.
#pragma once

#include "common/last_file_field.h"

#include <cstddef>
#include <cstdint>

namespace music {

constexpr int32_t kEqPresetCount = 5;   // 0 to 4
constexpr int32_t kRepeatModeCount = 3; // 0 folder once, 1 repeat folder, 2 repeat song
constexpr int32_t kMaxVolume = 10;
constexpr int32_t kDefaultVolume = 8;

struct MusicConfig {
    int32_t nEq = 0;
    int32_t bShuffle = 0;
    int32_t nRepeat = 1;
    int32_t nVolume = kDefaultVolume;
    player_settings::LastFileField szLastFile = {};
};

static_assert(sizeof(MusicConfig) == 536, "Music.cfg is 536 bytes");
static_assert(offsetof(MusicConfig, nEq) == 0, "Music.cfg layout");
static_assert(offsetof(MusicConfig, bShuffle) == 4, "Music.cfg layout");
static_assert(offsetof(MusicConfig, nRepeat) == 8, "Music.cfg layout");
static_assert(offsetof(MusicConfig, nVolume) == 12, "Music.cfg layout");
static_assert(offsetof(MusicConfig, szLastFile) == 16, "Music.cfg layout");

} // namespace music
