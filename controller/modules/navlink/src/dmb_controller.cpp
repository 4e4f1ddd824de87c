#include "navlink/dmb_controller.h"

#include "navlink/navi_rules.h"

#include "controller_timers.h"
#include "debug_log.h"

#include "common/message_codes.h"

namespace navlink {

using controller::DebugLog;
using launcher::WindowId;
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
        m_global.Ops().Post(WindowId::Dmb, *code, 0);
}

void DMBController::OnDmbInit() {
    DebugLog("\n\nCONTROLLER___receive DMB_GUI_INIT");
    m_global.Ops().Lookup(WindowId::Dmb);
    if (m_global.m_bDmbByRemote)
        PlaceStartedByRemote();
    else
        PlaceNormally();
    m_global.Ops().SetFrameTimer(controller::TID_DMB_FRONT, kDmbFrontDelayMs);
}

void DMBController::PlaceStartedByRemote() {
    launcher::GlobalPrimitives& ops = m_global.Ops();
    m_record.nDmbLayout = ipc::kDmbLayoutNormal;
    ops.SendRecord(WindowId::Dmb, copy::CONTROLLER_2_DMB_GUI_SETUP);
    ops.Send(WindowId::Dmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
    m_global.m_bDmbByRemote = 0;
    m_global.HideWnd(WindowId::Main);
    m_global.HideWnd(WindowId::Setting);
    m_global.HideWnd(WindowId::Navi);
    if (m_global.IsRunning(WindowId::Music))
        m_global.CloseMusic();
    if (m_global.IsRunning(WindowId::Movie))
        m_global.CloseMovie();
    if (m_global.IsRunning(WindowId::Photo))
        m_global.ClosePhoto();
    if (m_global.IsRunning(WindowId::Telmo)) {
        m_global.TelmoOff();
        m_global.CloseTelmo();
    }
    m_global.ClosePopup();
    ops.Post(WindowId::Main, c2g::CONTROLLER_2_MAINSCREEN_REFRESH, 0);
    ops.Post(WindowId::Setting, c2g::CONTROLLER_2_SETTING_REFRESH, 0);
}

void DMBController::PlaceNormally() {
    launcher::GlobalPrimitives& ops = m_global.Ops();
    if (!m_global.IsNaviRunning() || m_global.m_bBackToDmb) {
        m_record.nDmbLayout = ipc::kDmbLayoutNormal;
    } else {
        m_record.nDmbLayout = ipc::kDmbLayoutSplit;
        m_global.NaviDmbOver();
        m_global.TripDmbBeside();
    }
    DebugLog("\n\n\n****************************Gia tri cua CONTROLLER_SEND_TO_GUI_ALL_CONFIG"
             "____________________________________***********************: %d",
             static_cast<int>(copy::CONTROLLER_2_DMB_GUI_SETUP));
    ops.SendRecord(WindowId::Dmb, copy::CONTROLLER_2_DMB_GUI_SETUP);
    ops.Send(WindowId::Dmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
    m_global.HideWnd(WindowId::Main);
}

void DMBController::OnSetMute(int32_t lParam) {
    DebugLog("\n\n\n\n\n\n ------------------------controller received DMB_GUI_SET_MUTE lParam %d",
             static_cast<int>(lParam));
    m_record.bDmbMute = lParam != 0 ? 1 : 0;
    m_ports.WriteSettings();
    m_global.Ops().Send(WindowId::Dmb, c2g::CTR_DMB_MUTE_STATUS, m_record.bDmbMute);
}

} // namespace navlink
