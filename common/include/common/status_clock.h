// The date and clock line of the status bars of the DMB, music and movie
// screens.
#pragma once

#include <windows.h>

#include <string>

namespace status_bar {

// Month and day as "%02d월%02d일 ", the weekday mark "(일)" to "(토)", then
// the hour on a 12-hour clock without a marker (0 and 12 show 12) and the
// minutes, "%02d:%02d": on Thursday 7 March at 09:05, "03월07일 (목)09:05".
std::wstring ClockText(const SYSTEMTIME& time);

} // namespace status_bar
