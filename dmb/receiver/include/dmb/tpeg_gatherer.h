// Gathers the TPEG service's 2048-byte packets for the outside TPEG
// decoder and hands them on in batches: a batch goes out when the next
// packet would fill or overflow the 16384-byte buffer, so each carries
// seven packets. The sender is the caller's (a WM_COPYDATA to
// "tpegparser"); it must copy the bytes before it returns. Add runs on the
// packet task, Discard and Free on the thread that stops it; one lock makes
// them safe to meet.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace dmb {

class TpegGatherer {
  public:
    static constexpr uint32_t kCapacity = 16384;

    using Sender = std::function<void(const uint8_t* bytes, uint32_t size)>;

    enum class AddResult {
        kHeld,        // gathered
        kSentAndHeld, // the batch before it went out; the packet starts the next one
        kDropped,     // no buffer could be had, or the packet is as large as the buffer
    };

    explicit TpegGatherer(Sender sender) : m_sender(std::move(sender)) {}

    // The buffer is allocated at the first packet.
    AddResult Add(const uint8_t* packet, uint32_t length);
    // Forgets what was gathered and not yet sent (a channel was stopped).
    void Discard();
    // Gives the buffer back; the next packet allocates a new one.
    void Free();

    uint32_t Held() const;
    bool HasBuffer() const;

  private:
    Sender m_sender;
    mutable std::mutex m_lock;
    std::unique_ptr<uint8_t[]> m_buffer;
    uint32_t m_capacity = 0;
    uint32_t m_held = 0;
};

} // namespace dmb
