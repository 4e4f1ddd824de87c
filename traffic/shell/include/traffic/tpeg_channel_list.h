// The traffic shell's channel list: every TPEG service of the ensemble
// database under one of the two preferred ids, ordered ascending by its
// ensemble's scan signal; entries with equal signals keep the order in
// which they were found.
#pragma once

#include "dmb/ensemble_database.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace traffic {

// The two ids the shell lists.
constexpr uint32_t kPreferredTpegIds[2] = {0xF1E00248, 0xF1E00448};

bool IsPreferredTpegId(uint32_t serviceId);

struct TpegChannelItem {
    uint32_t position = 0; // the list's size when the entry was added
    int16_t EIndex = 0;    // ensemble index in the database
    uint16_t Eid = 0;
    uint32_t Freq = 0;   // kHz
    uint16_t SIndex = 0; // service index in the ensemble
    uint32_t Sid = 0;
    uint16_t Type = 0; // type of the service's first component
    uint32_t dwSignal = 0;
};

// Appends the entry and sorts the whole list again, stably, by dwSignal.
void AddSorted(std::vector<TpegChannelItem>& list, const TpegChannelItem& item);

// What the building reports as it goes, for the shell's log.
struct ChannelListReport {
    std::function<void(uint32_t index, const dmb::EnsembleDesc&)> ensemble;
    std::function<void(const TpegChannelItem&, const dmb::ServiceDesc&)> added;
};

// The list of the database's TPEG channels, ensemble by ensemble and
// service by service (within the database's room).
std::vector<TpegChannelItem> BuildTpegChannelList(const dmb::EnsembleDatabase& database,
                                                  const ChannelListReport& report = {});

} // namespace traffic
