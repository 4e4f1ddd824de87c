#include "services/win32/win32_clock.h"

#include <windows.h>

namespace controller {

int Win32Clock::LocalHour() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now.wHour;
}

} // namespace controller
