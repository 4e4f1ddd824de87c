#include "main_frame.h"

#include "dmb_program.h"
#include "dmb_view_window.h"

#include "dmb/tuner_messages.h"

#include "common/message_names.h"
#include "common/fixed_messages.h"
#include "ipc/gui_message_global.h"
#include "storage/dmb_config_file.h"
#include "ui/image_table.h"
#include "ui/window_messages.h"

#include <ce/debug.h>

IMPLEMENT_DYNCREATE(CMainFrame, CGuiFrame)

namespace {

// The video rectangle of the normal layout, the screen and the key colour
// the tuner's players start with.
constexpr RECT kStartVideo = {94, 79, 369, 290};
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 480;

} // namespace

// The image table is loaded by BuildScreen, after the tuner is set up.
CMainFrame::CMainFrame() : CGuiFrame(dmb::kDmbProgram, nullptr) {
    m_msgVoiceGuide = RegisterWindowMessageW(ipc::message_name::KVL_MSG_BROADCAST);
    m_msgDlsDisplay = RegisterWindowMessageW(ipc::message_name::TMI_DLSDISPLAY);
    m_msgSlsDisplay = RegisterWindowMessageW(ipc::message_name::TMI_SLSDISPLAY);
}

BOOL CMainFrame::BuildScreen() {
    m_tuner.Init(GetSafeHwnd(), kStartVideo.left, kStartVideo.top, kStartVideo.right,
                 kStartVideo.bottom, kScreenWidth, kScreenHeight, dmb::kDmbVideoKey);

    const DWORD loadStart = GetTickCount();
    dmb::g_dmbImages.LoadImages();
    NKDbgPrintfW(L"\n LoadImages: %d", static_cast<int>(GetTickCount() - loadStart));
    if (!dmb::BuildDmbViewWindow(this, &dmb::g_dmbImages, &m_logic.View().Screen(), &m_tuner))
        return FALSE;
    m_logic.View().m_splitViewStart = dmb::SplitViewStartAllowed();
    m_logic.OnCreate(dmb::LoadDmbConfig());
    return TRUE;
}

void CMainFrame::CloseProgram() {
    m_logic.Close();
    EndProgram();
}

bool CMainFrame::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    if (g_MessageGlobal.isControllerMessage(message))
        return m_logic.OnControllerMessage(static_cast<uint32_t>(wParam),
                                           static_cast<int32_t>(lParam));
    if (message == g_uiMsgCloseDmbApplication)
        return true;
    if (message == m_msgVoiceGuide) {
        m_logic.OnVoiceGuide(static_cast<uint32_t>(wParam));
        return false;
    }
    if (message == m_msgDlsDisplay) {
        m_logic.OnDlsDisplay();
        return false;
    }
    if (message == m_msgSlsDisplay) {
        m_logic.OnSlsDisplay();
        return false;
    }
    switch (message) {
    case WM_COPYDATA:
        if (const COPYDATASTRUCT* record = g_MessageGlobal.acceptCopyData(message, wParam, lParam))
            m_logic.OnCopyData(static_cast<uint32_t>(record->dwData), record->lpData,
                               record->cbData);
        break;
    case ipc::fixed_message::REMOTE_MESSAGE:
        m_logic.OnRemoteKey(static_cast<uint32_t>(wParam));
        break;
    case dmb::UM_DMB_LIST_TAP:
        m_logic.OnListTap(static_cast<int32_t>(wParam));
        break;
    case dmb::UM_DMB_PANEL_TAP:
        m_logic.OnPanelTap();
        break;
    case UM_BUTTON_UP:
        m_logic.OnButtonUp(static_cast<int32_t>(wParam));
        break;
    case dmb::kMsgScanProgress:
        m_logic.OnScanProgress(static_cast<uint32_t>(wParam), static_cast<uint32_t>(lParam));
        break;
    case dmb::UM_DMB_PLAYING:
        m_logic.OnPlaying(static_cast<uint32_t>(wParam));
        break;
    case dmb::UM_DMB_SCAN:
        m_logic.OnScan(static_cast<uint32_t>(wParam), static_cast<int32_t>(lParam));
        break;
    case dmb::UM_DMB_VIDEO_RECT:
        m_logic.OnVideoRect(static_cast<int32_t>(wParam));
        break;
    case dmb::UM_DMB_PLAY:
        m_logic.OnPlay(static_cast<int32_t>(wParam));
        break;
    case dmb::UM_DMB_STOP:
        m_logic.OnStop();
        break;
    case WM_TIMER:
        m_logic.OnTimer(static_cast<uint32_t>(wParam));
        break;
    default:
        RouteWaveOutNotification(m_clickSound, message, wParam, lParam);
        break;
    }
    return false;
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (Dispatch(message, wParam, lParam))
        CloseProgram();
    if (message == WM_COPYDATA)
        return TRUE;
    return CGuiFrame::WindowProc(message, wParam, lParam);
}
