#include "dmb/tpeg_gatherer.h"

#include <cstring>
#include <new>

namespace dmb {

TpegGatherer::AddResult TpegGatherer::Add(const uint8_t* packet, uint32_t length) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_buffer) {
        m_buffer.reset(new (std::nothrow) uint8_t[kCapacity]);
        if (!m_buffer)
            return AddResult::kDropped;
        std::memset(m_buffer.get(), 0, kCapacity);
        m_capacity = kCapacity;
        m_held = 0;
    }
    if (packet == nullptr || length >= m_capacity)
        return AddResult::kDropped;
    AddResult result = AddResult::kHeld;
    if (m_held + length >= m_capacity) {
        if (m_held != 0 && m_sender)
            m_sender(m_buffer.get(), m_held);
        m_held = 0;
        std::memset(m_buffer.get(), 0, m_capacity);
        result = AddResult::kSentAndHeld;
    }
    std::memcpy(m_buffer.get() + m_held, packet, length);
    m_held += length;
    return result;
}

void TpegGatherer::Discard() {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_buffer)
        std::memset(m_buffer.get(), 0, m_capacity);
    m_held = 0;
}

void TpegGatherer::Free() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_buffer.reset();
    m_capacity = 0;
    m_held = 0;
}

uint32_t TpegGatherer::Held() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_held;
}

bool TpegGatherer::HasBuffer() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<bool>(m_buffer);
}

} // namespace dmb
