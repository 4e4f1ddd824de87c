// `Global`'s window operations on the navigation, the media requests it
// sends the controller itself, and the composite screen operations of the
// switch table.
#include "launcher/global.h"

#include "common/fixed_messages.h"
#include "common/message_codes.h"
#include "services/frame_timers.h"

namespace launcher {
namespace {

using namespace ipc;
namespace g2c = ipc::gui_to_controller;
namespace c2g = ipc::controller_to_gui;
namespace copy = ipc::copydata_to_gui;
constexpr uint32_t kClose = channel_code::CLOSE_APPLICATION;

} // namespace

// Navigation.

void Global::NaviToFront() {
    m_windows.Lookup(PeerWindow::kNavi);
    m_windows.RaiseKeepOwner(PeerWindow::kNavi);
    m_windows.SetForeground(PeerWindow::kNavi);
}

void Global::NaviToBack() {
    m_windows.Lookup(PeerWindow::kNavi);
    m_windows.LowerKeepOwner(PeerWindow::kNavi);
}

bool Global::NaviCommand(uint32_t command) {
    if (!m_windows.Lookup(PeerWindow::kNavi))
        return false;
    m_messages.SendNaviCommand(command, std::nullopt);
    return true;
}

bool Global::NaviShowHide() {
    return NaviCommand(navigation_command::NAV_SHOW_HIDE);
}

bool Global::NaviDmbOver() {
    return NaviCommand(navigation_command::NAV_DMB_OVER);
}

bool Global::NaviDmbAway() {
    return NaviCommand(navigation_command::NAV_DMB_AWAY);
}

bool Global::NaviRedraw() {
    return NaviCommand(navigation_command::NAV_REDRAW);
}

void Global::SetNaviVolumeLevel(int32_t systemVolume) {
    m_messages.SendNaviCommand(navigation_command::NAV_VOLUME_LEVEL,
                               navigation_command::NavVolumeLevel(systemVolume));
}

// Self-sent media requests.

void Global::PauseMusic() {
    m_frame.SendToSelf(g2c::MUSIC_GUI_TRANSPORT, music_transport::MUSIC_GUI_PAUSE);
}

void Global::StopMusic() {
    m_frame.SendToSelf(g2c::MUSIC_GUI_TRANSPORT, music_transport::MUSIC_GUI_STOP);
}

void Global::PauseMovie() {
    m_frame.SendToSelf(g2c::MOVIE_GUI_TRANSPORT, movie_transport::MOVIE_GUI_PAUSE);
}

void Global::StopMovie() {
    m_frame.SendToSelf(g2c::MOVIE_GUI_TRANSPORT, movie_transport::MOVIE_GUI_STOP);
}

// Composite screen operations.

bool Global::TurnOnNavi() {
    if (IsNaviRunning())
        return true;
    if (!m_files.FileExists(program::kNavi.image))
        return false;
    if (m_bNaviStarting)
        return false;
    if (!IsNaviRunning())
        Start(program::kNaviLogo);
    if (m_windows.Lookup(PeerWindow::kNavi)) {
        ShowWnd(PeerWindow::kNavi);
        BringToFront(PeerWindow::kNavi);
        return true;
    }
    Log(L"\n\n-----------CONTROLLER RUN MAP--------------\n\n");
    if (!m_processes.Launch(program::kNavi.image, program::kNavi.arguments))
        return false;
    Log(L"\n\n-----------CONTROLLER RUN MAP SUCCESSFULLY--------------\n\n");
    if (IsRunning(PeerWindow::kMovie))
        CloseMovie();
    m_bNaviStarting = 1;
    m_frame.SetTimer(controller::TID_NAVI_START_GUARD, controller::kNaviStartGuardMs);
    m_processes.WaitForStart(program::kNavi.cacheTitle, program::kNavi.waitMs);
    m_windows.Lookup(PeerWindow::kNavi);
    return true;
}

void Global::TurnOnDMB() {
    m_frame.KillTimer(controller::TID_TRAVIQ_RESTART);
    if (m_bDmbByRemote) {
        if (IsRunning(PeerWindow::kDmb)) {
            m_record.nDmbLayout = kDmbLayoutNormal;
            SendRecord(PeerWindow::kDmb, copy::CONTROLLER_SEND_TO_GUI_ALL_CONFIG);
            ShowWnd(PeerWindow::kDmb);
            BringToFront(PeerWindow::kDmb);
            m_windows.SetForeground(PeerWindow::kDmb);
            ClosePopup();
            m_bDmbByRemote = 0;
        } else {
            RunDMBFull();
            m_messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
            m_record.nDmbLayout = kDmbLayoutNormal;
        }
        SetState(kScreenDmb);
        return;
    }
    // Back to a DMB that has gone meanwhile: start it as if anew.
    const bool backToRunningDmb = m_bBackToDmb && IsRunning(PeerWindow::kDmb);
    if (IsNaviRunning()) {
        if (backToRunningDmb) {
            m_record.nDmbLayout = kDmbLayoutNormal;
            m_messages.Post(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_LAYOUT_NORMAL, 0);
            m_messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
            BringToFront(PeerWindow::kDmb);
            m_windows.SetForeground(PeerWindow::kDmb);
            m_windows.SetFocus(PeerWindow::kDmb);
            HideWnd(PeerWindow::kMain);
            m_bBackToDmb = 0;
        } else if (IsDmbUp()) {
            NaviShowHide();
            NaviToFront();
            // The DMB picture beside the map shows through the colour key.
            if (m_board.RearCamStatus() == 0)
                m_windows.FillColourKey();
            SendRecord(PeerWindow::kDmb, copy::CONTROLLER_2_DMB_GUI_SETUP);
            m_messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_LAYOUT_SPLIT, 0);
            BringToFront(PeerWindow::kDmb);
            m_messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
            HideWnd(PeerWindow::kMain);
            m_record.nDmbLayout = kDmbLayoutSplit;
            TripDmbBeside();
            NaviDmbOver();
        } else {
            NaviShowHide();
            NaviToFront();
            RunDMB();
            m_frame.Sleep(2000);
            BringToFront(PeerWindow::kDmb);
            m_windows.SetForeground(PeerWindow::kDmb);
            m_windows.SetFocus(PeerWindow::kDmb);
            m_record.nDmbLayout = kDmbLayoutSplit;
            TripDmbBeside();
        }
    } else if (backToRunningDmb) {
        SendRecord(PeerWindow::kDmb, copy::CONTROLLER_2_DMB_GUI_SETUP);
        m_messages.Post(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_LAYOUT_NORMAL, 0);
        BringToFront(PeerWindow::kDmb);
        m_windows.SetForeground(PeerWindow::kDmb);
        HideWnd(PeerWindow::kMain);
        m_record.nDmbLayout = kDmbLayoutNormal;
        m_bBackToDmb = 0;
    } else if (IsDmbUp()) {
        m_frame.Sleep(1500);
        SendRecord(PeerWindow::kDmb, copy::CONTROLLER_2_DMB_GUI_SETUP);
        BringToFront(PeerWindow::kDmb);
        m_windows.SetForeground(PeerWindow::kDmb);
        HideWnd(PeerWindow::kMain);
    } else {
        RunDMB();
        m_messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
        m_record.nDmbLayout = kDmbLayoutNormal;
    }
    CloseMovie();
    CloseMusic();
    ClosePhoto();
    SetState(kScreenDmb);
}

