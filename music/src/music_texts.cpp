#include "music_texts.h"

#include <cwchar>

namespace music {

namespace {

const wchar_t* const kWeekdays[] = {L"(일)", L"(월)", L"(화)", L"(수)", L"(목)", L"(금)", L"(토)"};

std::wstring TwoDigits(int value) {
    wchar_t text[16];
    std::swprintf(text, 16, L"%02d", value);
    return text;
}

} // namespace

std::wstring ClockText(const SYSTEMTIME& time) {
    const int hour = time.wHour % 12 == 0 ? 12 : time.wHour % 12;
    const wchar_t* weekday = time.wDayOfWeek < 7 ? kWeekdays[time.wDayOfWeek] : L"";
    return TwoDigits(time.wMonth) + L"월" + TwoDigits(time.wDay) + L"일 " + weekday +
           TwoDigits(hour) + L":" + TwoDigits(time.wMinute);
}

std::wstring FmFrequencyText(int32_t tenthsOfMhz) {
    wchar_t text[32];
    std::swprintf(text, 32, L"%.1fMHz", tenthsOfMhz * 0.1);
    return text;
}

} // namespace music
