// The access code of the hidden signal readout: a sequence of five values
// fed one at a time. The readout key feeds 1 at each tap, so with the
// unit's code of five 1s, five taps on it show the readout; a value that
// does not match after the sequence has started starts it over.
#pragma once

#include <array>
#include <cstdint>

namespace dmb {

class HiddenReadout {
  public:
    static constexpr size_t kLength = 5;
    using Code = std::array<int32_t, kLength>;
    // The unit's code.
    static constexpr Code kUnitCode = {1, 1, 1, 1, 1};

    explicit HiddenReadout(const Code& code = kUnitCode) : m_code(code) {}

    // One value; true when it completed the sequence (the readout is
    // enabled from then on, and the sequence starts over).
    bool Step(int32_t value);

    bool Enabled() const { return m_enabled; }
    size_t Position() const { return m_position; }
    bool Started() const { return m_started; }

  private:
    Code m_code;
    size_t m_position = 0;
    bool m_started = false;
    bool m_enabled = false;
};

} // namespace dmb
