// Takes typed values from the front of a fuzz input, so one input drives
// several choices of a target (a message code, then its payload).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace fuzz {

class Input {
  public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(data != nullptr ? size : 0) {}

    size_t Left() const { return m_size - m_at; }

    // A value from the next bytes (little-endian, as on the unit); zero
    // bytes where the input ran out.
    template <typename T> T Take() {
        T value{};
        const size_t n = sizeof(T) < Left() ? sizeof(T) : Left();
        if (n != 0)
            std::memcpy(&value, m_data + m_at, n);
        m_at += n;
        return value;
    }

    // The next `count` bytes, or fewer where the input ran out.
    std::vector<uint8_t> Bytes(size_t count) {
        const size_t n = count < Left() ? count : Left();
        std::vector<uint8_t> bytes(m_data + m_at, m_data + m_at + n);
        m_at += n;
        return bytes;
    }

    std::vector<uint8_t> Rest() { return Bytes(Left()); }

    // The rest as UTF-16 units, a trailing odd byte dropped.
    std::wstring RestAsWide() {
        std::wstring text;
        while (Left() >= 2)
            text.push_back(static_cast<wchar_t>(Take<uint16_t>()));
        m_at = m_size;
        return text;
    }

  private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

} // namespace fuzz
