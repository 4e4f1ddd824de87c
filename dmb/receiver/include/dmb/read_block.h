// One block read from the driver, handed to the layer's sinks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace dmb {

// The read thread's receivers of one block's parts; an empty one drops its
// part.
struct ReadBlockSinks {
    // (kind, bytes, length): kind 1 video, kind 0 audio.
    std::function<void(int32_t, const uint8_t*, uint32_t)> stream;
    std::function<void(const uint8_t*, uint32_t)> packet;
    // The whole FIC area.
    std::function<void(const uint8_t*, uint32_t)> fic;
};

constexpr int32_t kStreamKindAudio = 0;
constexpr int32_t kStreamKindVideo = 1;

// Hands a block's parts out in the driver's order: video, audio, packet
// data, then the FIC area when its marker is set; each length is taken as
// at most the area's 8192 bytes. The lengths and the FIC area are cleared
// once handed out. A buffer shorter than a whole block hands nothing out.
void DispatchReadBlock(uint8_t* block, size_t size, const ReadBlockSinks& sinks);

} // namespace dmb
