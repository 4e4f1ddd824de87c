// Channel items: the record's layout, clearing, the kind of each component
// type, and the items built from a scanned ensemble.
#include "dmb/channel_item.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

void SetLabel(char (&label)[dmb::kLabelBytes], const std::string& bytes) {
    std::memset(label, 0, sizeof(label));
    std::memcpy(label, bytes.data(), std::min(bytes.size(), sizeof(label)));
}

TEST(ChannelItem, ClearingZeroesTheLabelStartAndTheFieldsAfterIt) {
    dmb::ChannelItem item;
    std::memset(&item, 0xAB, sizeof(item));
    dmb::ClearChannelItem(item);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&item);
    EXPECT_EQ(item.wszLabel[0], L'\0');
    EXPECT_EQ(bytes[2], 0xAB) << "the rest of the label is left";
    for (size_t i = 130; i < 151; ++i)
        EXPECT_EQ(bytes[i], 0) << "byte " << i;
}

TEST(ChannelItem, KindOfEachComponentType) {
    const struct {
        int32_t type;
        int32_t kind;
    } cases[] = {{1, dmb::kChannelTdmb},  {0, dmb::kChannelDab},   {3, dmb::kChannelDab},
                 {4, dmb::kChannelData},  {5, dmb::kChannelData},  {6, dmb::kChannelData},
                 {7, dmb::kChannelData},  {-1, dmb::kChannelData}, {2, dmb::kChannelOther},
                 {8, dmb::kChannelOther}, {-2, dmb::kChannelOther}};
    for (const auto& c : cases)
        EXPECT_EQ(dmb::ChannelKindOf(c.type), c.kind) << "type " << c.type;
}

TEST(ChannelItem, ItemsOfAnEnsembleInServiceOrder) {
    auto ensemble = std::make_unique<dmb::EnsembleDesc>();
    ensemble->svr_count = 3;
    const struct {
        uint32_t sid;
        const char* label;
        int32_t type;
    } services[] = {{0xE0510011, "KBS1 TV   ", 1},
                    {0xE0510031, "KBS Music\t \t", 0},
                    {0xF1E00248, "KBS TPEG", 5}};
    for (int i = 0; i < 3; ++i) {
        dmb::ServiceDesc& service = ensemble->svr_desc[i];
        service.sid = services[i].sid;
        SetLabel(service.label, services[i].label);
        service.comp_count = 1;
        service.comp_desc[0].type = services[i].type;
    }
    const std::vector<dmb::ChannelItem> items = dmb::BuildChannelItems(*ensemble, 7);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(std::wstring(items[0].wszLabel), L"KBS1 TV") << "trailing blanks go";
    EXPECT_EQ(std::wstring(items[1].wszLabel), L"KBS Music") << "and tabs";
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i].bCheck, 1);
        EXPECT_EQ(items[i].uiChannelIDX, i);
        EXPECT_EQ(items[i].uiEnsembleID, 7u);
        EXPECT_EQ(items[i].uiServiceID, services[i].sid);
        EXPECT_EQ(items[i].nListIndex, 0);
    }
    EXPECT_EQ(items[0].nType, dmb::kChannelTdmb);
    EXPECT_EQ(items[1].nType, dmb::kChannelDab);
    EXPECT_EQ(items[2].nType, dmb::kChannelData);
}

TEST(ChannelItem, LabelsAreReadWithinTheirFieldAndConverted) {
    auto ensemble = std::make_unique<dmb::EnsembleDesc>();
    ensemble->svr_count = 3;
    // 50 bytes without a terminating zero, then the next field's bytes.
    std::memset(ensemble->svr_desc[0].label, 'A', dmb::kLabelBytes);
    ensemble->svr_desc[0].comp_desc[0].subch_id = 0x42424242;
    // Korean in the unit's code page (949): "제1라디오".
    SetLabel(ensemble->svr_desc[1].label, "\xC1\xA6"
                                          "1"
                                          "\xB6\xF3\xB5\xF0\xBF\xC0");
    // No services' components at all: other.
    SetLabel(ensemble->svr_desc[2].label, "");
    const std::vector<dmb::ChannelItem> items = dmb::BuildChannelItems(*ensemble, 0);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(std::wstring(items[0].wszLabel), std::wstring(50, L'A'));
    if (GetACP() == 949)
        EXPECT_EQ(std::wstring(items[1].wszLabel), L"제1라디오");
    else
        EXPECT_EQ(std::wstring(items[1].wszLabel).size(), 9u)
            << "the ANSI code page is " << GetACP() << ", not the unit's 949: byte by byte";
    EXPECT_EQ(items[2].wszLabel[0], L'\0');
    EXPECT_EQ(items[2].nType, dmb::kChannelOther);
}

TEST(ChannelItem, AServiceCountAboveTheRoomKeepsSixteen) {
    auto ensemble = std::make_unique<dmb::EnsembleDesc>();
    ensemble->svr_count = 200;
    EXPECT_EQ(dmb::BuildChannelItems(*ensemble, 0).size(), 16u);
}

} // namespace
