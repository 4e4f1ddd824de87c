#include "dmb/channel_item.h"

#include "dmb/os_wrappers.h"

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <string>

namespace dmb {

namespace {

std::wstring LabelText(const char (&label)[kLabelBytes]) {
    const std::string bounded = BoundedLabel(label);
    wchar_t* converted = AnsiToWide(bounded.c_str());
    if (converted == nullptr)
        return {};
    std::wstring text(converted);
    OsFree(converted);
    while (!text.empty() && std::iswspace(text.back()))
        text.pop_back();
    if (text.size() > kChannelLabelCharacters - 1)
        text.resize(kChannelLabelCharacters - 1);
    return text;
}

} // namespace

void ClearChannelItem(ChannelItem& item) {
    item.wszLabel[0] = L'\0';
    std::memset(reinterpret_cast<uint8_t*>(&item) + offsetof(ChannelItem, bCheck), 0, 21);
}

int32_t ChannelKindOf(int32_t componentType) {
    switch (componentType) {
    case kComponentVideo:
        return kChannelTdmb;
    case kComponentAudio:
    case kComponentDataKind2:
        return kChannelDab;
    case kComponentDataKind3:
    case kComponentPacketData60:
    case kComponentPacketData5:
    case kComponentLoadedOther:
    case kComponentUnknownData:
        return kChannelData;
    default:
        return kChannelOther;
    }
}

std::vector<ChannelItem> BuildChannelItems(const EnsembleDesc& ensemble, uint32_t ensembleIndex) {
    std::vector<ChannelItem> items;
    const uint32_t services = std::min<uint32_t>(ensemble.svr_count, kMaxServices);
    for (uint32_t i = 0; i < services; ++i) {
        const ServiceDesc& service = ensemble.svr_desc[i];
        ChannelItem item;
        std::memset(&item, 0, sizeof(item));
        item.bCheck = 1;
        item.nType = service.comp_count > 0 ? ChannelKindOf(service.comp_desc[0].type)
                                            : static_cast<int32_t>(kChannelOther);
        item.uiChannelIDX = i;
        item.uiEnsembleID = ensembleIndex;
        item.uiServiceID = service.sid;
        const std::wstring label = LabelText(service.label);
        std::copy(label.begin(), label.end(), item.wszLabel);
        items.push_back(item);
    }
    return items;
}

} // namespace dmb
