// The texts the music screen makes itself: the date and clock of the
// status row and the FM transmitter key's frequency.
#pragma once

#include "common/status_clock.h"

#include <cstdint>
#include <string>

namespace music {

using status_bar::ClockText;

// The frequency in MHz of nFmtFreq (0.1 MHz units), "%.1f" directly
// followed by "MHz".
std::wstring FmFrequencyText(int32_t tenthsOfMhz);

} // namespace music
