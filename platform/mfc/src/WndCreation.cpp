#include "WndCreation.h"

#include "Diagnostics.h"

namespace {

thread_local CWndCreation* t_pCreation = nullptr;

} // namespace

CWndCreation::CWndCreation(CWnd* pWnd) : m_pWnd(pWnd), m_pPrevious(t_pCreation) {
    t_pCreation = this;
    m_hHook = SetWindowsHookExW(WH_CBT, &CWndCreation::HookProc, nullptr, GetCurrentThreadId());
    if (!m_hHook)
        afx::ReportFailure("SetWindowsHookExW(WH_CBT)");
}

CWndCreation::~CWndCreation() {
    if (m_hHook && !UnhookWindowsHookEx(m_hHook))
        afx::ReportFailure("UnhookWindowsHookEx");
    t_pCreation = m_pPrevious;
}

LRESULT CALLBACK CWndCreation::HookProc(int nCode, WPARAM wParam, LPARAM lParam) {
    CWndCreation* creation = t_pCreation;
    if (nCode == HCBT_CREATEWND && creation && creation->m_pWnd) {
        CWnd* pWnd = creation->m_pWnd;
        creation->m_pWnd = nullptr;
        pWnd->AttachAndSubclass(reinterpret_cast<HWND>(wParam));
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}
