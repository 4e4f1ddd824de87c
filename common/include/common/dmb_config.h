// "\DataStorage\DMB.cfg": the DMB program's 16-byte record of volume, list
// and last played positions, written and read raw. The DMB program owns
// it; the controller's volume reset rewrites nVolume alone. Constructing
// it gives the defaults.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ipc {

// nPlayMode values.
enum DmbPlayMode : int32_t {
    kDmbPlayModeTdmb = 0, // the T-DMB television list
    kDmbPlayModeDab = 1,  // the DAB radio list
};

constexpr int32_t kDmbVolumeMin = 0;
constexpr int32_t kDmbVolumeMax = 10;
constexpr int32_t kDmbVolumeDefault = 8;

struct DmbConfigInfo {
    int32_t nVolume = kDmbVolumeDefault; // 0 to 10
    int32_t nPlayMode = kDmbPlayModeTdmb;
    int32_t nPlayDMBIndex = 0; // last played position in the T-DMB list
    int32_t nPlayDABIndex = 0; // last played position in the DAB list
};

static_assert(sizeof(DmbConfigInfo) == 16, "DMB.cfg is a 16-byte record");
static_assert(offsetof(DmbConfigInfo, nVolume) == 0);
static_assert(offsetof(DmbConfigInfo, nPlayMode) == 4);
static_assert(offsetof(DmbConfigInfo, nPlayDMBIndex) == 8);
static_assert(offsetof(DmbConfigInfo, nPlayDABIndex) == 12);

// The record a stored image gives: the image's bytes over the defaults, as
// far as the image goes (a shorter image leaves the rest at its defaults),
// then made safe to use: the volume within 0 to 10, the play mode 0 or 1
// (anything else is the T-DMB list) and a negative position as 0. A
// position beyond a list is the caller's to check against its list.
DmbConfigInfo DecodeDmbConfig(const uint8_t* image, size_t size);

// Reads the record from the file over the defaults (a missing or short
// file leaves them), checked as DecodeDmbConfig does.
DmbConfigInfo LoadDmbConfig(const wchar_t* path);

// Writes the 16 bytes from scratch; false when the file cannot be written.
bool SaveDmbConfig(const wchar_t* path, const DmbConfigInfo& config);

} // namespace ipc
