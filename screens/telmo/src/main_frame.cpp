#include "main_frame.h"

#include "telmo_controller_codes.h"
#include "telmo_program.h"
#include "telmo_view.h"

#include "ce/debug.h"
#include "common/message_codes.h"
#include "ipc/gui_message_global.h"
#include "ui/window_messages.h"

namespace g2c = ipc::gui_to_controller;

namespace {

// Hides the close button after this long without a tap.
constexpr UINT_PTR kHideButtonTimer = 1;
constexpr UINT kHideButtonMs = 10000;

} // namespace

IMPLEMENT_DYNCREATE(CMainFrame, CGuiFrame)

BEGIN_MESSAGE_MAP(CMainFrame, CGuiFrame)
ON_WM_TIMER()
END_MESSAGE_MAP()

CMainFrame::CMainFrame() : CGuiFrame(kTelmoProgram, &g_telmoImages) {}

BOOL CMainFrame::BuildScreen() {
    if (!BuildTelmoView(this, m_pImages))
        return FALSE;
    m_bButtonShown = true;
    StartHideTimer();
    return TRUE;
}

void CMainFrame::StartHideTimer() {
    // SetTimer with a running id restarts it.
    if (SetTimer(kHideButtonTimer, kHideButtonMs, nullptr) == 0)
        NKDbgPrintfW(L"\n TELMO SetTimer failed: %lu", GetLastError());
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    NKDbgPrintfW(L"\nmessage: %d", message);
    if (message == g_MessageGlobal.m_uiMsgControllerToGui)
        OnControllerMessage(wParam, lParam);
    switch (message) {
    case UM_BUTTON_UP:
        NKDbgPrintfW(L"UM_BUTTON_UP\n");
        if (wParam == kTelmoCloseButton)
            g_MessageGlobal.postMessageToController(g2c::TELMO_TO_MAINSCREEN, 0);
        break;
    case UM_LBUTTON_UP:
        NKDbgPrintfW(L"UM_LBUTTON_UP\n");
        OnTap();
        break;
    case UM_BUTTON_DOWN:
        NKDbgPrintfW(L"\nUM_BUTTON_DOWN\n");
        break;
    case UM_LBUTTON_DOWN:
        NKDbgPrintfW(L"UM_LBUTTON_DOWN\n");
        break;
    default:
        break;
    }
    return CGuiFrame::WindowProc(message, wParam, lParam);
}

void CMainFrame::OnControllerMessage(WPARAM wParam, LPARAM lParam) {
    switch (TelmoActionOf(wParam, lParam)) {
    case TelmoControllerAction::Close:
        NKDbgPrintfW(L"\n\n SETTING___ receive CLOSE_APPLICATION");
        SendMessage(WM_CLOSE, 0, 0);
        break;
    case TelmoControllerAction::Ready:
        ShowTelmoVideo();
        break;
    case TelmoControllerAction::None:
        break;
    }
}

void CMainFrame::OnTap() {
    if (!m_bButtonShown) {
        m_bButtonShown = true;
        ShowTelmoCloseButton();
    }
    StartHideTimer();
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kHideButtonTimer) {
        CGuiFrame::OnTimer(nIDEvent);
        return;
    }
    KillTimer(kHideButtonTimer);
    HideTelmoCloseButton();
    m_bButtonShown = false;
}
