#include "navi/navi_controller.h"

#include "navi/navi_rules.h"

#include "services/debug_log.h"
#include "services/frame_timers.h"

#include "common/fixed_messages.h"
#include "common/message_codes.h"
#include "common/window_titles.h"

namespace controller {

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
        m_services.media.SetVol(0);
        return;
    }
    if (m_global.IsRunning(PeerWindow::kMovie))
        m_services.media.SetVol(m_record.nMovieVolume);
    if (m_global.IsRunning(PeerWindow::kMusic))
        m_services.media.SetVol(m_record.nMusicVolume);
    if (m_global.IsRunning(PeerWindow::kTelmo))
        m_services.board.SetTelmoVolume(m_record.nSystemVolume * 10);
}

void NaviController::RequestVoiceGuide(int32_t flag) {
    if (!m_services.windows.WindowExists(ipc::title::NAVIGATION_VOICE))
        return;
    m_services.windows.Lookup(PeerWindow::kNavi);
    m_services.messages.SendNaviCommand(ipc::navigation_command::NAV_VOICE_REQUEST, flag);
}

void NaviController::SetVolumeStep(int32_t step) {
    const int32_t level = VolumeLevelForStep(step);
    m_record.nSystemVolume = level;
    m_record.bMute = 0;
    m_services.board.SetVolumeLevel(level);
    m_services.store.Write();
    if (m_global.IsDmbUp())
        m_services.messages.Post(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_NAV_VOLUME, level);
    if (m_global.IsRunning(PeerWindow::kMovie))
        m_services.messages.Post(PeerWindow::kMovie, c2g::CONTROLLER_2_MOVIE_GUI_NAV_VOLUME, level);
    if (m_global.IsRunning(PeerWindow::kMusic))
        m_services.messages.Post(PeerWindow::kMusic, c2g::CONTROLLER_2_MUSIC_GUI_NAV_VOLUME, level);
    if (m_global.IsRunning(PeerWindow::kPhoto))
        m_services.messages.Post(PeerWindow::kPhoto, c2g::CONTROLLER_2_PHOTO_GUI_NAV_VOLUME, level);
}

void NaviController::StartVoiceGuide(int32_t) {
    DebugLog("\n\n\t BM_START_VOICE_GUIDE");
    m_record.bVoiceGuide = 1;
    if (m_record.bMultiSound == 0) {
        m_services.media.SetVol(0);
        m_services.board.SetTelmoVolume(0);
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
    if (m_global.IsDmbUp() && m_services.windows.IsForeground(PeerWindow::kDmb))
        m_global.NaviDmbOver();
}

void NaviController::MainMenuCall(int32_t) {
    DebugLog("\n\n\t BM_MAIN_MENU_CALL");
    if (m_services.windows.WindowExists(ipc::title::SWIFTBAR)) {
        m_services.messages.SendCloseTo(ipc::title::SWIFTBAR);
        m_services.frame.Sleep(kSwiftbarCloseWaitMs);
        return;
    }
    m_global.RunSwiftbar();
    m_services.windows.Lookup(PeerWindow::kSwiftbar);
    // The quick bar hides itself once something covers it; shown again it
    // would stay five seconds instead of going.
    m_services.windows.BringToFrontUnshown(PeerWindow::kSwiftbar);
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
    m_services.messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_NAV_STATE,
                             m_global.PendingHide() ? 1 : 0);
}

void NaviController::NavFront(int32_t) {
    m_global.NoteNaviFront();
    if (m_global.TakePendingHide()) {
        m_global.NaviShowHide();
        m_global.SetState(ipc::kScreenNavigation);
        m_global.HideWnd(PeerWindow::kDmb);
    } else if (m_global.IsDmbUp()) {
        m_services.messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_LAYOUT_SPLIT, 0);
        m_services.messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
        m_record.nDmbLayout = ipc::kDmbLayoutSplit;
        m_services.messages.SendTripControl(ipc::title::TRIP_MENU,
                                            trip::kControlDmbBesideNavigation, trip::kOn);
        m_global.BringToFront(PeerWindow::kDmb);
        m_services.windows.SetForeground(PeerWindow::kDmb);
        m_global.NaviDmbOver();
        m_global.NaviRedraw();
        m_global.SetState(ipc::kScreenDmb);
    } else {
        m_global.NaviShowHide();
        m_global.SetState(ipc::kScreenNavigation);
    }
    if (m_record.nVoiceRequest != 0)
        m_services.frame.SetTimer(controller::TID_REMOTE_SEARCHING,
                                  controller::kRemoteSearchingDelayMs);
}

void NaviController::NotifyDestroy(int32_t) {
    DebugLog("\n\n\t BM_NOTIFY_DESTROY");
    m_global.ForgetBackToDmb();
    m_global.ForgetPendingHide();
    m_record.bNavActive = 0;
    m_services.messages.PostCloseTo(ipc::title::SWIFTBAR);
    m_services.windows.Forget(PeerWindow::kNavi);
    // The navigation's voice ended with it; without this the media would
    // stay silent until the next voice guidance ends.
    if (m_record.bVoiceGuide == 1) {
        m_record.bVoiceGuide = 0;
        ApplyMediaVolume();
    }

    struct Player {
        PeerWindow id;
        int32_t screen;
    };
    static constexpr Player kPlayers[] = {{PeerWindow::kMovie, ipc::kScreenMovie},
                                          {PeerWindow::kMusic, ipc::kScreenMusic},
                                          {PeerWindow::kPhoto, ipc::kScreenPhoto}};
    bool shown = false;
    for (const Player& player : kPlayers) {
        if (m_global.IsRunning(player.id)) {
            ShowOnTop(player.id);
            m_global.SetState(player.screen);
            shown = true;
            break;
        }
    }
    if (!shown && m_global.IsRunning(PeerWindow::kDmb)) {
        m_record.nDmbLayout = ipc::kDmbLayoutNormal;
        m_services.messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
        m_services.messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_LAYOUT_NORMAL, 0);
        m_global.BringToFront(PeerWindow::kDmb);
        m_global.SetState(ipc::kScreenDmb);
    } else if (!shown) {
        ShowOnTop(PeerWindow::kMain);
        m_global.SetState(ipc::kScreenMainMenu);
    }
    m_global.ForgetNaviFront();
    m_global.RestartScreenSaverTimer();
}

void NaviController::ShowOnTop(PeerWindow id) {
    m_services.windows.RaiseKeepOwner(id);
    m_global.ShowWnd(id);
}

} // namespace controller
