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
