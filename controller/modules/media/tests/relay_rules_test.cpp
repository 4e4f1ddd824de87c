// Which code each media notice becomes on the music and the movie channel,
// and the records built for the programs, with their bounds.
#include "media/relay_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using controller::RelayAction;
using controller::RelayKind;

TEST(RelayRulesTest, EachNoticeOnEachChannel) {
    struct Case {
        const char* name;
        const controller::RelayChannel& channel;
        UINT notice;
        bool playFailed;
        RelayKind kind;
        uint32_t code;
    } cases[] = {
        {"music started", controller::kMusicRelay, 84039, false, RelayKind::kPost, 155},
        {"music video source", controller::kMusicRelay, 84040, false, RelayKind::kPost, 159},
        {"music end of file", controller::kMusicRelay, 84041, false, RelayKind::kPost, 157},
        {"music position", controller::kMusicRelay, 84042, false, RelayKind::kCopyPosition, 158},
        {"music subtitle", controller::kMusicRelay, 84043, false, RelayKind::kNothing, 0},
        {"music position after a failed play", controller::kMusicRelay, 84042, true,
         RelayKind::kNothing, 0},
        {"music end of file after a failed play", controller::kMusicRelay, 84041, true,
         RelayKind::kPost, 157},
        {"movie started", controller::kMovieRelay, 84039, false, RelayKind::kPost, 185},
        {"movie video source", controller::kMovieRelay, 84040, false, RelayKind::kPost, 189},
        {"movie end of file", controller::kMovieRelay, 84041, false, RelayKind::kPost, 187},
        {"movie position", controller::kMovieRelay, 84042, false, RelayKind::kCopyPosition, 188},
        {"movie subtitle", controller::kMovieRelay, 84043, false, RelayKind::kCopySubtitle, 190},
        {"movie position after a failed play", controller::kMovieRelay, 84042, true,
         RelayKind::kNothing, 0},
        {"movie subtitle after a failed play", controller::kMovieRelay, 84043, true,
         RelayKind::kCopySubtitle, 190},
        {"below the notices", controller::kMusicRelay, 84038, false, RelayKind::kNothing, 0},
        {"above the notices", controller::kMovieRelay, 84044, false, RelayKind::kNothing, 0},
    };
    for (const Case& c : cases) {
        const RelayAction action = controller::RelayForNotice(c.channel, c.notice, c.playFailed);
        EXPECT_EQ(action.kind, c.kind) << c.name;
        EXPECT_EQ(action.code, c.code) << c.name;
        EXPECT_EQ(controller::IsEngineNotice(c.notice), c.notice >= 84039 && c.notice <= 84043)
            << c.name;
    }
}

TEST(RelayRulesTest, ChannelsAndTheirPrograms) {
    EXPECT_EQ(controller::kMusicRelay.program, ipc::PeerWindow::kMusic);
    EXPECT_EQ(controller::kMusicRelay.channel, 1u);
    EXPECT_EQ(controller::kMusicRelay.playFailed, 156u);
    EXPECT_EQ(controller::kMusicRelay.playing, 161u);
    EXPECT_EQ(controller::kMusicRelay.paused, 162u);
    EXPECT_EQ(controller::kMovieRelay.program, ipc::PeerWindow::kMovie);
    EXPECT_EQ(controller::kMovieRelay.channel, 0u);
    EXPECT_EQ(controller::kMovieRelay.playFailed, 186u);
    EXPECT_EQ(controller::kMovieRelay.playing, 191u);
    EXPECT_EQ(controller::kMovieRelay.paused, 192u);
}

TEST(RelayRulesTest, PositionRecordIsPositionThenDuration) {
    const ipc::PositionPayload record = controller::PositionRecord(65, 241);
    EXPECT_EQ(record.position, 65);
    EXPECT_EQ(record.duration, 241);
    const ipc::PositionPayload closed = controller::PositionRecord(0, 0);
    EXPECT_EQ(closed.position, 0);
    EXPECT_EQ(closed.duration, 0);
}

