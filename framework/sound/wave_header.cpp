#include "sound/wave_header.h"

#include <cstring>

namespace {

constexpr size_t kFormatSizeOffset = 16;
constexpr size_t kFormatOffset = 20;

class HeaderBytes {
  public:
    HeaderBytes(const uint8_t* bytes, size_t count)
        : m_bytes(bytes), m_count(count < kWaveHeaderReadSize ? count : kWaveHeaderReadSize) {}

    bool Has(size_t offset, size_t length) const {
        return offset <= m_count && length <= m_count - offset;
    }
    bool Matches(size_t offset, const char* text) const {
        const size_t length = std::strlen(text);
        return Has(offset, length) && std::memcmp(m_bytes + offset, text, length) == 0;
    }
    uint8_t U8(size_t offset) const { return Has(offset, 1) ? m_bytes[offset] : 0; }
    uint16_t U16(size_t offset) const {
        return static_cast<uint16_t>(U8(offset) | U8(offset + 1) << 8);
    }
    uint32_t U32(size_t offset) const {
        return static_cast<uint32_t>(U16(offset)) | static_cast<uint32_t>(U16(offset + 2)) << 16;
    }

  private:
    const uint8_t* m_bytes;
    size_t m_count;
};

} // namespace

WaveHeaderResult ParseWaveHeader(const uint8_t* bytes, size_t count, WaveHeader& out) {
    const HeaderBytes b(bytes, count);
    if (!b.Matches(0, "RIFF"))
        return WaveHeaderResult::NotRiff;
    if (!b.Matches(8, "WAVEfmt "))
        return WaveHeaderResult::NotWaveFormat;
    const size_t n = b.U8(kFormatSizeOffset);
    const size_t dataTag = kFormatOffset + n;
    // The size field behind the tag must have been read too.
    if (!b.Matches(dataTag, "data") || !b.Has(dataTag + 4, 4))
        return WaveHeaderResult::NoDataChunk;
    out.dataSize = b.U32(dataTag + 4);
    if (out.dataSize == 0)
        return WaveHeaderResult::EmptyData;
    out.dataOffset = static_cast<uint32_t>(dataTag + 8);
    out.formatTag = b.U16(20);
    out.channels = b.U16(22);
    out.samplesPerSecond = b.U32(24);
    out.averageBytesPerSecond = b.U32(28);
    out.blockAlign = b.U16(32);
    out.bitsPerSample = b.U16(34);
    return WaveHeaderResult::Ok;
}
