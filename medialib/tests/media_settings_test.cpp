// Volume scaling, equalizer presets and the subtitle file candidates.
#include "media_settings.h"

#include <gtest/gtest.h>

using namespace avplay;

namespace {

TEST(MediaSettings, VolumeOverSeveralRanges) {
    const struct {
        int minimum, maximum;
        std::vector<int> sent; // for levels 0 to 10
    } ranges[] = {
        {0, 100, {0, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {0, 30, {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 20}},
        {0, 255, {0, 25, 51, 76, 102, 127, 153, 178, 204, 229, 255}},
        // A range below zero: level 0 is its minimum, and every value
        // stays inside the range.
        {-10000, 0, {-10000, -9000, -8000, -7000, -6000, -5000, -4000, -3000, -2000, -1000, 0}},
        // The table's step down never leaves the range either.
        {10, 20, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 10}},
    };
    for (const auto& range : ranges) {
        for (int level = 0; level <= 10; ++level) {
            EXPECT_EQ(ScaleVolume(level, range.minimum, range.maximum), range.sent[level])
                << "range " << range.minimum << ".." << range.maximum << " level " << level;
        }
    }
}

TEST(MediaSettings, VolumeLevelsOutsideZeroToTenStayInRange) {
    EXPECT_EQ(ScaleVolume(11, 0, 100), 90) << "the maximum, then one step lower";
    EXPECT_EQ(ScaleVolume(-1, 0, 100), 0);
    EXPECT_EQ(ScaleVolume(20, -10000, 0), 0);
}

TEST(MediaSettings, EqualizerPresets) {
    EXPECT_STREQ(EqualizerPresetName(0), L"Normal");
    EXPECT_STREQ(EqualizerPresetName(6), L"Rock&Roll");
    EXPECT_STREQ(EqualizerPresetName(15), L"Randb");
    EXPECT_STREQ(EqualizerPresetName(23), L"Acoustic");
    EXPECT_EQ(EqualizerPresetName(24), nullptr);
    EXPECT_EQ(EqualizerPresetName(-1), nullptr);
}

TEST(MediaSettings, SubtitleCandidates) {
    wchar_t out[260];
    ASSERT_TRUE(SubtitleCandidate(L"\\SDMMC DISK\\a.avi", L".srt", out, 260));
    EXPECT_STREQ(out, L"\\SDMMC DISK\\a.srt");
    ASSERT_TRUE(SubtitleCandidate(L"\\SDMMC DISK\\movie.part.mkv", L".smi", out, 260));
    EXPECT_STREQ(out, L"\\SDMMC DISK\\movie.part.smi");
    ASSERT_TRUE(SubtitleCandidate(L"noextension", L".srt", out, 260));
    EXPECT_STREQ(out, L"noextension.srt");
    // 255 units of base and ".srt" make 259: the longest that fits.
    const std::wstring base(255, L'b');
    EXPECT_TRUE(SubtitleCandidate((base + L".avi").c_str(), L".srt", out, 260));
    EXPECT_FALSE(SubtitleCandidate((base + L"b.avi").c_str(), L".srt", out, 260));
}

} // namespace
