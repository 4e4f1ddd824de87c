#include "dmb/selection.h"

namespace dmb {

namespace {

constexpr TpegBroadcasterInfo kBroadcasters[] = {
    {kTpegKbs, L"KOR_TSP_KBS", {0xF1E00248, 0xF1E00448}},
    {kTpegMbc, L"KOR_TSP_MBC", {0xF1E00421, 0}},
    {kTpegSbs, L"KOR_TSP_SBS", {0xF1E00433, 0}},
    {kTpegYtn, L"KOR_TSP_YTNDMB", {0xF1E00404, 0}},
};

bool Accepts(const uint32_t (&ids)[2], uint32_t serviceId) {
    return serviceId != 0 && (ids[0] == serviceId || ids[1] == serviceId);
}

// The chosen component, or null when an index is outside the database.
const ComponentDesc* Chosen(const EnsembleDatabase& database, const ServiceSelection& s) {
    if (s.ensemble < 0 || static_cast<uint32_t>(s.ensemble) >= database.ensemble_count ||
        static_cast<uint32_t>(s.ensemble) >= kMaxEnsembles)
        return nullptr;
    const EnsembleDesc& ensemble = database.ensembles[s.ensemble];
    if (s.service < 0 || s.service >= ensemble.svr_count ||
        static_cast<uint32_t>(s.service) >= kMaxServices)
        return nullptr;
    const ServiceDesc& service = ensemble.svr_desc[s.service];
    if (s.component < 0 || s.component >= service.comp_count ||
        static_cast<uint32_t>(s.component) >= kMaxComponents)
        return nullptr;
    return &service.comp_desc[s.component];
}

SelectionEntry EntryOf(const EnsembleDesc& ensemble, const ServiceDesc& service,
                       const ComponentDesc& component) {
    SelectionEntry entry;
    entry.ulRFFreq = ensemble.freq;
    entry.eid = ensemble.eid;
    entry.ulServiceID = service.sid;
    entry.ucSubChID = component.subch_id;
    entry.uiTmID = static_cast<uint32_t>(component.type);
    return entry;
}

// The first service whose component at `component` is packet data with one
// of the ids; null when there is none.
const ServiceDesc* FindPacketService(const EnsembleDesc& ensemble, int32_t component,
                                     const uint32_t (&ids)[2], bool* anyPacketData) {
    const uint32_t services = ensemble.svr_count < kMaxServices ? ensemble.svr_count : kMaxServices;
    for (uint32_t j = 0; j < services; ++j) {
        const ServiceDesc& service = ensemble.svr_desc[j];
        if (component >= service.comp_count)
            continue;
        if (!IsPacketData(service.comp_desc[component].type))
            continue;
        if (anyPacketData != nullptr)
            *anyPacketData = true;
        if (Accepts(ids, service.sid))
            return &service;
    }
    return nullptr;
}

} // namespace

const TpegBroadcasterInfo* FindTpegBroadcaster(int32_t value) {
    for (const TpegBroadcasterInfo& info : kBroadcasters) {
        if (info.value == value)
            return &info;
    }
    return nullptr;
}

bool IsKbsTrafficService(uint32_t serviceId) {
    return Accepts(kBroadcasters[0].serviceIds, serviceId) || Accepts(kKbsFallbackIds, serviceId);
}

bool IsPacketData(int32_t componentType) {
    return componentType == kComponentPacketData60 || componentType == kComponentPacketData5;
}

SelectionResult BuildDmbSelection(const EnsembleDatabase& database,
                                  const ServiceSelection& selection, int32_t broadcaster) {
    SelectionResult result;
    const ComponentDesc* component = Chosen(database, selection);
    if (component == nullptr)
        return result;
    result.ok = true;
    const EnsembleDesc& ensemble = database.ensembles[selection.ensemble];
    result.list.entries[0] = EntryOf(ensemble, ensemble.svr_desc[selection.service], *component);
    result.list.select_count = 1;
    result.packetData = IsPacketData(component->type);

    const bool streamed = component->type == kComponentAudio || component->type == kComponentVideo;
    if (broadcaster == kTpegNone || !streamed)
        return result;
    const TpegBroadcasterInfo* info = FindTpegBroadcaster(broadcaster);
    if (info == nullptr) {
        result.unsupported = true;
        return result;
    }
    bool anyPacketData = false;
    const ServiceDesc* tpeg =
        FindPacketService(ensemble, selection.component, info->serviceIds, &anyPacketData);
    if (tpeg == nullptr && info->value == kTpegKbs && anyPacketData)
        tpeg = FindPacketService(ensemble, selection.component, kKbsFallbackIds, nullptr);
    if (tpeg == nullptr)
        return result;
    result.broadcaster = info;
    result.list.entries[1] = EntryOf(ensemble, *tpeg, tpeg->comp_desc[selection.component]);
    result.list.select_count = 2;
    result.packetData = true;
    return result;
}

SelectionResult BuildTrafficSelection(const EnsembleDatabase& database,
                                      const ServiceSelection& selection, int32_t broadcaster,
                                      int32_t chipConfig) {
    SelectionResult result;
    if (chipConfig != 0 || broadcaster == kTpegNone) {
        result.ok = true;
        return result;
    }
    const ComponentDesc* component = Chosen(database, selection);
    if (component == nullptr)
        return result;
    result.ok = true;
    if (!IsPacketData(component->type))
        return result;
    result.packetData = true;

    const EnsembleDesc& ensemble = database.ensembles[selection.ensemble];
    const ServiceDesc& service = ensemble.svr_desc[selection.service];
    const TpegBroadcasterInfo* info = FindTpegBroadcaster(broadcaster);
    if (info == nullptr) {
        result.ok = false;
        result.unsupported = true;
        return result;
    }
    result.broadcaster = info;
    const bool accepted = info->value == kTpegKbs ? IsKbsTrafficService(service.sid)
                                                  : Accepts(info->serviceIds, service.sid);
    if (!accepted)
        return result;
    result.list.entries[0] = EntryOf(ensemble, service, *component);
    result.list.select_count = 1;
    return result;
}

} // namespace dmb
