#include "dmb/read_block.h"

#include "common/receiver_driver.h"

#include <algorithm>
#include <cstring>

namespace dmb {

namespace rd = receiver_driver;

namespace {

uint32_t TakeLength(uint8_t* block, size_t offset) {
    uint32_t length = 0;
    std::memcpy(&length, block + offset, sizeof(length));
    std::memset(block + offset, 0, sizeof(length));
    return std::min(length, rd::kStreamBytes);
}

} // namespace

void DispatchReadBlock(uint8_t* block, size_t size, const ReadBlockSinks& sinks) {
    if (block == nullptr || size < sizeof(rd::ReadBlock))
        return;
    const uint32_t video = TakeLength(block, offsetof(rd::ReadBlock, video_length));
    if (video != 0 && sinks.stream)
        sinks.stream(kStreamKindVideo, block + offsetof(rd::ReadBlock, video), video);
    const uint32_t audio = TakeLength(block, offsetof(rd::ReadBlock, audio_length));
    if (audio != 0 && sinks.stream)
        sinks.stream(kStreamKindAudio, block + offsetof(rd::ReadBlock, audio), audio);
    const uint32_t packet = TakeLength(block, offsetof(rd::ReadBlock, packet_length));
    if (packet != 0 && sinks.packet)
        sinks.packet(block + offsetof(rd::ReadBlock, packet), packet);

    uint32_t ficMarker = 0;
    std::memcpy(&ficMarker, block + rd::kFicPresentOffset, sizeof(ficMarker));
    if (ficMarker != 0) {
        if (sinks.fic)
            sinks.fic(block, rd::kFicBytes);
        std::memset(block, 0, rd::kFicBytes);
    }
}

} // namespace dmb
