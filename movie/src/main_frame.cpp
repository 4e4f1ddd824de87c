#include "main_frame.h"

#include "movie_program.h"
#include "movie_view_window.h"

#include "ui/window.h"

#include <ce/debug.h>
#include <ce/video_key.h>

IMPLEMENT_DYNCREATE(CMainFrame, player::CPlayerFrame)

namespace {

constexpr player::PlayerMessages kMovieMessages = {movie::kFileTapMessage, movie::kFolderTapMessage,
                                                   movie::kSeekMessage};

} // namespace

CMainFrame::CMainFrame() : CPlayerFrame(kMovieProgram, &g_movieImages, kMovieMessages) {}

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

bool CMainFrame::HandleNotification(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == movie::kPanelTapMessage) {
        m_view.OnPanelTap();
        return true;
    }
    return CPlayerFrame::HandleNotification(message, wParam, lParam);
}
