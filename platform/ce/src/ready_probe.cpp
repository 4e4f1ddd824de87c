#include <ce/ready_probe.h>

namespace ce {

UINT ReadyProbeMessage() {
    static const UINT message = RegisterWindowMessageW(L"HEADUNIT_READY_PROBE");
    return message;
}

std::wstring ReadyAnswerName(uint32_t starterId, uint32_t serial) {
    return L"HeadUnitReadyAnswer." + std::to_wstring(starterId) + L"." + std::to_wstring(serial);
}

LRESULT AnswerReadyProbe(WPARAM wParam, LPARAM lParam) {
    // The name is made of the two numbers only: a probe from anyone can
    // set no other event than a starter's answer.
    const std::wstring name =
        ReadyAnswerName(static_cast<uint32_t>(wParam), static_cast<uint32_t>(lParam));
    if (HANDLE answer = OpenEventW(EVENT_MODIFY_STATE, FALSE, name.c_str())) {
        SetEvent(answer);
        CloseHandle(answer);
    }
    return 0;
}

} // namespace ce
