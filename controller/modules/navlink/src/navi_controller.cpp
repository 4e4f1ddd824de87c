#include "navlink/navi_controller.h"

#include "navlink/navi_rules.h"

#include "controller_timers.h"
#include "debug_log.h"

#include "common/fixed_messages.h"
#include "common/message_codes.h"
#include "common/window_titles.h"

namespace navlink {

using controller::DebugLog;
using launcher::WindowId;
namespace c2g = ipc::controller_to_gui;
namespace nav = ipc::nav_broadcast;
namespace trip = ipc::trip;

struct NaviController::Entry {
    uint32_t code;
    void (NaviController::*action)(int32_t lParam);
};

// The broadcast codes the controller acts on; BM_NOTIFY_START (1013) and
// every other code are left alone.
const NaviController::Entry NaviController::kTable[] = {
    {nav::BM_START_VOICE_GUIDE, &NaviController::StartVoiceGuide},
    {nav::BM_END_VOICE_GUIDE, &NaviController::EndVoiceGuide},
    {nav::BM_NOTIFY_ACTIVE, &NaviController::NotifyActive},
    {nav::BM_DMB_CHECK, &NaviController::DmbCheck},
    {nav::BM_MAIN_MENU_CALL, &NaviController::MainMenuCall},
    {nav::BM_SET_VOLUME, &NaviController::SetVolume},
    {nav::BM_RESIZE, &NaviController::Resize},
    {nav::BM_NAV_SHOWN, &NaviController::NavShown},
    {nav::BM_NAV_FRONT, &NaviController::NavFront},
    {nav::BM_NOTIFY_DESTROY, &NaviController::NotifyDestroy},
};

bool NaviController::Handles(uint32_t code) {
    for (const Entry& entry : kTable) {
        if (entry.code == code)
            return true;
    }
    return false;
}

void NaviController::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_broadcast == 0 || message != m_broadcast)
        return;
    for (const Entry& entry : kTable) {
        if (entry.code == wParam) {
            (this->*entry.action)(static_cast<int32_t>(lParam));
            return;
        }
    }
}

void NaviController::ApplyMediaVolume() {
    if (m_record.bMultiSound == 0 && m_record.bVoiceGuide == 1) {
        m_ports.SetMediaVolume(0);
        return;
    }
    if (m_global.IsRunning(WindowId::Movie))
        m_ports.SetMediaVolume(m_record.nMovieVolume);
    if (m_global.IsRunning(WindowId::Music))
        m_ports.SetMediaVolume(m_record.nMusicVolume);
    if (m_global.IsRunning(WindowId::Telmo))
        m_ports.SetTelmoVolume(m_record.nSystemVolume * 10);
}

void NaviController::RequestVoiceGuide(int32_t flag) {
    launcher::GlobalPrimitives& ops = m_global.Ops();
    if (!ops.WindowExists(ipc::title::NAVIGATION_VOICE))
        return;
    ops.Lookup(WindowId::Navi);
    ops.SendNaviCommand(ipc::navigation_command::NAV_VOICE_REQUEST, flag);
}

void NaviController::SetVolumeStep(int32_t step) {
    const int32_t level = VolumeLevelForStep(step);
    m_record.nSystemVolume = level;
    m_record.bMute = 0;
    m_ports.SetVolumeLevel(level);
    m_ports.WriteSettings();
    launcher::GlobalPrimitives& ops = m_global.Ops();
    if (m_global.IsDmbUp())
        ops.Post(WindowId::Dmb, c2g::CONTROLLER_2_DMB_NAV_VOLUME, level);
    if (m_global.IsRunning(WindowId::Movie))
        ops.Post(WindowId::Movie, c2g::CONTROLLER_2_MOVIE_GUI_NAV_VOLUME, level);
    if (m_global.IsRunning(WindowId::Music))
        ops.Post(WindowId::Music, c2g::CONTROLLER_2_MUSIC_GUI_NAV_VOLUME, level);
    if (m_global.IsRunning(WindowId::Photo))
        ops.Post(WindowId::Photo, c2g::CONTROLLER_2_PHOTO_GUI_NAV_VOLUME, level);
}

void NaviController::StartVoiceGuide(int32_t) {
    DebugLog("\n\n\t BM_START_VOICE_GUIDE");
    m_record.bVoiceGuide = 1;
    if (m_record.bMultiSound == 0) {
        m_ports.SetMediaVolume(0);
        m_ports.SetTelmoVolume(0);
    }
    ApplyMediaVolume();
}

void NaviController::EndVoiceGuide(int32_t) {
    m_record.bVoiceGuide = 0;
    DebugLog("\n\n\t BM_END_VOICE_GUIDE");
    ApplyMediaVolume();
}

void NaviController::NotifyActive(int32_t) {
    m_record.bNavActive = 1;
}

void NaviController::DmbCheck(int32_t) {
    if (m_global.IsDmbUp() && m_ports.IsDmbForeground())
        m_global.NaviDmbOver();
}

