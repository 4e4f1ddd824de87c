#include "dmb/subchannel_record.h"

#include <cstring>

namespace dmb {

namespace rd = receiver_driver;

namespace {

rd::SubchannelEntry EntryOf(const SelectionEntry& selected, uint8_t kind) {
    rd::SubchannelEntry entry;
    std::memset(&entry, 0, sizeof(entry));
    entry.freq = selected.ulRFFreq;
    entry.kind = kind;
    entry.subch_id = static_cast<uint8_t>(selected.ucSubChID);
    entry.sid = selected.ulServiceID;
    return entry;
}

} // namespace

uint8_t DecodeKindOf(uint32_t componentType) {
    switch (static_cast<int32_t>(componentType)) {
    case kComponentAudio:
        return rd::kDecodeAudio;
    case kComponentVideo:
        return rd::kDecodeVideo;
    case kComponentPacketData60:
    case kComponentPacketData5:
        return rd::kDecodePacketData;
    default:
        return rd::kDecodeAudio;
    }
}

bool EncodeSubchannelRecord(const SelectionList* list, rd::SubchannelRecord& record) {
    if (list == nullptr || list->select_count == 0 || list->select_count > kMaxSelectionEntries)
        return false;
    std::memset(&record, 0, sizeof(record));
    record.count = static_cast<int16_t>(list->select_count);
    for (uint32_t i = 0; i < list->select_count; ++i)
        record.entries[i] = EntryOf(list->entries[i], DecodeKindOf(list->entries[i].uiTmID));
    return true;
}

bool EncodePacketSubchannelRecord(const SelectionList* list, rd::SubchannelRecord& record) {
    if (list == nullptr || list->select_count == 0 || list->select_count > kMaxSelectionEntries ||
        !IsPacketData(static_cast<int32_t>(list->entries[0].uiTmID)))
        return false;
    std::memset(&record, 0, sizeof(record));
    record.count = 1;
    record.entries[0] = EntryOf(list->entries[0], rd::kDecodePacketData);
    return true;
}

} // namespace dmb
