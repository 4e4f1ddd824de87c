#include "app/view_frame.h"

#include "ipc/gui_message_global.h"

LRESULT CViewFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (g_MessageGlobal.isControllerMessage(message)) {
        const bool close = View().OnControllerMessage(wParam, lParam);
        Apply();
        if (close)
            SendMessage(WM_CLOSE);
        return 0;
    }
    switch (message) {
    case WM_CLOSE:
        View().OnClose();
        EndProgram();
    case WM_COPYDATA:
        if (const COPYDATASTRUCT* record =
                g_MessageGlobal.acceptCopyData(message, wParam, lParam)) {
            View().OnCopyData(static_cast<uint32_t>(record->dwData), record->lpData,
                              record->cbData);
            Apply();
        }
        return TRUE;
    case WM_TIMER:
        View().OnTimer(wParam);
        Apply();
        return 0;
    default:
        if (HandleNotification(message, wParam, lParam)) {
            Apply();
            return 0;
        }
        RouteWaveOutNotification(m_clickSound, message, wParam, lParam);
        break;
    }
    return CGuiFrame::WindowProc(message, wParam, lParam);
}
