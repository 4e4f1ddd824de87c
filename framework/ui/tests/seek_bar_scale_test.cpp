// The seek bar's arithmetic: fill, thumb, the position under a finger and
// the time texts, each a table of cases.
#include "ui/seek_bar_scale.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const RECT kBar = {94, 347, 463, 355}; // the movie player's bar, 369 x 8

} // namespace

TEST(SeekBarScale, FillWidth) {
    struct Case {
        const char* name;
        int barWidth;
        int64_t position, total;
        int expected;
    };
    const Case cases[] = {
        {"start", 100, 0, 600, 0},
        {"half", 100, 300, 600, 50},
        {"end", 100, 600, 600, 100},
        {"integer part, not rounded", 369, 1, 2, 184},
        {"5 of 39 seconds on 195 pixels is 25, not 24", 195, 5, 39, 25},
        {"a hair short of one pixel", 100, 5, 501, 0},
        {"beyond the total fills the bar", 100, 900, 600, 100},
        {"a negative position fills nothing", 100, -5, 600, 0},
        {"no total", 100, 10, 0, 0},
        {"a negative total", 100, 10, -3, 0},
        {"a bar without width", 0, 300, 600, 0},
        {"a bar of negative width", -20, 300, 600, 0},
        {"hours of medium on a wide bar", 800, 35999, 36000, 799},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeekFillWidth(c.barWidth, c.position, c.total), c.expected) << c.name;
}

TEST(SeekBarScale, ThumbIsCentredOnTheEndOfTheFill) {
    struct Case {
        const char* name;
        int fillWidth;
        SIZE thumb;
        POINT expected;
    };
    const Case cases[] = {
        {"empty fill: on the left edge", 0, {20, 20}, {84, 341}},
        {"half way", 184, {20, 20}, {268, 341}},
        {"full: on the right edge", 369, {20, 20}, {453, 341}},
        {"odd sizes round towards the corner", 10, {15, 9}, {97, 347}},
        {"no thumb image: size 0", 10, {0, 0}, {104, 351}},
    };
    for (const Case& c : cases) {
        const POINT at = SeekThumbOrigin(kBar, c.fillWidth, c.thumb);
        EXPECT_EQ(at.x, c.expected.x) << c.name;
        EXPECT_EQ(at.y, c.expected.y) << c.name;
    }
}

TEST(SeekBarScale, PositionUnderTheFinger) {
    struct Case {
        const char* name;
        int x;
        RECT bar;
        int64_t total;
        int64_t expected;
    };
    const RECT musicBar = {0, 0, 195, 8};
    const Case cases[] = {
        {"left of the bar", 84, kBar, 600, 0},
        {"on the left edge", 94, kBar, 600, 0},
        {"one pixel in", 95, kBar, 600, 1},
        {"middle", 278, kBar, 600, 299},
        {"on the right edge", 463, kBar, 600, 600},
        {"right of the bar", 473, kBar, 600, 600},
        {"far right", 100000, kBar, 600, 600},
        {"155 of 195 pixels of 39 seconds is 31, not 30", 155, musicBar, 39, 31},
        {"no total", 278, kBar, 0, 0},
        {"a negative total", 278, kBar, -40, 0},
        {"a bar without width", 94, {94, 347, 94, 355}, 600, 0},
        {"a bar of negative width", 94, {94, 347, 80, 355}, 600, 0},
        {"a medium of ten hours", 463, kBar, 36000, 36000},
        {"the largest total", 463, kBar, 2147483647, 2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeekPositionAt(c.x, c.bar, c.total), c.expected) << c.name;
}

TEST(SeekBarScale, TimeTexts) {
    struct Case {
        int64_t seconds;
        int format;
        const wchar_t* expected;
    };
    const int kOther = 7;
    const Case cases[] = {
        {3725, kSeekTimeMinutes, L"02:05"},     {3725, kSeekTimeShortHours, L"1:02:05"},
        {3725, kSeekTimeHours, L"01:02:05"},    {3725, kOther, L"01:02:05"},
        {0, kSeekTimeMinutes, L"00:00"},        {0, kSeekTimeShortHours, L"0:00:00"},
        {0, kSeekTimeHours, L"00:00:00"},       {59, kSeekTimeHours, L"00:00:59"},
        {60, kSeekTimeHours, L"00:01:00"},      {3599, kSeekTimeMinutes, L"59:59"},
        {3600, kSeekTimeMinutes, L"00:00"},     {36000 + 61, kSeekTimeShortHours, L"10:01:01"},
        {360000, kSeekTimeHours, L"100:00:00"}, {-5, kSeekTimeHours, L"00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(static_cast<LPCWSTR>(FormatSeekTime(c.seconds, c.format)), c.expected)
            << c.seconds << " s in format " << c.format;
}
