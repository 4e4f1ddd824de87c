// The fixed tables of the board control and the SD card's usage.
#include "board/board_tables.h"
#include "board/storage_probe.h"

#include <gtest/gtest.h>

namespace {

TEST(BoardTablesTest, WaveOutVolumeByLevel) {
    const uint32_t expected[11] = {0x00000000, 0x19991999, 0x33333333, 0x4CCC4CCC,
                                   0x66666666, 0x80008000, 0x99999999, 0xB333B333,
                                   0xCCCCCCCC, 0xE666E666, 0xFFFFFFFF};
    for (int level = 0; level <= 10; ++level) {
        uint32_t volume = 0;
        ASSERT_TRUE(controller::WaveOutVolumeForLevel(level, volume)) << "level " << level;
        EXPECT_EQ(volume, expected[level]) << "level " << level;
    }
    uint32_t untouched = 7;
    EXPECT_FALSE(controller::WaveOutVolumeForLevel(11, untouched));
    EXPECT_FALSE(controller::WaveOutVolumeForLevel(-1, untouched));
    EXPECT_EQ(untouched, 7u);
}

TEST(BoardTablesTest, AudioSourceByPath) {
    using controller::AudioPath;
    struct Case {
        const char* name;
        AudioPath path;
        int onMode0, onMode1, offMode0, offMode1;
    } cases[] = {
        {"start-up", AudioPath::kStartup, 2, 11, 11, 43},
        {"FM mode", AudioPath::kFmtMode, 8, 11, 11, 43},
        {"FM sound mode", AudioPath::kFmtSoundMode, 8, 11, 11, 43},
        {"AV input on", AudioPath::kTelmoOn, 10, 11, 11, 43},
        {"AV input off", AudioPath::kTelmoOff, 2, 3, 3, 35},
        {"sound reset", AudioPath::kSoundReset, 3, 3, 3, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(controller::AudioSourceFor(c.path, true, 0), c.onMode0) << c.name;
        EXPECT_EQ(controller::AudioSourceFor(c.path, true, 1), c.onMode1) << c.name;
        EXPECT_EQ(controller::AudioSourceFor(c.path, false, 0), c.offMode0) << c.name;
        EXPECT_EQ(controller::AudioSourceFor(c.path, false, 1), c.offMode1) << c.name;
    }
    // At start-up a stored sound mode 2 counts as 1 only while transmitting.
    EXPECT_EQ(controller::AudioSourceFor(AudioPath::kStartup, true, 2), 11);
    EXPECT_EQ(controller::AudioSourceFor(AudioPath::kStartup, false, 2), 11);
}

TEST(BoardTablesTest, FmBandEdgesFromStoredFrequency) {
    struct Case {
        int32_t stored;
        bool inBand;
    } cases[] = {{874, false}, {875, true}, {929, true}, {1080, true}, {1081, false}, {0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(controller::IsFmtFrequencyInBand(controller::FmtFrequencyMhz(c.stored)), c.inBand)
            << "nFmtFreq " << c.stored;
}

TEST(StorageProbeTest, UsagePercentInMegabytes) {
    EXPECT_EQ(controller::SdUsagePercent(999999, 0), 0) << "below one unit";
    EXPECT_EQ(controller::SdUsagePercent(0, 0), 0);
    EXPECT_EQ(controller::SdUsagePercent(8000000000ull, 2000000000ull), 75);
    EXPECT_EQ(controller::SdUsagePercent(3000000, 2999999), 0);
}

} // namespace
