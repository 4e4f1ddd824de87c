#include "main_frame.h"

#include "music_program.h"
#include "music_view_window.h"

#include "ui/window.h"

IMPLEMENT_DYNCREATE(CMainFrame, player::CPlayerFrame)

namespace {

constexpr player::PlayerMessages kMusicMessages = {music::kFileTapMessage, music::kFolderTapMessage,
                                                   music::kSeekMessage};

} // namespace

CMainFrame::CMainFrame() : CPlayerFrame(kMusicProgram, &g_musicImages, kMusicMessages) {}

void CMainFrame::Apply() {
    music::ApplyMusicScreen(m_view.Screen());
}

BOOL CMainFrame::BuildScreen() {
    if (!music::BuildMusicViewWindow(this, m_pImages, m_view.BrowseList(), &m_actions.Picture()))
        return FALSE;
    m_view.Build();
    Apply();
    music::g_MusicViewWnd.Invalidate(TRUE);
    music::g_MusicViewWnd.UpdateWindow();
    return TRUE;
}
