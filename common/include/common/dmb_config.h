// "\DataStorage\DMB.cfg": the DMB program's 16-byte record of volume, list
// and last played positions, stored raw (little-endian). The DMB program
// owns it; the controller's volume reset rewrites nVolume alone.
// Constructing it gives the defaults. The file is read and written through
// the storage library (storage/dmb_config_file.h).
#pragma once

#include <cstddef>
#include <cstdint>

namespace dmb {

// nPlayMode values.
enum DmbPlayMode : int32_t {
    kDmbPlayModeTdmb = 0, // the T-DMB television list
    kDmbPlayModeDab = 1,  // the DAB radio list
};

constexpr int32_t kDmbMaxVolume = 10;
constexpr int32_t kDmbDefaultVolume = 8;

struct DmbConfigInfo {
    int32_t nVolume = kDmbDefaultVolume; // 0 to 10
    int32_t nPlayMode = kDmbPlayModeTdmb;
    int32_t nPlayDMBIndex = 0; // last played position in the T-DMB list
    int32_t nPlayDABIndex = 0; // last played position in the DAB list
};

static_assert(sizeof(DmbConfigInfo) == 16, "DMB.cfg is a 16-byte record");
static_assert(offsetof(DmbConfigInfo, nVolume) == 0, "DMB.cfg layout");
static_assert(offsetof(DmbConfigInfo, nPlayMode) == 4, "DMB.cfg layout");
static_assert(offsetof(DmbConfigInfo, nPlayDMBIndex) == 8, "DMB.cfg layout");
static_assert(offsetof(DmbConfigInfo, nPlayDABIndex) == 12, "DMB.cfg layout");

} // namespace dmb
