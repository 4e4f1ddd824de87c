#include "hidden_readout.h"

namespace dmb {

bool HiddenReadout::Step(int32_t value) {
    if (value != m_code[m_position]) {
        if (m_started) {
            m_started = false;
            m_position = 0;
        }
        return false;
    }
    m_started = true;
    if (++m_position < kLength)
        return false;
    m_enabled = true;
    m_started = false;
    m_position = 0;
    return true;
}

} // namespace dmb
