#include "ui/seek_bar_scale.h"

#include <algorithm>

// Integer arithmetic throughout: in floating point a share that is a whole
// number can come out a hair below it, and its integer part one short
// (155 of 195 pixels of a 39-second song is 31 seconds, not 30).

int SeekFillWidth(int barWidth, int64_t position, int64_t total) {
    if (total <= 0 || barWidth <= 0)
        return 0;
    const int64_t held = std::clamp<int64_t>(position, 0, total);
    return static_cast<int>(barWidth * held / total);
}

POINT SeekThumbOrigin(const RECT& bar, int fillWidth, SIZE thumb) {
    const int barHeight = bar.bottom - bar.top;
    return POINT{bar.left + fillWidth - thumb.cx / 2, bar.top + barHeight / 2 - thumb.cy / 2};
}

int64_t SeekPositionAt(int x, const RECT& bar, int64_t total) {
    const int barWidth = bar.right - bar.left;
    if (total < 1 || barWidth < 1)
        return 0;
    const int64_t d = std::clamp<int64_t>(static_cast<int64_t>(x) - bar.left, 0, barWidth);
    return total * d / barWidth;
}

CString FormatSeekTime(int64_t seconds, int format) {
    const int64_t s = std::max<int64_t>(seconds, 0);
    const int hours = static_cast<int>(s / 3600);
    const int minutes = static_cast<int>(s / 60 - int64_t{hours} * 60);
    const int secs = static_cast<int>(s - s / 60 * 60);
    CString text;
    switch (format) {
    case kSeekTimeMinutes:
        text.Format(L"%02d:%02d", minutes, secs);
        break;
    case kSeekTimeShortHours:
        text.Format(L"%01d:%02d:%02d", hours, minutes, secs);
        break;
    default:
        text.Format(L"%02d:%02d:%02d", hours, minutes, secs);
        break;
    }
    return text;
}
