#include "dab_frame_parser.h"

#include <algorithm>
#include <cstring>

namespace dab_frames {

namespace {

// The offset of the first possible frame start at or after `from`: a
// whole magic, or a tail of the buffer that may begin one.
size_t NextStart(const std::vector<uint8_t>& bytes, size_t from) {
    for (size_t i = from; i < bytes.size(); ++i) {
        const size_t have = std::min<size_t>(4, bytes.size() - i);
        if (std::memcmp(bytes.data() + i, kMagic, have) == 0)
            return i;
    }
    return bytes.size();
}

uint32_t PayloadLength(const uint8_t* header) {
    return static_cast<uint32_t>(header[8]) | static_cast<uint32_t>(header[9]) << 8 |
           static_cast<uint32_t>(header[10]) << 16 | static_cast<uint32_t>(header[11]) << 24;
}

} // namespace

void FrameParser::Feed(const uint8_t* bytes, size_t length) {
    if (bytes == nullptr || length == 0)
        return;
    m_pending.insert(m_pending.end(), bytes, bytes + length);
    size_t at = 0;
    for (;;) {
        at = NextStart(m_pending, at);
        if (m_pending.size() - at < kHeaderBytes)
            break;
        const uint8_t* header = m_pending.data() + at;
        const uint32_t payload = PayloadLength(header);
        if (header[4] > kDabSlide || payload > kMaxPayloadBytes) {
            ++at; // not a frame start after all
            continue;
        }
        if (m_pending.size() - at - kHeaderBytes < payload)
            break;
        if (m_onFrame)
            m_onFrame(static_cast<FrameType>(header[4]), header + kHeaderBytes, payload);
        at += kHeaderBytes + payload;
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<ptrdiff_t>(at));
}

} // namespace dab_frames
