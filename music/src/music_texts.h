// The texts the music screen makes itself: the date and clock of the
// status row and the FM transmitter key's frequency.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace music {

// "MM월DD일 (요일)HH:MM" on a 12-hour clock without marker (0 and 12
// show 12).
std::wstring ClockText(const SYSTEMTIME& time);

// The frequency in MHz of nFmtFreq (0.1 MHz units), "%.1f" directly
// followed by "MHz".
std::wstring FmFrequencyText(int32_t tenthsOfMhz);

} // namespace music