void Global::TurnOnMovie() {
    if (IsDmbUp())
        CloseDMB();
    if (IsRunning(PeerWindow::kMovie)) {
        m_frame.Sleep(800);
        m_messages.Post(PeerWindow::kMovie, channel::CONTROLLER_2_MOVIE_GUI,
                        channel_code::CONTROLLER_2_MOVIE_GUI_RESUME);
        ShowWnd(PeerWindow::kMovie);
    } else {
        RunMovie();
    }
    if (m_record.bRearCamOn == 1) {
        HideWnd(PeerWindow::kMovie);
    } else {
        BringToFront(PeerWindow::kMovie);
        m_windows.SetForeground(PeerWindow::kMovie);
    }
    switch (m_record.nCurrentScreen) {
    case kScreenMainMenu:
        HideWnd(PeerWindow::kMain);
        break;
    case kScreenSettings:
        HideWnd(PeerWindow::kSetting);
        break;
    case kScreenNavigation:
        m_windows.Lookup(PeerWindow::kNavi);
        HideWnd(PeerWindow::kNavi);
        break;
    default:
        break;
    }
    if (IsRunning(PeerWindow::kPopup)) {
        m_messages.Post(PeerWindow::kPopup, channel::CONTROLLER_2_POPUP, kClose);
        m_windows.Forget(PeerWindow::kPopup);
    }
    CloseMusic();
    ClosePhoto();
    if (IsNaviRunning())
        CloseNavi();
    SetState(kScreenMovie);
}

void Global::TurnOnPhoto() {
    Log(L"\n Chay vao TurnOnPhoto");
    m_windows.Lookup(PeerWindow::kPhoto);
    if (!IsRunning(PeerWindow::kPhoto)) {
        RunLumipic();
        return;
    }
    ShowWnd(PeerWindow::kPhoto);
    SendRecord(PeerWindow::kPhoto, copy::CONTROLLER_SEND_TO_GUI_ALL_CONFIG);
    BringToFront(PeerWindow::kPhoto);
    m_windows.SetForeground(PeerWindow::kPhoto);
    CloseOthersForPhoto();
}

void Global::CloseOthersForPhoto() {
    HideWnd(PeerWindow::kMain);
    HideWnd(PeerWindow::kSetting);
    HideWnd(PeerWindow::kNavi);
    CloseMusic();
    CloseMovie();
    if (IsDmbUp())
        CloseDMB();
    if (IsRunning(PeerWindow::kTelmo)) {
        TelmoOff();
        CloseTelmo();
    }
    if (IsRunning(PeerWindow::kPopup))
        ClosePopup();
    if (IsRunning(PeerWindow::kNavi))
        HideWnd(PeerWindow::kNavi);
    m_messages.Post(PeerWindow::kMain, c2g::CONTROLLER_2_MAINSCREEN_REFRESH, 0);
    m_messages.Post(PeerWindow::kSetting, c2g::CONTROLLER_2_SETTING_REFRESH, 0);
    SetState(kScreenPhoto);
}

void Global::ReturnToMainMenu() {
    m_windows.SetFocus(PeerWindow::kMain);
    ShowWnd(PeerWindow::kMain);
    SetState(kScreenMainMenu);
    RestartScreenSaverTimer();
}

} // namespace launcher
