// The DAB audio stream of the stand-in broadcast, as the receiver carries
// it and the stand-in middleware decodes it: a run of frames, each
//   "DABF"  type (1 byte)  3 zero bytes  payload length (u32, little-endian)  payload
// of type kDabAudio (sound, not decoded), kDabLabel (a dynamic label, UTF-8
// text without terminator) or kDabSlide (a slide, JPEG). The device image's
// broadcast generator writes them; header only, for the build machine too.
#pragma once

#include <cstdint>
#include <vector>

namespace dab_frames {

constexpr uint8_t kMagic[4] = {'D', 'A', 'B', 'F'};
constexpr uint32_t kHeaderBytes = 12;
// Longer payloads are not frames of this stream.
constexpr uint32_t kMaxPayloadBytes = 256 * 1024;

enum FrameType : uint8_t {
    kDabAudio = 0,
    kDabLabel = 1,
    kDabSlide = 2,
};

inline void AppendFrame(std::vector<uint8_t>& stream, FrameType type, const uint8_t* payload,
                        uint32_t length) {
    stream.insert(stream.end(), kMagic, kMagic + 4);
    stream.push_back(type);
    stream.insert(stream.end(), 3, 0);
    for (int i = 0; i < 4; ++i)
        stream.push_back(static_cast<uint8_t>(length >> (8 * i)));
    stream.insert(stream.end(), payload, payload + length);
}

} // namespace dab_frames
