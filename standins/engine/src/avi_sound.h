// Where the sound of an AVI file lies: the format of its first audio stream
// and the byte ranges of that stream's chunks, in the order they play. Read
// from the file's own lists through a read callback, so a large file is
// never read whole.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace ciplsim {

struct AviSound {
    struct Chunk {
        uint64_t offset;
        uint32_t bytes;
    };
    // The stream's format chunk ("strf"): a WAVEFORMATEX with its extra
    // bytes.
    std::vector<uint8_t> format;
    std::vector<Chunk> chunks;
    uint64_t totalBytes = 0;
};

// Reads `bytes` at `offset` into out; false when they are not all there.
using ReadAt = std::function<bool(uint64_t offset, uint8_t* out, size_t bytes)>;

// False when the file is no AVI file or has no audio stream with sound.
// Offsets are 64-bit and every step moves on, so forged sizes end the walk.
bool FindAviSound(const ReadAt& read, uint64_t fileSize, AviSound* sound);

} // namespace ciplsim
