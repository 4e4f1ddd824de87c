// `ChannelItem`: the packed 151-byte record of one playable service, the
// same in memory and in the channel files.
#pragma once

#include "dmb/ensemble_database.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dmb {

constexpr size_t kChannelLabelCharacters = 65; // with the terminating zero

// nType values.
enum ChannelKind : int32_t {
    kChannelTdmb = 0,
    kChannelDab = 1,
    kChannelData = 2,
    kChannelOther = 3,
};

#pragma pack(push, 1)

struct ChannelItem {
    wchar_t wszLabel[kChannelLabelCharacters];
    uint8_t bCheck;        // 1 for every item the tuner control builds
    int32_t nType;         // ChannelKind
    int32_t nListIndex;    // position in the list it was last appended to
    uint32_t uiChannelIDX; // index of the service within its ensemble
    uint32_t uiEnsembleID; // index of the ensemble in the database, not its broadcast id
    uint32_t uiServiceID;
};

#pragma pack(pop)

static_assert(sizeof(wchar_t) == 2, "labels are UTF-16");
static_assert(sizeof(ChannelItem) == 151);
static_assert(offsetof(ChannelItem, wszLabel) == 0);
static_assert(offsetof(ChannelItem, bCheck) == 130);
static_assert(offsetof(ChannelItem, nType) == 131);
static_assert(offsetof(ChannelItem, nListIndex) == 135);
static_assert(offsetof(ChannelItem, uiChannelIDX) == 139);
static_assert(offsetof(ChannelItem, uiEnsembleID) == 143);
static_assert(offsetof(ChannelItem, uiServiceID) == 147);

// The first label character and the 21 bytes from bCheck on to zero.
void ClearChannelItem(ChannelItem& item);

// The service kind of a component type: video 1 -> T-DMB, audio 0 and
// data 3 -> DAB radio, 4 to 7 and -1 -> data, anything else -> other.
int32_t ChannelKindOf(int32_t componentType);

// True for the kinds that are listed and played.
inline bool IsPlayableKind(int32_t kind) {
    return kind == kChannelTdmb || kind == kChannelDab;
}

// One item per service of the ensemble (at most 16), in service order:
// bCheck 1, the kind of the service's first component (a service without
// one is other), the service's index and id, the ensemble's index, and the
// 8-bit label (read within its 50 bytes) converted from the ANSI code
// page, trailing white space removed, at most 64 characters. nListIndex is
// the caller's to set when it appends them.
std::vector<ChannelItem> BuildChannelItems(const EnsembleDesc& ensemble, uint32_t ensembleIndex);

} // namespace dmb
