// The arithmetic of the seek bar, apart from any DC: how much of the bar a
// position fills, where the thumb sits, which position lies under a
// finger, and how a time reads. Times are whole seconds, pixels are
// window pixels; a duration of 0 or less means the medium has no known
// length.
#pragma once

#include <afxwin.h>

#include <cstdint>

// How a time is written: minutes and seconds, or hours, minutes and
// seconds with the hours in one or two digits (any other value: two).
enum SeekTimeFormat {
    kSeekTimeMinutes = 0,    // "%02d:%02d"
    kSeekTimeShortHours = 1, // "%01d:%02d:%02d"
    kSeekTimeHours = 2,      // "%02d:%02d:%02d"
};

// The width of the fill of a bar `barWidth` pixels wide: the integer part
// of barWidth x position / total, the ratio held to 0 .. 1. No fill when
// the total is 0 or less, or the bar has no width.
int SeekFillWidth(int barWidth, int64_t position, int64_t total);

// The top-left corner of a thumb of that size, centred on the end of the
// fill and on the bar's middle line.
POINT SeekThumbOrigin(const RECT& bar, int fillWidth, SIZE thumb);

// The position under a finger at `x`: its distance from the bar's left
// edge, held to 0 .. bar width, as a share of the total (integer part).
// Left of the bar gives 0, right of it the total; 0 when the total is
// below 1 second or the bar has no width.
int64_t SeekPositionAt(int x, const RECT& bar, int64_t total);

// A time in the format: 3725 seconds read "02:05", "1:02:05" and
// "01:02:05". A negative time reads as 0.
CString FormatSeekTime(int64_t seconds, int format);
