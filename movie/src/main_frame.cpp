#include "main_frame.h"

#include "movie_program.h"
#include "movie_view_window.h"

#include "ipc/gui_message_global.h"
#include "ui/window.h"
#include "ui/window_messages.h"

#include <ce/debug.h>
#include <ce/video_key.h>

IMPLEMENT_DYNCREATE(CMainFrame, CGuiFrame)

CMainFrame::CMainFrame() : CGuiFrame(kMovieProgram, &g_movieImages) {}

void CMainFrame::Apply() {
    movie::ApplyMovieScreen(m_view.Screen());
}

BOOL CMainFrame::BuildScreen() {
    if (!movie::BuildMovieViewWindow(this, m_pImages, m_view.BrowseList()))
        return FALSE;
    // The video area, and the whole screen in full screen, paint the key
    // colour where the video is to show.
    if (!ce::ShowVideoThroughKeyColour(movie::g_MovieViewWnd.GetSafeHwnd()))
        NKDbgPrintfW(L"\nMOVIE___the video cannot show through the key colour: %lu",
                     GetLastError());
    m_view.Build();
    Apply();
    movie::g_MovieViewWnd.Invalidate(TRUE);
    movie::g_MovieViewWnd.UpdateWindow();
    return TRUE;
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (g_MessageGlobal.isControllerMessage(message)) {
        const bool close = m_view.OnControllerMessage(wParam, lParam);
        Apply();
        if (close)
            SendMessage(WM_CLOSE);
    }
    switch (message) {
    case WM_CLOSE:
        m_view.OnClose();
        EndProgram();
    case WM_COPYDATA:
        if (const COPYDATASTRUCT* record =
                g_MessageGlobal.acceptCopyData(message, wParam, lParam)) {
            m_view.OnCopyData(static_cast<uint32_t>(record->dwData), record->lpData,
                              record->cbData);
            Apply();
        }
        return TRUE;
    case movie::kFileTapMessage:
        m_view.OnFileTap(wParam);
        Apply();
        break;
    case movie::kFolderTapMessage:
        m_view.OnFolderTap(wParam);
        Apply();
        break;
    case movie::kSeekMessage:
        m_view.OnSeek(static_cast<int32_t>(wParam));
        break;
    case movie::kPanelTapMessage:
        m_view.OnPanelTap();
        Apply();
        break;
    case UM_BUTTON_UP:
        m_view.OnButtonUp(wParam);
        Apply();
        break;
    case WM_TIMER:
        m_view.OnTimer(wParam);
        Apply();
        return 0;
    case player::kLoaderDoneMessage:
        if (std::unique_ptr<CUL2DItemList> listing = m_actions.Loader().Take(wParam, lParam)) {
            m_view.OnLoaderDone(std::move(*listing));
            Apply();
        }
        return 0;
    default:
        RouteWaveOutNotification(m_clickSound, message, wParam, lParam);
        break;
    }
    return CGuiFrame::WindowProc(message, wParam, lParam);
}
