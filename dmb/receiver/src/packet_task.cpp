#include "dmb/packet_task.h"

#include "dmb/os_wrappers.h"
#include "dmb/ring_buffer.h"

#include <ce/debug.h>

#include <atomic>

namespace dmb {

struct PacketTask::State {
    RingBuffer* ring = nullptr;
    uint8_t* packet = nullptr;
    HANDLE wake = nullptr; // auto-reset
    std::atomic<bool> stop{false};
    Sink sink;

    // Until a packet is held or the task is asked to stop.
    void WaitForPacket() const {
        if (WaitForSingleObject(wake, INFINITE) != WAIT_OBJECT_0)
            Sleep(kIdlePauseMs);
    }

    void Wake() const {
        if (!SetEvent(wake))
            NKDbgPrintfW(L"packet task wake failed (%lu) \r\n",
                         static_cast<unsigned long>(GetLastError()));
    }

    ~State() {
        if (wake != nullptr)
            CloseHandle(wake);
        if (ring != nullptr) {
            RingBuffer::Destroy(ring);
            OsFree(ring);
        }
        OsFree(packet);
    }
};

DWORD WINAPI PacketTask::Body(void* parameter) {
    std::unique_ptr<std::shared_ptr<State>> owner(static_cast<std::shared_ptr<State>*>(parameter));
    const std::shared_ptr<State> state = *owner;
    owner.reset();
    while (!state->stop.load()) {
        if (RingBuffer::GlanceUsedBytes(*state->ring) < kPacketBytes) {
            state->WaitForPacket();
            continue;
        }
        if (RingBuffer::Read(state->ring, state->packet, kPacketBytes) == kRingDone && state->sink)
            state->sink(0, state->packet, kPacketBytes);
    }
    return 0;
}

bool PacketTask::Start(Sink sink) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_state)
        return true;
    auto state = std::make_shared<State>();
    state->sink = std::move(sink);
    state->ring = static_cast<RingBuffer*>(OsMalloc(sizeof(RingBuffer)));
    if (state->ring == nullptr)
        return false;
    *state->ring = RingBuffer{};
    if (RingBuffer::Create(state->ring, kRingBytes) != kRingDone) {
        OsFree(state->ring);
        state->ring = nullptr;
        return false;
    }
    state->packet = static_cast<uint8_t*>(OsMalloc(kPacketBytes));
    if (state->packet == nullptr)
        return false;
    state->wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (state->wake == nullptr) {
        NKDbgPrintfW(L"create event fail (packet task) \r\n");
        return false;
    }

    auto* handOver = new std::shared_ptr<State>(state);
    m_thread = CreateThread(nullptr, 0, Body, handOver, 0, nullptr);
    if (m_thread == nullptr) {
        delete handOver;
        NKDbgPrintfW(L"create thread fail (packet task) \r\n");
        return false;
    }
    m_state = std::move(state);
    NKDbgPrintfW(L"packet task started \r\n");
    return true;
}

void PacketTask::Stop() {
    std::shared_ptr<State> state;
    HANDLE thread = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        state = std::move(m_state);
        thread = m_thread;
        m_thread = nullptr;
    }
    if (!state)
        return;
    state->stop.store(true);
    state->Wake();
    if (WaitForSingleObject(thread, kStopWaitMs) != WAIT_OBJECT_0)
        NKDbgPrintfW(L"packet task did not end within %lu ms; it frees its ring when it does \r\n",
                     static_cast<unsigned long>(kStopWaitMs));
    CloseHandle(thread);
    NKDbgPrintfW(L"packet task stopped \r\n");
}

bool PacketTask::Running() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<bool>(m_state);
}

void PacketTask::Write(const uint8_t* bytes, uint32_t length) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_state || m_state->stop.load())
        return;
    // Another packet may be taken out between the write and the look; the
    // task is then awake and looks again before it waits.
    if (RingBuffer::Write(m_state->ring, bytes, length) == kRingDone &&
        RingBuffer::GlanceUsedBytes(*m_state->ring) >= kPacketBytes)
        m_state->Wake();
}

} // namespace dmb
