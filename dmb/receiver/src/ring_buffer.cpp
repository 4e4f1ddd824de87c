#include "dmb/ring_buffer.h"

#include "dmb/os_wrappers.h"
#include "ring_buffer_shared_lock.h"

#include <windows.h>

#include <atomic>

namespace dmb {

namespace {

// The one lock of every ring: a critical section, which costs no call into
// the system while no other thread holds it (a kernel mutex costs a round
// trip to the Wine server each way, and the read thread writes to the ring
// 50 times a second). It lives as long as the process, so no operation ever
// waits on a lock that a Destroy took away; Create takes it up and Destroy
// gives it up again, and an operation while it is given up finds no lock.
class RingLock {
  public:
    static RingLock& Instance() {
        static RingLock lock;
        return lock;
    }

    CRITICAL_SECTION* Section() { return &m_section; }
    bool TakenUp() const { return m_takenUp.load(); }
    void TakeUp() { m_takenUp.store(true); }
    void GiveUp() { m_takenUp.store(false); }

  private:
    RingLock() { InitializeCriticalSection(&m_section); }
    ~RingLock() { DeleteCriticalSection(&m_section); }

    CRITICAL_SECTION m_section;
    std::atomic<bool> m_takenUp{false};
};

// Holds the shared lock for the whole of one operation, when it is taken up.
class SharedLock {
  public:
    SharedLock() : m_lock(RingLock::Instance()) {
        if (!m_lock.TakenUp())
            return;
        EnterCriticalSection(m_lock.Section());
        m_held = true;
    }
    ~SharedLock() {
        if (m_held)
            LeaveCriticalSection(m_lock.Section());
    }
    SharedLock(const SharedLock&) = delete;
    SharedLock& operator=(const SharedLock&) = delete;

    bool Held() const { return m_held; }

    // Releases the lock and gives it up, so operations find none until the
    // next Create.
    void ReleaseAndGiveUp() {
        m_lock.GiveUp();
        LeaveCriticalSection(m_lock.Section());
        m_held = false;
    }

  private:
    RingLock& m_lock;
    bool m_held = false;
};

bool IsLive(const RingBuffer* ring) {
    return ring->marker == kRingValidMarker;
}

// The reader glances at used_bytes without the mutex.
void SetUsedBytes(RingBuffer* ring, uint32_t used) {
    __atomic_store_n(&ring->used_bytes, used, __ATOMIC_RELAXED);
}

} // namespace

CRITICAL_SECTION* RingBufferSharedLock() {
    RingLock& lock = RingLock::Instance();
    return lock.TakenUp() ? lock.Section() : nullptr;
}

RingResult RingBuffer::Create(RingBuffer* ring, uint32_t size) {
    if (ring == nullptr)
        return kRingNotValid;
    RingLock::Instance().TakeUp();
    SharedLock lock;
    auto* area = static_cast<uint8_t*>(OsMalloc(size));
    if (area == nullptr)
        return kRingNoMemory;
    ring->buffer = area;
    ring->size = size;
    ring->write_pos = 0;
    ring->read_pos = 0;
    ring->free_bytes = size;
    SetUsedBytes(ring, 0);
    ring->marker = kRingValidMarker;
    return kRingDone;
}

RingResult RingBuffer::Destroy(RingBuffer* ring) {
    if (ring == nullptr)
        return kRingNotValid;
    SharedLock lock;
    if (!lock.Held() || !IsLive(ring))
        return kRingNotValid;
    OsFree(ring->buffer);
    ring->buffer = nullptr;
    ring->marker = 0;
    lock.ReleaseAndGiveUp();
    return kRingDone;
}

RingResult RingBuffer::Write(RingBuffer* ring, const uint8_t* data, uint32_t len) {
    if (ring == nullptr)
        return kRingNotValid;
    SharedLock lock;
    if (!lock.Held() || !IsLive(ring))
        return kRingNotValid;
    if (len > ring->free_bytes)
        return kRingNoRoom;

    const uint32_t toEnd = ring->size - ring->write_pos;
    if (len < toEnd) {
        OsMemcpy(ring->buffer + ring->write_pos, data, len);
        ring->write_pos += len;
    } else {
        // Up to the end of the area, the rest from its start; a write that
        // ends exactly at the end leaves the position at 0.
        OsMemcpy(ring->buffer + ring->write_pos, data, toEnd);
        OsMemcpy(ring->buffer, data + toEnd, len - toEnd);
        ring->write_pos = len - toEnd;
    }
    SetUsedBytes(ring, ring->used_bytes + len);
    ring->free_bytes -= len;
    return kRingDone;
}

RingResult RingBuffer::Read(RingBuffer* ring, uint8_t* out, uint32_t len) {
    if (ring == nullptr)
        return kRingNotValid;
    SharedLock lock;
    if (!lock.Held() || !IsLive(ring))
        return kRingNotValid;
    if (len > ring->used_bytes)
        return kRingTooFewBytes;

    const uint32_t toEnd = ring->size - ring->read_pos;
    if (len < toEnd) {
        OsMemcpy(out, ring->buffer + ring->read_pos, len);
        ring->read_pos += len;
    } else {
        OsMemcpy(out, ring->buffer + ring->read_pos, toEnd);
        OsMemcpy(out + toEnd, ring->buffer, len - toEnd);
        ring->read_pos = len - toEnd;
    }
    SetUsedBytes(ring, ring->used_bytes - len);
    ring->free_bytes += len;
    return kRingDone;
}

uint32_t RingBuffer::GlanceUsedBytes(const RingBuffer& ring) {
    return __atomic_load_n(&ring.used_bytes, __ATOMIC_RELAXED);
}

} // namespace dmb
