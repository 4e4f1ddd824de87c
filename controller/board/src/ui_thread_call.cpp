#include "board/ui_thread_call.h"

#include "services/debug_log.h"

namespace controller {
namespace {

constexpr wchar_t kClassName[] = L"HeadUnitUiThreadCall";
constexpr UINT kRunMessage = WM_APP + 1;

bool RegisterClassOnce() {
    static const bool registered = [] {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = kClassName;
        return RegisterClassW(&wc) != 0;
    }();
    return registered;
}

} // namespace

UiThreadCall::UiThreadCall() : m_thread(GetCurrentThreadId()) {
    if (!RegisterClassOnce()) {
        DebugLog("\n\nCONTROLLER___UI-thread window class failed: %lu\n", GetLastError());
        return;
    }
    // A message-only window: it is not top-level, so no broadcast reaches it.
    m_hwnd = CreateWindowExW(0, kClassName, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    if (m_hwnd == nullptr) {
        DebugLog("\n\nCONTROLLER___UI-thread window failed: %lu\n", GetLastError());
        return;
    }
    SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
}

UiThreadCall::~UiThreadCall() {
    if (m_hwnd != nullptr)
        DestroyWindow(m_hwnd);
}

bool UiThreadCall::Run(const std::function<void()>& work) {
    if (GetCurrentThreadId() == m_thread) {
        work();
        return true;
    }
    if (m_hwnd == nullptr)
        return false;
    std::lock_guard<std::mutex> call(m_callLock);
    {
        std::lock_guard<std::mutex> hold(m_heldLock);
        m_held = &work;
        m_ran = false;
    }
    SendMessageW(m_hwnd, kRunMessage, 0, 0);
    std::lock_guard<std::mutex> hold(m_heldLock);
    m_held = nullptr;
    return m_ran;
}

void UiThreadCall::RunHeldWork() {
    const std::function<void()>* work = nullptr;
    {
        std::lock_guard<std::mutex> hold(m_heldLock);
        work = m_held;
        m_held = nullptr;
    }
    if (work == nullptr)
        return;
    (*work)();
    std::lock_guard<std::mutex> hold(m_heldLock);
    m_ran = true;
}

LRESULT CALLBACK UiThreadCall::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kRunMessage) {
        auto* self = reinterpret_cast<UiThreadCall*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self != nullptr)
            self->RunHeldWork();
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace controller
