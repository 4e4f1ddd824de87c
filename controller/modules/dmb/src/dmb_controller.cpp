#include "dmb/dmb_controller.h"

#include "dmb/dmb_layout.h"

#include "services/debug_log.h"
#include "services/frame_timers.h"

#include "common/message_codes.h"

namespace controller {

namespace g2c = ipc::gui_to_controller;
namespace c2g = ipc::controller_to_gui;
namespace copy = ipc::copydata_to_gui;

void DMBController::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_guiToController == 0 || message != m_guiToController)
        return;
    switch (wParam) {
    case g2c::DMB_GUI_INIT:
        OnDmbInit();
        break;
    case g2c::DMB_GUI_SET_MUTE:
        OnSetMute(static_cast<int32_t>(lParam));
        break;
    case g2c::DMB_GUI_SET_VOLUME:
        m_record.nDmbVolume = static_cast<int32_t>(lParam);
        break;
    case g2c::DMB_GUI_SET_LAYOUT:
        m_record.nDmbLayout = static_cast<int32_t>(lParam);
        break;
    default:
        break;
    }
}

void DMBController::SetLayout(int32_t mode) {
    m_record.nDmbLayout = mode;
    if (const auto code = DmbLayoutCode(mode))
        m_services.messages.Post(PeerWindow::kDmb, *code, 0);
}

void DMBController::OnDmbInit() {
    DebugLog("\n\nCONTROLLER___receive DMB_GUI_INIT");
    m_services.windows.Lookup(PeerWindow::kDmb);
    if (m_global.TakeDmbByRemote())
        PlaceStartedByRemote();
    else
        PlaceNormally();
    m_services.frame.SetTimer(controller::TID_DMB_FRONT, controller::kDmbFrontDelayMs);
}

void DMBController::PlaceStartedByRemote() {
    m_record.nDmbLayout = ipc::kDmbLayoutNormal;
    m_global.SendRecord(PeerWindow::kDmb, copy::CONTROLLER_2_DMB_GUI_SETUP);
    m_services.messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
    m_global.HideWnd(PeerWindow::kMain);
    m_global.HideWnd(PeerWindow::kSetting);
    m_global.HideWnd(PeerWindow::kNavi);
    if (m_global.IsRunning(PeerWindow::kMusic))
        m_global.CloseMusic();
    if (m_global.IsRunning(PeerWindow::kMovie))
        m_global.CloseMovie();
    if (m_global.IsRunning(PeerWindow::kPhoto))
        m_global.ClosePhoto();
    if (m_global.IsRunning(PeerWindow::kTelmo)) {
        m_global.TelmoOff();
        m_global.CloseTelmo();
    }
    m_global.ClosePopup();
    m_services.messages.Post(PeerWindow::kMain, c2g::CONTROLLER_2_MAINSCREEN_REFRESH, 0);
    m_services.messages.Post(PeerWindow::kSetting, c2g::CONTROLLER_2_SETTING_REFRESH, 0);
}

void DMBController::PlaceNormally() {
    if (!m_global.IsNaviRunning() || m_global.BackToDmb()) {
        m_record.nDmbLayout = ipc::kDmbLayoutNormal;
    } else {
        m_record.nDmbLayout = ipc::kDmbLayoutSplit;
        m_global.NaviDmbOver();
        m_global.TripDmbBeside();
    }
    DebugLog("\n\n\n****************************Gia tri cua CONTROLLER_SEND_TO_GUI_ALL_CONFIG"
             "____________________________________***********************: %d",
             static_cast<int>(copy::CONTROLLER_2_DMB_GUI_SETUP));
    m_global.SendRecord(PeerWindow::kDmb, copy::CONTROLLER_2_DMB_GUI_SETUP);
    m_services.messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
    m_global.HideWnd(PeerWindow::kMain);
}

void DMBController::OnSetMute(int32_t lParam) {
    DebugLog("\n\n\n\n\n\n ------------------------controller received DMB_GUI_SET_MUTE lParam %d",
             static_cast<int>(lParam));
    m_record.bDmbMute = lParam != 0 ? 1 : 0;
    m_services.store.Write();
    m_services.messages.Send(PeerWindow::kDmb, c2g::CTR_DMB_MUTE_STATUS, m_record.bDmbMute);
}

} // namespace controller
