// The traffic shell's watch over the antenna level: a bad level (0 or no
// signal) arms a restart ten seconds after its first report; a good level
// before then disarms it.
#pragma once

#include <cstdint>

namespace traffic {

constexpr uint32_t kRescanAfterBadMs = 10000;

class RescanArming {
  public:
    enum class Action {
        kNone,   // already armed: the ten seconds run from the first bad report
        kArm,    // (re)start the rescan timer with kRescanAfterBadMs
        kDisarm, // kill the rescan timer
    };

    Action OnLevel(int32_t level);
    // The rescan timer fired.
    void OnRescan() { m_armed = false; }
    bool Armed() const { return m_armed; }

    static bool IsBad(int32_t level);

  private:
    bool m_armed = false;
};

} // namespace traffic
