// The channel files as bytes: the header, the date line at the hours where
// its clock turns, the item records, and the slots.
#include "dmb/channel_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

SYSTEMTIME At(int hour, int minute) {
    SYSTEMTIME time = {};
    time.wYear = 2024;
    time.wMonth = 3;
    time.wDay = 7;
    time.wHour = static_cast<WORD>(hour);
    time.wMinute = static_cast<WORD>(minute);
    return time;
}

dmb::ChannelItem Item(const wchar_t* label, int32_t kind, int32_t position) {
    dmb::ChannelItem item;
    std::memset(&item, 0, sizeof(item));
    wcsncpy(item.wszLabel, label, 64);
    item.bCheck = 1;
    item.nType = kind;
    item.nListIndex = position;
    item.uiChannelIDX = static_cast<uint32_t>(position);
    item.uiEnsembleID = 1;
    item.uiServiceID = 0xE0510011 + position;
    return item;
}

TEST(ChannelFile, DateLinesOnATwelveHourClock) {
    const struct {
        int hour, minute;
        const wchar_t* text;
    } cases[] = {
        {0, 5, L"2024년3월7일 오전12시5분"},    {11, 59, L"2024년3월7일 오전11시59분"},
        {12, 30, L"2024년3월7일 오후12시30분"}, {13, 7, L"2024년3월7일 오후1시7분"},
        {23, 0, L"2024년3월7일 오후11시0분"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dmb::ChannelFileDate(At(c.hour, c.minute)), c.text) << c.hour << ":" << c.minute;
}

TEST(ChannelFile, ThreeItemsGiveFiveHundredTwentyNineBytes) {
    const std::vector<dmb::ChannelItem> items = {Item(L"KBS1 TV", 0, 0), Item(L"KBS Music", 1, 1),
                                                 Item(L"YTN TV", 0, 2)};
    const std::vector<uint8_t> bytes = dmb::EncodeChannelFile(items, At(13, 7));
    ASSERT_EQ(bytes.size(), 529u);

    std::vector<uint8_t> header = {'D',  'M',  'B',  'C',  'H', '@', 0, 0,
                                   0x00, 0x00, 0x80, 0x3F, 3,   0,   0, 0};
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 16), header);
    const std::wstring date = L"2024년3월7일 오후1시7분";
    std::vector<uint8_t> dateBytes(60, 0);
    std::memcpy(dateBytes.data(), date.data(), date.size() * 2);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 16, bytes.begin() + 76), dateBytes);
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(std::memcmp(bytes.data() + 76 + 151 * i, &items[i], 151), 0) << "item " << i;
}

TEST(ChannelFile, AnEmptyListIsTheHeaderAlone) {
    const std::vector<uint8_t> bytes = dmb::EncodeChannelFile({}, At(0, 5));
    ASSERT_EQ(bytes.size(), dmb::kChannelFileHeaderBytes);
    EXPECT_EQ(bytes[12], 0);
}

TEST(ChannelFile, SlotPaths) {
    EXPECT_EQ(dmb::ChannelFilePath(0), L"\\DataStorage\\MyDmb.ch");
    EXPECT_EQ(dmb::ChannelFilePath(1), L"\\DataStorage\\MyDmb01.ch");
    EXPECT_EQ(dmb::ChannelFilePath(5), L"\\DataStorage\\MyDmb05.ch");
    EXPECT_EQ(dmb::ChannelFilePath(6), L"");
}

TEST(ChannelFile, SavingToSlotSixWritesNothing) {
    EXPECT_EQ(dmb::CChannelFile::Save(6, {Item(L"X", 0, 0)}), 0);
}

TEST(ChannelFile, SavedSlotHoldsTheItemsAndDeleteRemovesIt) {
    const std::wstring path = dmb::ChannelFilePath(5);
    ASSERT_EQ(dmb::CChannelFile::Save(5, {Item(L"KBS1 TV", 0, 0), Item(L"YTN TV", 0, 1)}), 1);
    FILE* file = _wfopen(path.c_str(), L"rb");
    ASSERT_NE(file, nullptr);
    std::vector<uint8_t> bytes(1000);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    EXPECT_EQ(bytes.size(), 76u + 2 * 151);
    EXPECT_EQ(bytes[12], 2);
    dmb::CChannelFile::Delete(5);
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

} // namespace
