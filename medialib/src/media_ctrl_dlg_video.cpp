// CMediaCtrlDlg: the video rectangle, the layout of the session videos and
// the full-screen toggle.
#include "avplay/media_ctrl_dlg.h"

#include "engine_commands.h"
#include "video_layout.h"
#include "video_window_host.h"

#include <cwchar>
#include <vector>

using namespace avplay;

namespace {

void SendVideoRect(ICiplManager* manager, const wchar_t* session, const RECT& rect) {
    wchar_t text[64];
    swprintf_s(text, L"%d %d %d %d", static_cast<int>(rect.left), static_cast<int>(rect.top),
               static_cast<int>(rect.right), static_cast<int>(rect.bottom));
    EngineSetArray(manager, session, L"videorect", text);
}

} // namespace

long CMediaCtrlDlg::UpdateVideoWindow(RECT* rect) {
    if (m_pVideoWindows == nullptr)
        return E_UNEXPECTED;
    if (rect == nullptr)
        return E_POINTER;
    RECT current = {};
    m_pVideoWindows->GetRect(&current);
    if (SameSize(*rect, current))
        return S_OK;
    m_pVideoWindows->SetRect(rect);
    m_rcVideoArea = *rect;
    return LayoutVideoRects();
}

HRESULT CMediaCtrlDlg::LayoutVideoRects() {
    if (m_pVideoWindows == nullptr)
        return E_FAIL;
    RECT area = {};
    m_pVideoWindows->GetRect(&area);
    std::vector<int> others;
    for (int i = 0; i < kMediaSessionCount; ++i) {
        if (i != m_curSession.nIndex && m_pSessions[i].pVideoWindow != nullptr)
            others.push_back(i);
    }
    const std::vector<RECT> cells = PipCells(area, static_cast<int>(others.size()));

    ICiplManager* manager = m_curSession.pManager;
    if (m_curSession.pVideoWindow != nullptr) {
        m_curSession.pVideoWindow->SetRect(&area);
        SendVideoRect(manager, nullptr, area);
    } else {
        AttachVideoWindow(area);
    }
    for (size_t k = 0; k < others.size(); ++k) {
        MediaSession& session = m_pSessions[others[k]];
        session.pVideoWindow->BringToTop();
        session.pVideoWindow->SetRect(&cells[k]);
        SendVideoRect(manager, session.szName, cells[k]);
    }
    return S_OK;
}

void CMediaCtrlDlg::AttachVideoWindow(const RECT& area) {
    if (m_curSession.pVideoWindow != nullptr || m_pVideoWindows == nullptr)
        return;
    if (m_pSpareVideoWindow == nullptr) {
        m_pVideoWindows->CreateVideoWindow(&m_curSession.pVideoWindow, 0, &area);
        return;
    }
    m_curSession.pVideoWindow = m_pSpareVideoWindow;
    m_pSpareVideoWindow = nullptr;
    m_curSession.pVideoWindow->SetRect(&area);
}

void CMediaCtrlDlg::DetachVideoWindow() {
    IVideoWindow* window = m_curSession.pVideoWindow;
    if (window == nullptr)
        return;
    m_curSession.pVideoWindow = nullptr;
    // Kept plain for the next source instead of destroyed: a new window for
    // every play costs more than the play itself. The next open takes it
    // back at once (OpenSource), so it stays where it is until then.
    if (HWND hwnd = window->GetHwnd()) {
        if (GetWindowTextLengthW(hwnd) > 0)
            window->SetText(L"");
        if (SendMessageW(hwnd, STM_GETIMAGE, IMAGE_BITMAP, 0) != 0)
            SendMessageW(hwnd, STM_SETIMAGE, IMAGE_BITMAP, 0);
    }
    if (m_pSpareVideoWindow == nullptr)
        m_pSpareVideoWindow = window;
    else
        window->Release();
}

void CMediaCtrlDlg::ReleaseVideoWindows() {
    if (m_curSession.pVideoWindow != nullptr) {
        m_curSession.pVideoWindow->Release();
        m_curSession.pVideoWindow = nullptr;
    }
    if (m_pSpareVideoWindow != nullptr) {
        m_pSpareVideoWindow->Release();
        m_pSpareVideoWindow = nullptr;
    }
}

HRESULT CMediaCtrlDlg::PlaceVideoArea() {
    if (m_pVideoWindows == nullptr)
        return E_UNEXPECTED;
    // Without a video area control the normal area is the owner's last
    // rectangle.
    RECT area = m_rcVideoArea;
    if (m_bFullScreen) {
        area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        if (GetSystemMetrics(SM_CMONITORS) > 1) {
            MONITORINFO monitor = {};
            monitor.cbSize = sizeof(monitor);
            if (GetMonitorInfoW(MonitorFromRect(&m_rcVideoArea, MONITOR_DEFAULTTOPRIMARY),
                                &monitor))
                area = monitor.rcMonitor;
        }
    }
    RECT current = {};
    m_pVideoWindows->GetRect(&current);
    m_pVideoWindows->SetRect(&area);
    if (SameSize(area, current))
        return S_OK;
    return LayoutVideoRects();
}

void CMediaCtrlDlg::OnToggleFullScreen() {
    m_bFullScreen = !m_bFullScreen;
    if (m_bFullScreen)
        ReleaseCompanionObjects();
    ShowWindow(m_hWnd, m_bFullScreen ? SW_HIDE : SW_SHOW);
    PlaceVideoArea();
}
