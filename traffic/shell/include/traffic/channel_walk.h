// Which TPEG channel the traffic shell starts: the first choice after a
// scan or at start, and the walk through the list when the signal stays
// bad. After a choice of entry 0 the first restart tries entry 0 again,
// each further restart moves one entry on, after the last entry one more
// restart uses entry 0, and the next one scans the band; with one channel
// or none every restart scans.
#pragma once

#include "traffic/tpeg_channel_list.h"

#include <cstdint>
#include <vector>

namespace traffic {

struct ChannelStep {
    enum Action {
        kRetryLater, // nothing to start: try again in 300 ms
        kStart,      // start `index`
        kScan,       // scan the band again
    } action;
    size_t index = 0;
    // The index and count to log with the step.
    uint16_t selectIndex = 0;
    uint16_t count = 0;
};

class ChannelWalk {
  public:
    // The choice: entry 0, or the first entry with a preferred id.
    ChannelStep Choose(const std::vector<TpegChannelItem>& list);
    // `ModemReStart`'s pick.
    ChannelStep Restart(const std::vector<TpegChannelItem>& list);
    // A scan starts from the first channel again.
    void Reset() { m_selectIndex = 0; }

    uint16_t SelectIndex() const { return m_selectIndex; }
    uint16_t Count() const { return m_count; }

  private:
    // Entry `first` when its id is preferred, else the first that is, else `first`.
    static size_t Pick(const std::vector<TpegChannelItem>& list, size_t first);

    uint16_t m_count = 0;       // the list's size when a channel was last chosen
    uint16_t m_selectIndex = 0; // `usTpegChSelectIdx`
};

} // namespace traffic
