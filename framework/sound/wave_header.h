// The click player's check of a wave file's first bytes: where the samples
// are, how many there are and their format.
#pragma once

#include <cstddef>
#include <cstdint>

// The player reads this many bytes of the file for its check.
constexpr size_t kWaveHeaderReadSize = 100;

enum class WaveHeaderResult {
    Ok,
    NotRiff,       // bytes 0-3 are not "RIFF"
    NotWaveFormat, // bytes 8-15 are not "WAVEfmt "
    NoDataChunk,   // no "data" chunk header (tag and size) within the bytes read
    EmptyData,     // the data chunk is empty
};

struct WaveHeader {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSecond = 0;
    uint32_t averageBytesPerSecond = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint32_t dataOffset = 0; // file offset of the first sample byte
    uint32_t dataSize = 0;
};

// Checks the first `count` bytes of a file (at most kWaveHeaderReadSize
// are looked at). Nothing beyond `count` is read: a field that lies
// past it counts as absent, and format fields past it as zero. The data
// chunk is expected right after the format chunk, whose size is taken from
// the low byte of its 32-bit size field.
WaveHeaderResult ParseWaveHeader(const uint8_t* bytes, size_t count, WaveHeader& out);
