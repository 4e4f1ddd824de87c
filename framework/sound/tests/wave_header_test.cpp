// The click player's check of a wave file's first bytes, over a table of
// good and broken headers.
#include "sound/wave_header.h"
#include "wave_bytes.h"

#include <gtest/gtest.h>

namespace {

struct HeaderCase {
    const char* name;
    WaveShape desc;
    WaveHeaderResult expected;
    uint32_t dataOffset; // when Ok
};

WaveShape With(void (*change)(WaveShape&)) {
    WaveShape s;
    change(s);
    return s;
}

const HeaderCase kCases[] = {
    {"standard 16-byte format", WaveShape{}, WaveHeaderResult::Ok, 44},
    {"18-byte format with cbSize", With([](WaveShape& s) { s.formatSize = 18; }),
     WaveHeaderResult::Ok, 46},
    {"format size only by its low byte", With([](WaveShape& s) { s.formatSize = 0x110; }),
     WaveHeaderResult::Ok, 44},
    {"data size field ends at byte 100", With([](WaveShape& s) { s.formatSize = 72; }),
     WaveHeaderResult::Ok, 100},
    {"data size field past byte 100", With([](WaveShape& s) { s.formatSize = 73; }),
     WaveHeaderResult::NoDataChunk, 0},
    {"data tag fits, its size does not", With([](WaveShape& s) { s.formatSize = 76; }),
     WaveHeaderResult::NoDataChunk, 0},
    {"data tag past byte 100", With([](WaveShape& s) { s.formatSize = 90; }),
     WaveHeaderResult::NoDataChunk, 0},
    {"not RIFF", With([](WaveShape& s) { s.riff = "RIFX"; }), WaveHeaderResult::NotRiff, 0},
    {"not WAVE", With([](WaveShape& s) { s.waveFmt = "AVI fmt "; }), WaveHeaderResult::NotWaveFormat,
     0},
    {"no data chunk after the format", With([](WaveShape& s) { s.dataTag = "LIST"; }),
     WaveHeaderResult::NoDataChunk, 0},
    {"empty data chunk", With([](WaveShape& s) {
         s.dataSize = 0;
         s.samplesPresent = 0;
     }),
     WaveHeaderResult::EmptyData, 0},
    {"file ends inside the data size", With([](WaveShape& s) { s.truncateTo = 42; }),
     WaveHeaderResult::NoDataChunk, 0},
    {"file ends inside the format tag", With([](WaveShape& s) { s.truncateTo = 12; }),
     WaveHeaderResult::NotWaveFormat, 0},
    {"empty file", With([](WaveShape& s) { s.truncateTo = 0; }), WaveHeaderResult::NotRiff, 0},
};

} // namespace

TEST(WaveHeader, GoodAndBrokenHeaders) {
    for (const HeaderCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> bytes = MakeWave(c.desc);
        // The player reads at most 100 bytes; a buffer exactly as long as
        // what was read lets the sanitizers see any read beyond it.
        const size_t count =
            bytes.size() < kWaveHeaderReadSize ? bytes.size() : kWaveHeaderReadSize;
        std::vector<uint8_t> read(bytes.begin(), bytes.begin() + count);
        WaveHeader header;
        EXPECT_EQ(ParseWaveHeader(read.data(), read.size(), header), c.expected);
        if (c.expected == WaveHeaderResult::Ok) {
            EXPECT_EQ(header.dataOffset, c.dataOffset);
            EXPECT_EQ(header.dataSize, c.desc.dataSize);
        }
    }
}

TEST(WaveHeader, FormatFieldsAreLittleEndian) {
    WaveShape desc;
    desc.channels = 2;
    desc.samplesPerSecond = 44100;
    desc.bitsPerSample = 16;
    const std::vector<uint8_t> bytes = MakeWave(desc);
    WaveHeader h;
    ASSERT_EQ(ParseWaveHeader(bytes.data(), bytes.size(), h), WaveHeaderResult::Ok);
    EXPECT_EQ(h.formatTag, 1);
    EXPECT_EQ(h.channels, 2);
    EXPECT_EQ(h.samplesPerSecond, 44100u);
    EXPECT_EQ(h.averageBytesPerSecond, 44100u * 4);
    EXPECT_EQ(h.blockAlign, 4);
    EXPECT_EQ(h.bitsPerSample, 16);
}
