#include <ce/ready_probe.h>

#include <atomic>

namespace ce {

UINT ReadyProbeMessage() {
    static const UINT message = RegisterWindowMessageW(L"HEADUNIT_READY_PROBE");
    return message;
}

std::wstring ReadyAnswerName(uint32_t starterId, uint32_t serial) {
    return L"HeadUnitReadyAnswer." + std::to_wstring(starterId) + L"." + std::to_wstring(serial);
}

namespace {

uint32_t NextSerial() {
    static std::atomic<uint32_t> s_lastSerial{0};
    return ++s_lastSerial;
}

} // namespace

ReadyQuestion::ReadyQuestion()
    : m_serial(NextSerial()),
      m_answer(CreateEventW(nullptr, TRUE, FALSE,
                            ReadyAnswerName(GetCurrentProcessId(), m_serial).c_str())) {}

ReadyQuestion::~ReadyQuestion() {
    if (m_answer != nullptr)
        CloseHandle(m_answer);
}

bool ReadyQuestion::PostTo(HWND window) const {
    return m_answer != nullptr &&
           PostMessageW(window, ReadyProbeMessage(), GetCurrentProcessId(), m_serial) != FALSE;
}

bool ReadyQuestion::Answered() const {
    return m_answer != nullptr && WaitForSingleObject(m_answer, 0) == WAIT_OBJECT_0;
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
