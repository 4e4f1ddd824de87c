#include "traffic/tpeg_channel_list.h"

#include <algorithm>

namespace traffic {

bool IsPreferredTpegId(uint32_t serviceId) {
    return serviceId == kPreferredTpegIds[0] || serviceId == kPreferredTpegIds[1];
}

void AddSorted(std::vector<TpegChannelItem>& list, const TpegChannelItem& item) {
    list.push_back(item);
    std::stable_sort(
        list.begin(), list.end(),
        [](const TpegChannelItem& a, const TpegChannelItem& b) { return a.dwSignal < b.dwSignal; });
}

std::vector<TpegChannelItem> BuildTpegChannelList(const dmb::EnsembleDatabase& database,
                                                  const ChannelListReport& report) {
    std::vector<TpegChannelItem> list;
    const uint32_t ensembles = std::min(database.ensemble_count, dmb::kMaxEnsembles);
    for (uint32_t e = 0; e < ensembles; ++e) {
        const dmb::EnsembleDesc& ensemble = database.ensembles[e];
        if (report.ensemble)
            report.ensemble(e, ensemble);
        const uint32_t services = std::min<uint32_t>(ensemble.svr_count, dmb::kMaxServices);
        for (uint32_t s = 0; s < services; ++s) {
            const dmb::ServiceDesc& service = ensemble.svr_desc[s];
            if (!IsPreferredTpegId(service.sid))
                continue;
            TpegChannelItem item;
            item.position = static_cast<uint32_t>(list.size());
            item.EIndex = static_cast<int16_t>(e);
            item.Eid = ensemble.eid;
            item.Freq = ensemble.freq;
            item.SIndex = static_cast<uint16_t>(s);
            item.Sid = service.sid;
            item.Type =
                service.comp_count > 0 ? static_cast<uint16_t>(service.comp_desc[0].type) : 0;
            item.dwSignal = ensemble.scan_signal;
            if (report.added)
                report.added(item, service);
            AddSorted(list, item);
        }
    }
    return list;
}

} // namespace traffic
