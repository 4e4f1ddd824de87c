// CMediaCtrlDlg: the hidden dialog's procedure, start-up and teardown.
#include "avplay/media_ctrl_dlg.h"

#include "dialog_messages.h"
#include "engine_event.h"
#include "subtitle_texts.h"
#include "video_window_host.h"

#include <objbase.h>

#include <new>

using namespace avplay;

namespace {

constexpr UINT kAboutCommand = 0x10;
// A media dialog class that no factory serves: the about command shows
// nothing.
// {735DC14C-F84F-4189-8DBB-CD47F93B1865}
constexpr GUID kAboutDialogClsid = {
    0x735DC14C, 0xF84F, 0x4189, {0x8D, 0xBB, 0xCD, 0x47, 0xF9, 0x3B, 0x18, 0x65}};

} // namespace

INT_PTR CMediaCtrlDlg::OnLaunch(HWND parent) {
    m_bQuitOnClose = TRUE;
    return Create(parent);
}

void CMediaCtrlDlg::OnOK() {
    EndDialog(m_hWnd, IDOK);
    if (m_bQuitOnClose)
        PostQuitMessage(0);
}

void CMediaCtrlDlg::OnCancel() {
    EndDialog(m_hWnd, IDCANCEL);
    if (m_bQuitOnClose)
        PostQuitMessage(0);
}

void CMediaCtrlDlg::OnPaint() {
    Default();
}

void CMediaCtrlDlg::OnSysCommand(WPARAM command, LPARAM lParam) {
    if ((command & 0xFFF0) != kAboutCommand) {
        Default();
        return;
    }
    IMediaCtrlDialog* about = nullptr;
    if (SUCCEEDED(CoCreateCiplMediaDialog(kAboutDialogClsid, nullptr, 0, IID_IMediaCtrlDialog,
                                          reinterpret_cast<void**>(&about))) &&
        about != nullptr) {
        about->Launch(m_hWnd);
        about->Release();
    }
}

void CMediaCtrlDlg::OnMove(int x, int y) {
    PlaceVideoArea();
    Default();
}

BOOL CMediaCtrlDlg::OnInitDialog() {
    Default();
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    // The template has no video area control: the container, the video
    // plane, covers the screen behind every program, and the video
    // rectangle starts empty, so the owner's first rectangle takes effect.
    auto* host = new (std::nothrow) VideoWindowHost();
    if (host != nullptr) {
        const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        host->Init(m_hWnd, kVideoTapMessage, 0, &screen);
        m_pVideoWindows = host;
    }
    SwitchSession(0);
    InitScheduler();
    return TRUE;
}

INT_PTR CMediaCtrlDlg::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (wParam == IDOK) {
            OnOK();
            return TRUE;
        }
        if (wParam == IDCANCEL) {
            OnCancel();
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        TeardownDialog();
        return TRUE;
    case WM_MOVE:
        OnMove(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        return TRUE;
    case WM_PAINT:
        OnPaint();
        return TRUE;
    case WM_QUERYDRAGICON:
        return reinterpret_cast<INT_PTR>(m_hIcon);
    case WM_SYSCOMMAND:
        OnSysCommand(wParam, lParam);
        return TRUE;
    case WM_TIMER:
        OnTimer(wParam);
        return TRUE;
    case kEngineEventMessage:
        SetMessageResult(OnEngineEvent(reinterpret_cast<EngineEvent*>(wParam)));
        return TRUE;
    case kReleaseSubtitleMessage:
        m_pSubtitleTexts->ReleaseOldest();
        SetMessageResult(0);
        return TRUE;
    case kSelectSessionServiceMessage:
        SetMessageResult(
            OnSelectSessionService(static_cast<int>(wParam), static_cast<int>(lParam)));
        return TRUE;
    case kStartRecordingMessage:
        // The record state is always 0 in this system.
        SetMessageResult(E_FAIL);
        return TRUE;
    case kOpenSourceMessage:
        SetMessageResult(OnOpenSourceRequest(reinterpret_cast<wchar_t*>(wParam)));
        return TRUE;
    case kVideoAllowedMessage:
        SetMessageResult(OnVideoAllowed());
        return TRUE;
    case kRestoreServiceMessage:
        RestoreService();
        NotifyGuide();
        SetMessageResult(1);
        return TRUE;
    case kArmTimerMessage:
        ArmPositionTimer();
        SetMessageResult(0);
        return TRUE;
    case kVideoTapMessage:
        OnToggleFullScreen();
        SetMessageResult(0);
        return TRUE;
    default:
        return FALSE;
    }
}

void CMediaCtrlDlg::TeardownDialog() {
    if (m_pVideoWindows != nullptr)
        m_pVideoWindows->Show(FALSE);
    ReleaseCompanionObjects();
    ClearDeviceList();
    CloseSource();
    EndEngineSession(m_curSession);
    for (int i = 0; i < kMediaSessionCount; ++i) {
        // A failed close keeps the session's video window: release it here
        // before the session record is replaced.
        if (m_curSession.pVideoWindow != nullptr) {
            m_curSession.pVideoWindow->Release();
            m_curSession.pVideoWindow = nullptr;
        }
        ICiplManager* manager = m_curSession.pManager;
        m_curSession = m_pSessions[i];
        m_curSession.pManager = manager;
        CloseSource();
        EndEngineSession(m_curSession);
        m_pSessions[i].bOpen = FALSE;
    }
    ReleaseVideoWindows();
    if (m_pVideoWindows != nullptr) {
        m_pVideoWindows->Destroy();
        m_pVideoWindows->Release();
        m_pVideoWindows = nullptr;
    }
    KillPositionTimer();
    // Nothing more reaches this object: the engine's thread sees no window
    // to post to, and events still queued for it are freed.
    HWND hwnd = m_hWnd;
    ClearDialogWindow();
    DropQueuedEvents(hwnd);
}

void CMediaCtrlDlg::DropQueuedEvents(HWND hwnd) {
    if (hwnd == nullptr)
        return;
    MSG msg;
    while (PeekMessageW(&msg, hwnd, kEngineEventMessage, kEngineEventMessage, PM_REMOVE))
        FreeEngineEvent(reinterpret_cast<EngineEvent*>(msg.wParam));
    while (PeekMessageW(&msg, hwnd, kOpenSourceMessage, kOpenSourceMessage, PM_REMOVE))
        CoTaskMemFree(reinterpret_cast<void*>(msg.wParam));
}