void NaviController::MainMenuCall(int32_t) {
    DebugLog("\n\n\t BM_MAIN_MENU_CALL");
    launcher::GlobalPrimitives& ops = m_global.Ops();
    if (ops.WindowExists(ipc::title::SWIFTBAR)) {
        ops.SendCloseTo(ipc::title::SWIFTBAR);
        ops.Sleep(kSwiftbarCloseWaitMs);
        return;
    }
    m_global.RunSwiftbar();
    ops.Lookup(WindowId::Swiftbar);
    m_global.BringToFront(WindowId::Swiftbar);
}

void NaviController::SetVolume(int32_t step) {
    SetVolumeStep(step);
}

void NaviController::Resize(int32_t lParam) {
    const auto screen = ScreenAfterResize(lParam);
    if (!screen)
        return;
    m_global.NaviRedraw();
    if (lParam == 0)
        DebugLog("\n\n\n\n\n\n\n+++++++++++++++++++++++++++++++++++++++++++++ Qarvi Resize 21");
    m_global.SetState(*screen);
}

void NaviController::NavShown(int32_t) {
    m_global.NaviToFront();
    m_record.bNavShown = 1;
    m_global.SetNaviVolumeLevel(m_record.nSystemVolume);
    m_global.Ops().Send(WindowId::Dmb, c2g::CONTROLLER_2_DMB_NAV_STATE, m_global.m_bPendingHide);
}

void NaviController::NavFront(int32_t) {
    launcher::GlobalPrimitives& ops = m_global.Ops();
    m_global.m_bNaviFront = 1;
    if (m_global.m_bPendingHide) {
        m_global.m_bPendingHide = 0;
        m_global.NaviShowHide();
        m_global.SetState(ipc::kScreenNavigation);
        m_global.HideWnd(WindowId::Dmb);
    } else if (m_global.IsDmbUp()) {
        ops.Send(WindowId::Dmb, c2g::CONTROLLER_2_DMB_LAYOUT_SPLIT, 0);
        ops.Send(WindowId::Dmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
        m_record.nDmbLayout = ipc::kDmbLayoutSplit;
        ops.SendTripControl(ipc::title::TRIP_MENU, trip::kControlDmbBesideNavigation, trip::kOn);
        m_global.BringToFront(WindowId::Dmb);
        ops.SetForeground(WindowId::Dmb);
        m_global.NaviDmbOver();
        m_global.NaviRedraw();
        m_global.SetState(ipc::kScreenDmb);
    } else {
        m_global.NaviShowHide();
        m_global.SetState(ipc::kScreenNavigation);
    }
    if (m_record.nVoiceRequest != 0)
        ops.SetFrameTimer(controller::TID_REMOTE_SEARCHING, kVoiceRequestDelayMs);
}

void NaviController::NotifyDestroy(int32_t) {
    launcher::GlobalPrimitives& ops = m_global.Ops();
    DebugLog("\n\n\t BM_NOTIFY_DESTROY");
    m_global.m_bBackToDmb = 0;
    m_global.m_bPendingHide = 0;
    m_record.bNavActive = 0;
    ops.PostCloseTo(ipc::title::SWIFTBAR);
    ops.Forget(WindowId::Navi);
    // The navigation's voice ended with it; without this the media would
    // stay silent until the next voice guidance ends.
    if (m_record.bVoiceGuide == 1) {
        m_record.bVoiceGuide = 0;
        ApplyMediaVolume();
    }

    struct Player {
        WindowId id;
        int32_t screen;
    };
    static constexpr Player kPlayers[] = {{WindowId::Movie, ipc::kScreenMovie},
                                          {WindowId::Music, ipc::kScreenMusic},
                                          {WindowId::Photo, ipc::kScreenPhoto}};
    bool shown = false;
    for (const Player& player : kPlayers) {
        if (m_global.IsRunning(player.id)) {
            ShowOnTop(player.id);
            m_global.SetState(player.screen);
            shown = true;
            break;
        }
    }
    if (!shown && m_global.IsRunning(WindowId::Dmb)) {
        m_record.nDmbLayout = ipc::kDmbLayoutNormal;
        ops.Send(WindowId::Dmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
        ops.Send(WindowId::Dmb, c2g::CONTROLLER_2_DMB_LAYOUT_NORMAL, 0);
        m_global.BringToFront(WindowId::Dmb);
        m_global.SetState(ipc::kScreenDmb);
    } else if (!shown) {
        ShowOnTop(WindowId::Main);
        m_global.SetState(ipc::kScreenMainMenu);
    }
    m_global.m_bNaviFront = 0;
    m_global.RestartScreenSaverTimer();
}

void NaviController::ShowOnTop(WindowId id) {
    m_global.Ops().RaiseKeepOwner(id);
    m_global.ShowWnd(id);
}

} // namespace navlink
