// Receivers take payloads through these helpers: paths from exactly cbData
// bytes, fixed records only when complete.
// windows.h first: the protocol names must not meet its macros.
#include <windows.h>

#include "common/protocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_logged;
void RecordLine(const char* line) {
    g_logged.emplace_back(line);
}

class PayloadReaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_logged.clear();
        ipc::SetPayloadLogSink(RecordLine);
    }
    void TearDown() override { ipc::SetPayloadLogSink(nullptr); }
};

TEST_F(PayloadReaderTest, PathTakesExactlyCbDataBytes) {
    // 259 characters followed by characters the receiver must never see.
    std::wstring block(259, L'p');
    block += L"BEYOND";
    std::wstring path;
    ASSERT_TRUE(ipc::DecodePath(block.data(), 518, path));
    EXPECT_EQ(path, std::wstring(259, L'p'));
    EXPECT_EQ(path.c_str()[259], L'\0');
}

TEST_F(PayloadReaderTest, PathCases) {
    const wchar_t withTerminator[] = L"\\SDMMC DISK\\a.mp3\0junk";
    alignas(4) unsigned char unaligned[1 + 6] = {0, 'a', 0, 'b', 0, 'c', 0};
    struct Case {
        const char* name;
        const void* data;
        uint32_t cbData;
        bool accepted;
        std::wstring expected;
    } cases[] = {
        {"empty", nullptr, 0, true, L""},
        {"empty with data", L"x", 0, true, L""},
        {"odd size: the whole characters", L"abc", 3, true, L"a"},
        {"one byte", L"abc", 1, true, L""},
        {"missing data", nullptr, 4, false, L""},
        {"sender's terminator", withTerminator, sizeof(withTerminator), true,
         L"\\SDMMC DISK\\a.mp3"},
        {"unaligned block", unaligned + 1, 6, true, L"abc"},
    };
    for (const Case& c : cases) {
        std::wstring path = L"previous";
        EXPECT_EQ(ipc::DecodePath(c.data, c.cbData, path), c.accepted) << c.name;
        EXPECT_EQ(path, c.expected) << c.name;
    }
}

TEST_F(PayloadReaderTest, RefusedPathIsLogged) {
    std::wstring path;
    EXPECT_FALSE(ipc::DecodePath(nullptr, 4, path));
    ASSERT_EQ(g_logged.size(), 1u);
    EXPECT_NE(g_logged[0].find("4 bytes"), std::string::npos) << g_logged[0];
    g_logged.clear();
    EXPECT_TRUE(ipc::DecodePath(L"ab", 3, path));
    EXPECT_TRUE(g_logged.empty()) << "an odd size is no fault";
}

TEST_F(PayloadReaderTest, FixedRecordNeedsItsWholeSize) {
    std::vector<unsigned char> block(300, 0x5A);
    struct Case {
        const char* name;
        const void* data;
        uint32_t cbData;
        bool accepted;
    } cases[] = {
        {"exact", block.data(), 204, true},      {"longer", block.data(), 300, true},
        {"one short", block.data(), 203, false}, {"empty", block.data(), 0, false},
        {"missing data", nullptr, 204, false},
    };
    for (const Case& c : cases) {
        g_logged.clear();
        ipc::SettingsRecord record;
        const ipc::SettingsRecord before = record;
        EXPECT_EQ(ipc::ReadFixed(196, c.data, c.cbData, record), c.accepted) << c.name;
        if (c.accepted) {
            EXPECT_EQ(record.nFmtFreq, 0x5A5A5A5A) << c.name;
            EXPECT_TRUE(g_logged.empty()) << c.name;
        } else {
            EXPECT_EQ(std::memcmp(&record, &before, sizeof(record)), 0)
                << c.name << ": a refused payload must not be copied";
            ASSERT_EQ(g_logged.size(), 1u) << c.name;
            EXPECT_NE(g_logged[0].find("code 196"), std::string::npos) << g_logged[0];
        }
    }
}

TEST_F(PayloadReaderTest, SmallRecordsNeedTheirSize) {
    const int32_t values[2] = {42, 300};
    ipc::PositionPayload position = {};
    EXPECT_FALSE(ipc::ReadFixed(158, values, 4, position));
    ASSERT_TRUE(ipc::ReadFixed(158, values, 8, position));
    EXPECT_EQ(position.position, 42);
    EXPECT_EQ(position.duration, 300);

    ipc::FlagPayload flag = {};
    const uint8_t on = 1;
    EXPECT_FALSE(ipc::ReadFixed(184, &on, 0, flag));
    ASSERT_TRUE(ipc::ReadFixed(184, &on, 1, flag));
    EXPECT_EQ(flag.value, 1);
}

TEST_F(PayloadReaderTest, TrackInfoIsBoundedTo520Units) {
    const std::wstring longText(600, L'm');
    const ipc::TrackInfoPayload full = ipc::MakeTrackInfo(longText);
    EXPECT_EQ(full.text[519], L'm') << "520 units arrive without terminator";
    EXPECT_EQ(ipc::TrackInfoText(full), std::wstring(520, L'm'));

    const ipc::TrackInfoPayload shortInfo = ipc::MakeTrackInfo(L"Artist|Title");
    EXPECT_EQ(ipc::TrackInfoText(shortInfo), L"Artist|Title");
    for (size_t i = 12; i < ipc::TrackInfoPayload::kUnits; ++i)
        ASSERT_EQ(shortInfo.text[i], L'\0') << "zero-filled at unit " << i;
}

TEST_F(PayloadReaderTest, SubtitleKeepsItsTerminator) {
    const ipc::SubtitlePayload full = ipc::MakeSubtitle(std::wstring(700, L's'));
    EXPECT_EQ(full.text[510], L's');
    EXPECT_EQ(full.text[511], L'\0');
    EXPECT_EQ(ipc::SubtitleText(full), std::wstring(511, L's'));

    // A block from elsewhere without terminator is still read within bounds.
    ipc::SubtitlePayload unterminated;
    std::fill(std::begin(unterminated.text), std::end(unterminated.text), L'u');
    EXPECT_EQ(ipc::SubtitleText(unterminated), std::wstring(511, L'u'));
}

TEST(ChannelTest, ChannelsAreTellableFromCodes) {
    struct Case {
        uintptr_t wParam;
        bool channel;
    } cases[] = {{0, true},  {1, true},  {5, true},   {6, true},   {2, false},
                 {3, false}, {4, false}, {33, false}, {82, false}, {258, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ipc::channel::IsChannel(c.wParam), c.channel) << "wParam " << c.wParam;
}

} // namespace
