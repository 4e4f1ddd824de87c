// The byte queue between the receiver read thread (the only writer) and the
// packet task (the only reader). The header is a plain record that the
// caller allocates and frees; the byte area belongs to the ring.
//
// One lock guards every ring of the process. The first Create takes it up;
// Destroy gives it up, and the next Create takes it up again. Every
// operation holds it for its whole duration. Destroy must not race
// another operation on the same header: the caller stops the ring's users
// before it destroys the ring and frees the header.
#pragma once

#include <cstdint>

namespace dmb {

enum RingResult : int32_t {
    kRingDone = 0,
    kRingNotValid = 1,    // the header is not a live ring, or no lock can be taken
    kRingNoMemory = 2,    // the byte area could not be allocated
    kRingNoRoom = 4,      // not enough free bytes for the write; nothing written
    kRingTooFewBytes = 5, // fewer bytes held than the read asks for; nothing read
    kRingNoMutex = -1,    // the shared lock could not be made (a critical section always can)
};

constexpr uint32_t kRingValidMarker = 0x96332121;

struct RingBuffer {
    uint8_t* buffer = nullptr;
    uint32_t size = 0;       // capacity in bytes
    uint32_t write_pos = 0;  // next byte to write, 0 to size-1
    uint32_t read_pos = 0;   // next byte to read, 0 to size-1
    uint32_t free_bytes = 0; // size - used_bytes
    uint32_t used_bytes = 0; // bytes held
    uint32_t marker = 0;     // kRingValidMarker while the ring exists

    // Takes up the shared lock if it is not, then allocates size bytes
    // (a size of 0 allocates nothing and gives kRingNoMemory).
    static RingResult Create(RingBuffer* ring, uint32_t size);
    // Frees the byte area, clears the marker and gives up the shared lock.
    static RingResult Destroy(RingBuffer* ring);
    // All or nothing: len bytes are queued, wrapping at the end of the area.
    static RingResult Write(RingBuffer* ring, const uint8_t* data, uint32_t len);
    // All or nothing: len bytes are taken in the order they were written.
    static RingResult Read(RingBuffer* ring, uint8_t* out, uint32_t len);

    // The reader's unlocked look at how much is held, to decide whether to
    // sleep before it reads; Read checks again under the lock.
    static uint32_t GlanceUsedBytes(const RingBuffer& ring);
};

} // namespace dmb
