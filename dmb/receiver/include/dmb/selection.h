// The subchannel selection list: which subchannels of the tuned multiplex
// the driver is to decode for a chosen service, with the TPEG service of
// the same multiplex added for the DMB program, or the TPEG service alone
// for the traffic shell.
#pragma once

#include "dmb/ensemble_database.h"

#include <cstdint>

namespace dmb {

struct SelectionEntry {
    uint32_t ulRFFreq = 0; // kHz
    uint32_t eid = 0;
    uint32_t ulServiceID = 0;
    uint32_t ucSubChID = 0;
    uint32_t uiTmID = 0; // the component type
};

constexpr uint32_t kMaxSelectionEntries = 2;

// `stParam`.
struct SelectionList {
    uint32_t select_count = 0; // 0 to 2
    SelectionEntry entries[kMaxSelectionEntries];
};

// The service to play: indexes into the database.
struct ServiceSelection {
    int32_t ensemble = 0;
    int32_t service = 0;
    int32_t component = 0;
};

// Which broadcaster's TPEG service a selection adds.
enum TpegBroadcaster : int32_t {
    kTpegNone = 0,
    kTpegKbs = 1,
    kTpegMbc = 2,
    kTpegSbs = 3,
    kTpegYtn = 4,
};

struct TpegBroadcasterInfo {
    TpegBroadcaster value;
    const wchar_t* logLabel; // "KOR_TSP_KBS"
    uint32_t serviceIds[2];  // accepted ids, 0 for none
};

// The broadcaster's row, or null for a value outside 1 to 4.
const TpegBroadcasterInfo* FindTpegBroadcaster(int32_t value);

// KBS's further ids, taken when its multiplex carries packet data under
// neither of its preferred ids.
constexpr uint32_t kKbsFallbackIds[2] = {0xF1E00245, 0xF1E00445};

// The service ids the traffic shell's selection accepts as KBS TPEG.
bool IsKbsTrafficService(uint32_t serviceId);

bool IsPacketData(int32_t componentType);

struct SelectionResult {
    bool ok = false; // false: no list could be built (result 1)
    SelectionList list;
    bool packetData = false; // the list (or, for the traffic shell, the service) is packet data
    // What to log: the broadcaster whose TPEG service was added or
    // required, or none; `unsupported` when the broadcaster is unknown.
    const TpegBroadcasterInfo* broadcaster = nullptr;
    bool unsupported = false;
};

// The DMB program's list: the chosen component first; for an audio or
// video component, the first packet-data component (at the same component
// index, in service order) whose id the broadcaster accepts as a second
// entry; for KBS, one of its fallback ids when the multiplex carries packet
// data under neither preferred id. Fails for indexes outside the database.
SelectionResult BuildDmbSelection(const EnsembleDatabase& database,
                                  const ServiceSelection& selection, int32_t broadcaster);

// The traffic shell's list: the chosen component alone, when it is packet
// data whose service id the broadcaster accepts; otherwise an empty list
// (still ok). An empty list too when the chip configuration is not 0 or the
// broadcaster is 0; not ok for an unknown broadcaster or indexes outside
// the database.
SelectionResult BuildTrafficSelection(const EnsembleDatabase& database,
                                      const ServiceSelection& selection, int32_t broadcaster,
                                      int32_t chipConfig);

} // namespace dmb