// The zero-filled block's text: the units before the first zero, and
// whether every unit behind it is zero.
std::wstring BlockText(const wchar_t* units, size_t count, bool& zeroFilled) {
    size_t length = 0;
    while (length < count && units[length] != L'\0')
        ++length;
    zeroFilled = true;
    for (size_t i = length; i < count; ++i)
        zeroFilled = zeroFilled && units[i] == L'\0';
    return std::wstring(units, length);
}

TEST(RelayRulesTest, SubtitleBlockKeepsAtMost511CharactersAndATerminator) {
    struct Case {
        const char* name;
        size_t length;
        size_t expected;
    } cases[] = {{"empty", 0, 0},   {"short", 12, 12}, {"510", 510, 510},
                 {"511", 511, 511}, {"512", 512, 511}, {"600", 600, 511}};
    for (const Case& c : cases) {
        std::wstring text(c.length, L'x');
        for (size_t i = 0; i < c.length; ++i)
            text[i] = static_cast<wchar_t>(L'A' + i % 26);
        const ipc::SubtitlePayload block = controller::SubtitleBlock(text.c_str());
        static_assert(sizeof(block) == 1024);
        bool zeroFilled = false;
        const std::wstring got = BlockText(block.text, 512, zeroFilled);
        EXPECT_EQ(got, text.substr(0, c.expected)) << c.name;
        EXPECT_TRUE(zeroFilled) << c.name;
        EXPECT_EQ(block.text[511], L'\0') << c.name;
    }
}

TEST(RelayRulesTest, SubtitleBlockReadsNoFurtherThan511Units) {
    // 511 units and no terminator: nothing behind them is read.
    std::vector<wchar_t> text(511, L'z');
    const ipc::SubtitlePayload block = controller::SubtitleBlock(text.data());
    bool zeroFilled = false;
    EXPECT_EQ(BlockText(block.text, 512, zeroFilled), std::wstring(511, L'z'));
    EXPECT_TRUE(zeroFilled);

    const ipc::SubtitlePayload none = controller::SubtitleBlock(nullptr);
    EXPECT_EQ(BlockText(none.text, 512, zeroFilled), L"");
    EXPECT_TRUE(zeroFilled);
}

TEST(RelayRulesTest, TrackInformationCarriesTheFirst520Units) {
    struct Case {
        const char* name;
        size_t length;
        size_t expected;
        bool terminated;
    } cases[] = {{"empty", 0, 0, true},
                 {"short", 40, 40, true},
                 {"519", 519, 519, true},
                 {"520", 520, 520, false},
                 {"1039", 1039, 520, false}};
    for (const Case& c : cases) {
        std::vector<wchar_t> buffer(controller::kMetaBufferUnits, L'\0');
        for (size_t i = 0; i < c.length; ++i)
            buffer[i] = static_cast<wchar_t>(L'a' + i % 26);
        const ipc::TrackInfoPayload block =
            controller::TrackInfoBlock(buffer.data(), buffer.size());
        static_assert(sizeof(block) == 1040);
        bool zeroFilled = false;
        const std::wstring got = BlockText(block.text, 520, zeroFilled);
        EXPECT_EQ(got, std::wstring(buffer.data(), c.expected)) << c.name;
        EXPECT_TRUE(zeroFilled) << c.name;
        EXPECT_EQ(block.text[519] == L'\0', c.terminated) << c.name;
    }
}

TEST(RelayRulesTest, TrackInformationFromAFullBufferStopsAtItsEnd) {
    // A buffer the engine filled to its last unit: read up to its end only.
    std::vector<wchar_t> buffer(8, L'q');
    const ipc::TrackInfoPayload block = controller::TrackInfoBlock(buffer.data(), buffer.size());
    bool zeroFilled = false;
    EXPECT_EQ(BlockText(block.text, 520, zeroFilled), L"qqqqqqqq");
    EXPECT_TRUE(zeroFilled);
}

} // namespace
