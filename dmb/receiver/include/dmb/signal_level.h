// Signal levels from the receiver's error counts.
#pragma once

#include <cstdint>

namespace dmb {

constexpr int32_t kLevelNoSignal = 99;

// The DMB program's layer level from the CER: above 15000 no signal (99),
// then 0 (12001 to 15000) up to 4 (6000 and below).
int32_t DmbLevelFromCer(uint32_t cer);

// The traffic shell's antenna level from the CER: above 15000 no signal
// (99), then 0 (12001 to 15000) up to 5 (4000 and below).
int32_t AntennaLevelFromCer(uint32_t cer);

// The error counts reported when the status cannot be read: no signal by
// every map.
constexpr uint32_t kNoSignalErrorCount = 65535;

} // namespace dmb
