#include "dmb/scan_record.h"

#include "common/receiver_driver.h"

#include <algorithm>
#include <cstring>

namespace dmb {

namespace rd = receiver_driver;

namespace {

// The component type of service i, and whether it counts as video, audio
// or data; nothing counted leaves the type of a cleared slot.
void ClassifyService(const rd::ScanRecord& record, uint32_t i, EnsembleDesc& slot,
                     ComponentDesc& component) {
    switch (record.service_kind[i]) {
    case rd::kServiceAudio:
        component.type = kComponentAudio;
        ++slot.audio_count;
        return;
    case rd::kServiceVideo:
        component.type = kComponentVideo;
        ++slot.video_count;
        return;
    case rd::kServiceData:
        break;
    default:
        return;
    }
    switch (record.data_type[i]) {
    case rd::kDataTypePacket:
        if (record.component_kind[i] == rd::kPacketComponent60)
            component.type = kComponentPacketData60;
        else if (record.component_kind[i] == rd::kPacketComponent5)
            component.type = kComponentPacketData5;
        else
            return;
        ++slot.data_count;
        return;
    case rd::kDataType3:
        component.type = kComponentDataKind3;
        ++slot.data_count;
        return;
    case rd::kDataType2:
        component.type = kComponentDataKind2;
        ++slot.data_count;
        return;
    default:
        component.type = kComponentUnknownData;
        return;
    }
}

} // namespace

bool ParseScanRecord(const uint8_t* bytes, size_t size, EnsembleDesc& slot) {
    if (bytes == nullptr || size < sizeof(rd::ScanRecord))
        return false;
    rd::ScanRecord record;
    std::memcpy(&record, bytes, sizeof(record));

    std::memset(static_cast<void*>(&slot), 0, sizeof(slot));
    slot.eid = record.eid;
    slot.freq = record.freq;
    std::memcpy(slot.label, record.ensemble_label, rd::kScanLabelBytes);
    const uint32_t services = std::min<uint32_t>(record.service_count, kMaxServices);
    for (uint32_t i = 0; i < services; ++i) {
        ServiceDesc& service = slot.svr_desc[i];
        service.sid = record.sid[i];
        std::memcpy(service.label, record.service_label[i], rd::kScanLabelBytes);
        service.comp_count = 1;
        ComponentDesc& component = service.comp_desc[0];
        component.subch_id = record.subch_id[i];
        ClassifyService(record, i, slot, component);
    }
    slot.svr_count = static_cast<uint16_t>(services);
    return true;
}

} // namespace dmb
