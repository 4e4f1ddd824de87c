#include "main_frame.h"

#include "photo_layout.h"
#include "photo_program.h"
#include "photo_requests.h"
#include "photo_scan.h"
#include "photo_view_window.h"

#include "ipc/gui_message_global.h"
#include "ui/window.h"
#include "ui/window_messages.h"

IMPLEMENT_DYNCREATE(CMainFrame, CGuiFrame)

CMainFrame::CMainFrame() : CGuiFrame(kPhotoProgram, &g_photoImages) {}

void CMainFrame::Apply() {
    photo::ApplyPhotoScreen(m_view.Screen());
}

BOOL CMainFrame::BuildScreen() {
    if (!photo::BuildPhotoViewWindow(this, m_pImages, m_view.ShownList()))
        return FALSE;
    m_view.Build();
    Apply();
    photo::g_PhotoViewWnd.Invalidate(TRUE);
    photo::g_PhotoViewWnd.UpdateWindow();
    return TRUE;
}

bool CMainFrame::HandleNotification(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case photo::kFileTapMessage:
        m_view.OnFileTap(wParam);
        return true;
    case photo::kFolderTapMessage:
        m_view.OnFolderTap(wParam);
        return true;
    case photo::kPageChangeMessage:
        m_view.OnListPageChange(wParam);
        return true;
    case UM_BUTTON_UP:
        m_view.OnButtonUp(wParam);
        return true;
    case UM_BUTTON_DOWN:
        m_view.OnButtonDown(wParam);
        return true;
    case UM_FREEZE_LBUTTON_UP:
        m_view.OnFrozenTap(static_cast<int>(wParam), static_cast<int>(lParam));
        return true;
    case UM_FREEZE_LBUTTON_DOWN:
        m_view.OnFrozenPress(static_cast<int>(wParam), static_cast<int>(lParam));
        return true;
    case photo::kScanDoneMessage:
        if (std::unique_ptr<CUL2DItemList> map = m_actions.Scanner().Take(wParam, lParam))
            m_view.OnScanDone(std::move(*map));
        return true;
    case photo::kThumbnailSentMessage:
        m_view.OnThumbnailRequestSent(static_cast<uint32_t>(wParam), lParam != 0);
        return true;
    case photo::kPictureDoneMessage:
        m_view.OnPictureRequestDone();
        return true;
    default:
        return false;
    }
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (g_MessageGlobal.isControllerMessage(message)) {
        const bool close = m_view.OnControllerMessage(wParam, lParam);
        Apply();
        if (close)
            SendMessage(WM_CLOSE);
        return 0;
    }
    switch (message) {
    case WM_CLOSE:
        EndProgram();
    case WM_COPYDATA:
        if (const COPYDATASTRUCT* record =
                g_MessageGlobal.acceptCopyData(message, wParam, lParam)) {
            m_view.OnCopyData(static_cast<uint32_t>(record->dwData), record->lpData,
                              record->cbData);
            Apply();
        }
        return TRUE;
    case WM_TIMER:
        m_view.OnTimer(wParam);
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
