// The TPEG packet path: the read thread queues the packet-data bytes of
// every block in a 32768-byte ring; the packet task takes them out in
// 2048-byte packets and hands each to the TPEG packet sink.
//
// The task sleeps on a wake event while the ring holds less than one
// packet; a write that leaves a packet or more in the ring, and a stop,
// set it. The event is auto-reset and the task looks at the ring after
// every wake, so a write that lands between the task's look and its wait
// leaves the event set and the wait returns at once: no wake is lost, and
// a wake with nothing to read only sends the task back to its wait.
//
// The queue and the packet buffer belong to a state shared by the owner
// and the task's thread, freed when both have let go: a stop that waits in
// vain for the thread leaves them to it, never freed under it. Writes and
// stops meet under one lock, so a write never reaches a ring being torn
// down.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace dmb {

class PacketTask {
  public:
    static constexpr uint32_t kRingBytes = 32768;
    static constexpr uint32_t kPacketBytes = 2048;
    // The pause between looks at the ring should the wait on the wake
    // event ever fail.
    static constexpr DWORD kIdlePauseMs = 10;
    static constexpr DWORD kStopWaitMs = 3000;

    // (kind 0, packet, 2048).
    using Sink = std::function<void(int32_t kind, const uint8_t* packet, uint32_t length)>;

    PacketTask() = default;
    ~PacketTask() { Stop(); }
    PacketTask(const PacketTask&) = delete;
    PacketTask& operator=(const PacketTask&) = delete;

    // Makes the ring and the packet buffer and starts the task; false when
    // any of them cannot be had (nothing is left behind). A running task
    // is left as it is.
    bool Start(Sink sink);
    // Asks the task to end and waits for it within kStopWaitMs.
    void Stop();
    bool Running() const;

    // From the read thread: queues the bytes while the task runs and wakes
    // the task once a packet is held; bytes that do not fit in the ring are
    // dropped.
    void Write(const uint8_t* bytes, uint32_t length);

  private:
    struct State;
    static DWORD WINAPI Body(void* parameter);

    mutable std::mutex m_lock;
    std::shared_ptr<State> m_state;
    HANDLE m_thread = nullptr;
};

} // namespace dmb
