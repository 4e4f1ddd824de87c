#include "main_frame.h"

#include "photo_layout.h"
#include "photo_program.h"
#include "photo_requests.h"
#include "photo_scan.h"
#include "photo_view_window.h"

#include "ui/window.h"
#include "ui/window_messages.h"

IMPLEMENT_DYNCREATE(CMainFrame, CViewFrame)

CMainFrame::CMainFrame() : CViewFrame(kPhotoProgram, &g_photoImages) {}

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
