#include "ui/list_window_host.h"

#include "ui/main_window_post.h"
#include "ui/window.h"

#include <ce/debug.h>

void CUL2DListWindowHost::PostToMainWindow(UINT message, WPARAM wParam, LPARAM lParam) {
    ::PostToMainWindow(message, wParam, lParam);
}

void CUL2DListWindowHost::PostToWindowTitled(const wchar_t* title, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    const HWND target = FindWindowW(nullptr, title);
    if (target && !PostMessageW(target, message, wParam, lParam))
        NKDbgPrintfW(L"CUL2DList: posting %u to %s failed (%lu)\r\n", message, title,
                     GetLastError());
}

void CUL2DListWindowHost::StartTimer(UINT_PTR id, UINT periodMs) {
    const HWND window = Handle();
    if (window && !SetTimer(window, id, periodMs, nullptr))
        NKDbgPrintfW(L"CUL2DList: SetTimer %u failed (%lu)\r\n", static_cast<UINT>(id),
                     GetLastError());
}

void CUL2DListWindowHost::StopTimer(UINT_PTR id) {
    // Killing a timer that does not run fails harmlessly.
    if (const HWND window = Handle())
        KillTimer(window, id);
}

void CUL2DListWindowHost::PostTimer(UINT_PTR id) {
    // A posted WM_TIMER without a timer procedure reaches the window's
    // OnTimer like a timer's own; SetTimer itself works only on the
    // window's own thread.
    const HWND window = Handle();
    if (window && !PostMessageW(window, WM_TIMER, id, 0))
        NKDbgPrintfW(L"CUL2DList: posting step %u failed (%lu)\r\n", static_cast<UINT>(id),
                     GetLastError());
}

void CUL2DListWindowHost::CaptureInput() {
    if (const HWND window = Handle())
        SetCapture(window);
}

void CUL2DListWindowHost::ReleaseInput() {
    if (Handle() && GetCapture() == Handle())
        ReleaseCapture();
}

void CUL2DListWindowHost::DrawOnHost(const std::function<void(CDC*)>& draw) {
    if (!Handle())
        return;
    CUL2DWindow* window = m_pWindow->IsKindOf(RUNTIME_CLASS(CUL2DWindow))
                              ? static_cast<CUL2DWindow*>(m_pWindow)
                              : nullptr;
    if (window && window->m_bFreeze)
        return;
    if (window)
        window->Lock();
    {
        CClientDC dc(m_pWindow);
        if (dc.GetSafeHdc())
            draw(&dc);
    }
    if (window)
        window->Unlock();
}

void CUL2DListWindowHost::DrawOverList(CDC* dc, const RECT& area) {
    if (m_pWindow && m_pWindow->IsKindOf(RUNTIME_CLASS(CUL2DWindow)))
        static_cast<CUL2DWindow*>(m_pWindow)->DrawOverList(dc, area);
}
