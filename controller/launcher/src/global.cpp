// `Global`'s shared steps: its log, the screen-saver timer, the record to a
// window, and the flags that are taken as they are read.
#include "launcher/global.h"

#include "services/frame_timers.h"

#include <cstdarg>
#include <cwchar>

namespace launcher {

void Global::Log(const wchar_t* format, ...) {
    wchar_t line[512];
    va_list args;
    va_start(args, format);
    const int length = vswprintf(line, sizeof line / sizeof line[0], format, args);
    va_end(args);
    if (length >= 0)
        m_frame.Log(line);
}

void Global::RestartScreenSaverTimer() {
    m_frame.SetTimer(controller::TID_SCREENSAVER, controller::kScreenSaverPeriodMs);
}

void Global::SendRecord(PeerWindow id, uint32_t code) {
    m_messages.Copy(id, code, &m_record, sizeof m_record);
}

bool Global::TakePendingHide() {
    const bool pending = m_bPendingHide != 0;
    m_bPendingHide = 0;
    return pending;
}

bool Global::TakeDmbByRemote() {
    const bool pending = m_bDmbByRemote != 0;
    m_bDmbByRemote = 0;
    return pending;
}

} // namespace launcher
