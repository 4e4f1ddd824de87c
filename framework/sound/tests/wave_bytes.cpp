#include "wave_bytes.h"

namespace {

void PutU16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& b, uint32_t v) {
    PutU16(b, v & 0xFFFF);
    PutU16(b, v >> 16);
}

} // namespace

uint8_t SampleByte(size_t i) {
    return static_cast<uint8_t>((i * 7 + 3) & 0xFF);
}

std::vector<uint8_t> MakeWave(const WaveShape& s) {
    std::vector<uint8_t> b(s.riff.begin(), s.riff.end());
    PutU32(b, 36 + s.dataSize);
    b.insert(b.end(), s.waveFmt.begin(), s.waveFmt.end());
    PutU32(b, s.formatSize);
    const size_t formatStart = b.size();
    const uint16_t blockAlign = static_cast<uint16_t>(s.channels * s.bitsPerSample / 8);
    PutU16(b, s.formatTag);
    PutU16(b, s.channels);
    PutU32(b, s.samplesPerSecond);
    PutU32(b, s.samplesPerSecond * blockAlign);
    PutU16(b, blockAlign);
    PutU16(b, s.bitsPerSample);
    // A longer format chunk (cbSize and extra bytes) is padded with zeros.
    b.resize(formatStart + (s.formatSize & 0xFF), 0);
    b.insert(b.end(), s.dataTag.begin(), s.dataTag.end());
    PutU32(b, s.dataSize);
    for (size_t i = 0; i < s.samplesPresent; ++i)
        b.push_back(SampleByte(i));
    if (b.size() > s.truncateTo)
        b.resize(s.truncateTo);
    return b;
}
