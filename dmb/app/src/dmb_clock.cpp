#include "dmb_clock.h"

#include <cwchar>

namespace dmb {

namespace {

// Sunday to Saturday, as SYSTEMTIME counts them.
const wchar_t* const kWeekdays[7] = {L"(일)", L"(월)", L"(화)", L"(수)",
                                     L"(목)", L"(금)", L"(토)"};

int TwelveHour(int hour) {
    const int h = hour % 12;
    return h == 0 ? 12 : h;
}

} // namespace

std::wstring DateTimeText(const SYSTEMTIME& time) {
    wchar_t month[8];
    wchar_t day[8];
    swprintf(month, 8, L"%02d", static_cast<int>(time.wMonth));
    swprintf(day, 8, L"%02d", static_cast<int>(time.wDay));
    wchar_t clock[16];
    swprintf(clock, 16, L"%02d:%02d", TwelveHour(time.wHour), static_cast<int>(time.wMinute));
    std::wstring text = std::wstring(month) + L"월" + day + L"일 ";
    text += kWeekdays[time.wDayOfWeek % 7];
    return text + clock;
}

} // namespace dmb
