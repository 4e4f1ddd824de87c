// External subtitle files and the cue shown at a time.
#include "subtitle_file.h"

#include <gtest/gtest.h>

using namespace ciplsim;

namespace {

TEST(SubtitleFile, SrtCuesWithSeveralLines) {
    const std::wstring srt =
        L"\uFEFF1\r\n00:00:01,000 --> 00:00:02,500\r\nFirst line\r\nsecond line\r\n\r\n"
        L"2\n00:01:00.250 --> 00:01:01,000\nLater\n";
    const std::vector<SubtitleCue> cues = ParseSrt(srt);
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[0].startMs, 1000);
    EXPECT_EQ(cues[0].endMs, 2500);
    EXPECT_EQ(cues[0].text, L"First line\r\nsecond line");
    EXPECT_EQ(cues[1].startMs, 60250);
    EXPECT_EQ(cues[1].text, L"Later");
}

TEST(SubtitleFile, SamiCuesEndAtTheNextSync) {
    const std::wstring sami = L"<SAMI><BODY><SYNC Start=1000><P Class=KRCC>Hello<br>world\n"
                              L"<SYNC Start=3000><P Class=KRCC>&nbsp;\n"
                              L"<SYNC Start=4000><P Class=KRCC>Again</BODY></SAMI>";
    const std::vector<SubtitleCue> cues = ParseSami(sami);
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[0].startMs, 1000);
    EXPECT_EQ(cues[0].endMs, 3000);
    EXPECT_EQ(cues[0].text, L"Hello\r\nworld");
    EXPECT_EQ(cues[1].startMs, 4000);
}

// Markup built to make a reader that searches from each tag to the end of
// the file take hours: it must take one pass.
TEST(SubtitleFile, SamiIsReadInOnePass) {
    const struct {
        const char* name;
        std::wstring repeated;
    } cases[] = {
        {"sync tags without a start", L"<sync>"},
        {"start attributes without a value", L"<sync start>"},
        {"tags without an end", L"<sync start=1"},
    };
    for (const auto& c : cases) {
        std::wstring sami = L"<SAMI><BODY>";
        while (sami.size() < (2u << 20))
            sami += c.repeated;
        sami += L"><SYNC Start=7000><P>Last</BODY></SAMI>";
        const std::vector<SubtitleCue> cues = ParseSami(sami);
        ASSERT_FALSE(cues.empty()) << c.name;
        EXPECT_EQ(cues.back().startMs, 7000) << c.name;
        EXPECT_EQ(cues.back().text, L"Last") << c.name;
    }
}

TEST(SubtitleFile, SamiBytesAndSyncAttributes) {
    const std::string sami = "<SAMI><BODY><SYNC class=x Start = \"1500\"><P>One\n"
                             "<SYNC Start=99999999999999999999><P>Far</BODY>";
    const std::vector<SubtitleCue> cues =
        ReadSubtitleBytes(reinterpret_cast<const uint8_t*>(sami.data()), sami.size(), true);
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[0].startMs, 1500);
    EXPECT_EQ(cues[0].text, L"One");
    EXPECT_GT(cues[1].startMs, cues[0].startMs) << "a huge start stays a large time";
}

TEST(SubtitleFile, ActiveCueByTime) {
    const std::vector<SubtitleCue> cues = {{1000, 2000, L"a"}, {2000, 3000, L"b"}};
    const struct {
        int64_t timeMs;
        int cue;
    } cases[] = {{0, -1}, {999, -1}, {1000, 0}, {1999, 0}, {2000, 1}, {3000, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(ActiveCue(cues, c.timeMs), c.cue) << c.timeMs;
}

} // namespace
