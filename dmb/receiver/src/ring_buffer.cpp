#include "dmb/ring_buffer.h"

#include "dmb/os_wrappers.h"
#include "ring_buffer_shared_mutex.h"

#include <windows.h>

#include <atomic>

namespace dmb {

namespace {

std::atomic<HANDLE> g_sharedMutex{nullptr};

// Makes the shared mutex unless there is one; false when it cannot be made.
bool EnsureSharedMutex() {
    if (g_sharedMutex.load() != nullptr)
        return true;
    HANDLE created = CreateMutexW(nullptr, FALSE, nullptr);
    if (created == nullptr)
        return false;
    HANDLE none = nullptr;
    if (!g_sharedMutex.compare_exchange_strong(none, created))
        CloseHandle(created); // another Create made one first
    return true;
}

// Holds the shared mutex for the whole of one operation. It releases the
// handle it took, even when Destroy has meanwhile forgotten it.
class SharedLock {
  public:
    SharedLock() : m_mutex(g_sharedMutex.load()) {
        if (m_mutex == nullptr)
            return;
        const DWORD wait = WaitForSingleObject(m_mutex, INFINITE);
        // A thread ended while it held the mutex leaves it abandoned: the
        // wait still hands it over.
        m_held = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
    }
    ~SharedLock() {
        if (m_held)
            ReleaseMutex(m_mutex);
    }
    SharedLock(const SharedLock&) = delete;
    SharedLock& operator=(const SharedLock&) = delete;

    bool Held() const { return m_held; }

    // Releases the mutex, closes it and forgets it, so the next Create
    // makes a new one.
    void ReleaseAndClose() {
        ReleaseMutex(m_mutex);
        m_held = false;
        HANDLE current = m_mutex;
        if (g_sharedMutex.compare_exchange_strong(current, nullptr))
            CloseHandle(m_mutex);
    }

  private:
    HANDLE m_mutex;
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

HANDLE RingBufferSharedMutex() {
    return g_sharedMutex.load();
}

RingResult RingBuffer::Create(RingBuffer* ring, uint32_t size) {
    if (ring == nullptr)
        return kRingNotValid;
    if (!EnsureSharedMutex())
        return kRingNoMutex;
    SharedLock lock;
    if (!lock.Held())
        return kRingNoMutex;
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
    lock.ReleaseAndClose();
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
