#include "main_frame.h"

#include "popup_program.h"
#include "popup_view_window.h"

#include "ce/debug.h"
#include "ipc/gui_message_global.h"
#include "ui/window_messages.h"

IMPLEMENT_DYNCREATE(CMainFrame, CGuiFrame)

CMainFrame::CMainFrame() : CGuiFrame(kPopupProgram, &g_popupImages) {}

BOOL CMainFrame::BuildScreen() {
    if (!BuildPopupViewWindow(this, m_pImages))
        return FALSE;
    m_view.SwitchKind(PopupStartKind());
    ApplyPopupScreen(m_view.Screen());
    return TRUE;
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    NKDbgPrintfW(L"\nmessage: %d", static_cast<int>(message));
    if (g_MessageGlobal.isControllerMessage(message)) {
        const bool close = m_view.OnControllerMessage(wParam, lParam);
        ApplyPopupScreen(m_view.Screen());
        if (close)
            SendMessage(WM_CLOSE);
    }
    switch (message) {
    case UM_BUTTON_UP:
        m_view.RunCommand(wParam);
        ApplyPopupScreen(m_view.Screen());
        break;
    case UM_BUTTON_DOWN:
        NKDbgPrintfW(L"\nPOPUP___UM_BUTTON_DOWN %u", static_cast<unsigned>(wParam));
        break;
    case UM_LBUTTON_UP:
    case UM_LBUTTON_DOWN:
        NKDbgPrintfW(L"\nPOPUP___%ls %d, %d",
                     message == UM_LBUTTON_UP ? L"UM_LBUTTON_UP" : L"UM_LBUTTON_DOWN",
                     static_cast<int>(wParam), static_cast<int>(lParam));
        break;
    case WM_TIMER:
        m_view.OnTimer(wParam);
        ApplyPopupScreen(m_view.Screen());
        break;
    default:
        RouteWaveOutNotification(m_clickSound, message, wParam, lParam);
        break;
    }
    return CGuiFrame::WindowProc(message, wParam, lParam);
}
