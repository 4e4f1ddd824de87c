// Wave files for the click player's tests, good and broken on purpose.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct WaveShape {
    std::string riff = "RIFF";
    std::string waveFmt = "WAVEfmt ";
    uint32_t formatSize = 16; // the format chunk's size field
    uint16_t formatTag = 1;   // PCM
    uint16_t channels = 1;
    uint32_t samplesPerSecond = 22050;
    uint16_t bitsPerSample = 16;
    std::string dataTag = "data";
    uint32_t dataSize = 64;       // as the data chunk's size field says
    size_t samplesPresent = 64;   // sample bytes actually in the file
    size_t truncateTo = SIZE_MAX; // cut the whole file to this many bytes
};

// Sample byte i of a file is (i * 7 + 3) & 0xFF, so a test can tell the
// samples from stale memory.
uint8_t SampleByte(size_t i);
std::vector<uint8_t> MakeWave(const WaveShape& desc);
