// The values the settings program's codes store, taken from the code's
// argument. Any program can post these codes with any argument, so every
// value is brought into its field's range before it is stored: a level is
// 0-10, the FM transmitter's frequency lies in its band, a flag is 0 or 1.
// These rules need no window and are tested directly.
#pragma once

#include "common/message_codes.h"

#include <cstdint>
#include <optional>

namespace setting {

constexpr int32_t kMinLevel = 0;
constexpr int32_t kMaxLevel = 10; // brightness and system volume
// The FM transmitter's band in 0.1 MHz (87.5-108.0 MHz).
constexpr int32_t kMinFmFrequency = 875;
constexpr int32_t kMaxFmFrequency = 1080;

int32_t ClampLevel(int32_t value);
int32_t ClampFmFrequency(int32_t value);

// The value a settings code stores from its argument, in its field's
// range: the start screen (none for one outside 0-3, which leaves the
// field as it is), the flags, the FM frequency and sound mode, the
// brightness and volume levels, the trip setting. None for a code that
// stores no argument.
std::optional<int32_t> SettingArgument(ipc::Code code, int32_t argument);

// The hour pickers of the brightness periods run 1-12 on a 12-hour clock:
// one step later after 12 is 1, one step earlier before 1 is 12. A stored
// hour outside 1-12 (the record allows 0) steps as if it were 12.
int32_t HourAfter(int32_t hour);
int32_t HourBefore(int32_t hour);

// One level up (below 10) or down (above 0); false when the level is at
// its limit and stays.
bool StepLevel(int32_t& level, bool up);

} // namespace setting
