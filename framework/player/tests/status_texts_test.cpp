// The status bars' date and clock line: the 12-hour clock at the turns of
// the day, the Korean month, day and weekday marks.
#include "player/status_texts.h"

#include <gtest/gtest.h>

namespace player {
namespace {

SYSTEMTIME Time(WORD month, WORD day, WORD weekday, WORD hour, WORD minute) {
    SYSTEMTIME time = {};
    time.wYear = 2024;
    time.wMonth = month;
    time.wDay = day;
    time.wDayOfWeek = weekday;
    time.wHour = hour;
    time.wMinute = minute;
    return time;
}

TEST(StatusTextsTest, TwelveHourClockWithTheKoreanDateAndWeekday) {
    const struct {
        const char* name;
        SYSTEMTIME time;
        const wchar_t* text;
    } cases[] = {
        {"just after midnight shows hour 12", Time(1, 5, 0, 0, 5), L"01월05일 (일)12:05"},
        {"half past noon shows hour 12", Time(12, 31, 2, 12, 30), L"12월31일 (화)12:30"},
        {"past one in the afternoon shows 01", Time(3, 7, 4, 13, 7), L"03월07일 (목)01:07"},
        {"a morning hour keeps its zero", Time(3, 7, 4, 9, 5), L"03월07일 (목)09:05"},
        {"the last minute of the day", Time(6, 15, 6, 23, 59), L"06월15일 (토)11:59"},
        {"Monday", Time(2, 12, 1, 8, 0), L"02월12일 (월)08:00"},
        {"Wednesday", Time(2, 14, 3, 8, 0), L"02월14일 (수)08:00"},
        {"Friday", Time(2, 16, 5, 8, 0), L"02월16일 (금)08:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClockText(c.time), c.text) << c.name;
}

} // namespace
} // namespace player
