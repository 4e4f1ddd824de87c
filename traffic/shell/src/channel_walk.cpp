#include "traffic/channel_walk.h"

namespace traffic {

size_t ChannelWalk::Pick(const std::vector<TpegChannelItem>& list, size_t first) {
    if (IsPreferredTpegId(list[first].Sid))
        return first;
    for (size_t i = 0; i < list.size(); ++i) {
        if (IsPreferredTpegId(list[i].Sid))
            return i;
    }
    return first;
}

ChannelStep ChannelWalk::Choose(const std::vector<TpegChannelItem>& list) {
    m_count = static_cast<uint16_t>(list.size());
    if (list.empty())
        return {ChannelStep::kRetryLater, 0, m_selectIndex, m_count};
    m_selectIndex = 0;
    const size_t chosen = Pick(list, 0);
    m_selectIndex = static_cast<uint16_t>(chosen);
    return {ChannelStep::kStart, chosen, m_selectIndex, m_count};
}

ChannelStep ChannelWalk::Restart(const std::vector<TpegChannelItem>& list) {
    if (m_count <= 1 || m_selectIndex > m_count)
        return {ChannelStep::kScan, 0, m_selectIndex, m_count};
    if (list.empty())
        return {ChannelStep::kScan, 0, m_selectIndex, m_count};
    size_t k = m_selectIndex;
    ++m_selectIndex;
    if (k >= list.size())
        k = 0;
    return {ChannelStep::kStart, Pick(list, k), m_selectIndex, static_cast<uint16_t>(list.size())};
}

} // namespace traffic
