// The remote's screen keys, run when their timers fire: main menu, music,
// movie, photo, DMB, navigation and back.
#include "remote/remote_controller.h"

#include "services/debug_log.h"

#include "common/message_codes.h"
#include "common/popup_kinds.h"

namespace remote {

namespace g2c = ipc::gui_to_controller;
namespace c2g = ipc::controller_to_gui;
namespace channel = ipc::channel;
namespace copy = ipc::copydata_to_gui;
namespace kind = ipc::popup_kind;
using controller::DebugLog;

// Common steps.

bool RemoteController::Guarded() {
    if (m_global.IsRunning(PeerWindow::kNavi) && !m_global.NaviFront())
        return true;
    if (m_global.IsRunning(PeerWindow::kPopup) &&
        m_services.windows.IsForeground(PeerWindow::kPopup))
        return true;
    return m_global.IsRunning(PeerWindow::kDmb) && !m_global.DmbFront();
}

void RemoteController::PauseMusicIfKnown() {
    if (m_global.IsRunning(PeerWindow::kMusic))
        m_global.PauseMusic();
}

void RemoteController::PauseMovieIfKnown() {
    if (m_global.IsRunning(PeerWindow::kMovie))
        m_global.PauseMovie();
}

void RemoteController::CloseIfKnown(PeerWindow window) {
    if (!m_global.IsRunning(window))
        return;
    switch (window) {
    case PeerWindow::kMusic:
        m_global.CloseMusic();
        break;
    case PeerWindow::kMovie:
        m_global.CloseMovie();
        break;
    case PeerWindow::kPhoto:
        m_global.ClosePhoto();
        break;
    case PeerWindow::kPopup:
        m_global.ClosePopup();
        break;
    default:
        break;
    }
}

void RemoteController::CloseTelmoIfKnown() {
    if (!m_global.IsRunning(PeerWindow::kTelmo))
        return;
    m_global.TelmoOff();
    m_global.CloseTelmo();
}

void RemoteController::HideMainSettingNavi() {
    m_global.HideWnd(PeerWindow::kMain);
    m_global.HideWnd(PeerWindow::kSetting);
    m_global.HideWnd(PeerWindow::kNavi);
}

void RemoteController::ShowWarning(int32_t kind) {
    m_global.ShowPopup(kind);
    m_services.windows.Lookup(PeerWindow::kPopup);
    m_services.frame.Sleep(kPopupFrontWaitMs);
    m_global.BringToFront(PeerWindow::kPopup);
    m_services.windows.SetForeground(PeerWindow::kPopup);
}

void RemoteController::RefreshMainAndSetting() {
    m_services.messages.Post(PeerWindow::kMain, c2g::CONTROLLER_2_MAINSCREEN_REFRESH, 0);
    m_services.messages.Post(PeerWindow::kSetting, c2g::CONTROLLER_2_SETTING_REFRESH, 0);
}

// The screen keys.

void RemoteController::MainMenu() {
    DebugLog("\n\nREMOTE_MESSAGE: VK_F5  %d", static_cast<int>(m_record.nCurrentScreen));
    m_global.CloseSwiftbar();
    if (Guarded())
        return;
    m_services.windows.LookupAll();
    if (m_record.nCurrentScreen == ipc::kScreenMainMenu)
        return;
    const auto hideOthers = [this] {
        for (PeerWindow window : {PeerWindow::kDmb, PeerWindow::kSetting, PeerWindow::kMovie,
                                  PeerWindow::kMusic, PeerWindow::kPhoto})
            m_global.HideWnd(window);
        CloseTelmoIfKnown();
        if (m_global.IsRunning(PeerWindow::kScreenSaver))
            m_global.CloseSaver();
    };
    if (m_global.IsRunning(PeerWindow::kNavi) && m_global.IsRunning(PeerWindow::kDmb)) {
        hideOthers();
        m_global.NaviShowHide();
        m_global.NaviToBack();
        m_global.ShowWnd(PeerWindow::kMain);
        m_global.BringToFront(PeerWindow::kMain);
    } else {
        m_global.ShowWnd(PeerWindow::kMain);
        m_global.BringToFront(PeerWindow::kMain);
        hideOthers();
        if (m_global.IsRunning(PeerWindow::kNavi))
            m_global.NaviToBack();
    }
    m_global.SetState(ipc::kScreenMainMenu);
}

void RemoteController::Music() {
    m_global.CloseSwiftbar();
    if (Guarded())
        return;
    PauseMovieIfKnown();
    if (!m_global.IsRunning(PeerWindow::kMusic))
        m_global.RunMusic();
    m_global.ShowWnd(PeerWindow::kMusic);
    m_global.BringToFront(PeerWindow::kMusic);
    HideMainSettingNavi();
    CloseIfKnown(PeerWindow::kMovie);
    CloseIfKnown(PeerWindow::kPhoto);
    m_global.CloseDMB();
    CloseTelmoIfKnown();
    CloseIfKnown(PeerWindow::kPopup);
    RefreshMainAndSetting();
    m_global.SetState(ipc::kScreenMusic);
}

void RemoteController::Movie() {
    m_global.CloseSwiftbar();
    if (Guarded())
        return;
    PauseMusicIfKnown();
    int32_t screen = ipc::kScreenMovie;
    if (m_record.bWarnScreen == 1 && m_record.nCurrentScreen != ipc::kScreenSettings &&
        m_record.nCurrentScreen != ipc::kScreenMovie) {
        m_global.CloseDMB();
        ShowWarning(kind::kWarningBeforeMovie);
        screen = ipc::kScreenPopup;
    } else {
        if (!m_global.IsRunning(PeerWindow::kMovie))
            m_global.TurnOnMovie();
        m_global.ShowWnd(PeerWindow::kMovie);
        m_global.BringToFront(PeerWindow::kMovie);
    }
    m_global.SetState(screen);
    HideMainSettingNavi();
    CloseIfKnown(PeerWindow::kMusic);
    CloseIfKnown(PeerWindow::kPhoto);
    m_global.CloseDMB();
    CloseTelmoIfKnown();
    RefreshMainAndSetting();
}

void RemoteController::Photo() {
    m_global.CloseSwiftbar();
    if (Guarded())
        return;
    PauseMusicIfKnown();
    PauseMovieIfKnown();
    m_global.TurnOnPhoto();
}

void RemoteController::Dmb() {
    DebugLog("\n\nREMOTE_MESSAGE: VK_F8");
    m_global.CloseSwiftbar();
    if (Guarded())
        return;
    m_services.windows.LookupAll();
    m_global.TakeDmbByRemote();
    PauseMusicIfKnown();
    PauseMovieIfKnown();
    int32_t screen = ipc::kScreenDmb;
    if (m_record.bWarnScreen == 1 && m_record.nCurrentScreen != ipc::kScreenSettings &&
        m_record.nCurrentScreen != ipc::kScreenDmb) {
        // The popup's answer starts the DMB full screen.
        m_global.NoteDmbByRemote();
        ShowWarning(kind::kWarningBeforeDmb);
        screen = ipc::kScreenPopup;
    } else {
        if (!m_global.IsRunning(PeerWindow::kDmb)) {
            m_global.NoteDmbByRemote();
            m_global.RunDMBFull();
        } else {
            m_record.nDmbLayout = ipc::kDmbLayoutNormal;
            SendRecord(PeerWindow::kDmb, copy::CONTROLLER_2_DMB_GUI_SETUP);
            m_services.messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
        }
        m_global.ShowWnd(PeerWindow::kDmb);
        m_global.BringToFront(PeerWindow::kDmb);
        m_services.windows.SetForeground(PeerWindow::kDmb);
    }
    m_global.SetState(screen);
    HideMainSettingNavi();
    CloseIfKnown(PeerWindow::kMusic);
    CloseIfKnown(PeerWindow::kMovie);
    CloseIfKnown(PeerWindow::kPhoto);
    CloseTelmoIfKnown();
    RefreshMainAndSetting();
}

void RemoteController::Navigation() {
    DebugLog("\n\nREMOTE_MESSAGE: VK_F7");
    if (Guarded())
        return;
    if (!m_global.IsRunning(PeerWindow::kNavi)) {
        NavigationNotRunning();
        return;
    }
    m_global.NaviShowHide();
    m_global.ShowWnd(PeerWindow::kNavi);
    for (PeerWindow window : {PeerWindow::kDmb, PeerWindow::kMain, PeerWindow::kMusic,
                              PeerWindow::kMovie, PeerWindow::kPhoto, PeerWindow::kSetting})
        m_global.HideWnd(window);
    if (m_record.nCurrentScreen == ipc::kScreenTelmo) {
        m_global.TelmoOff();
        m_global.CloseTelmo();
    }
    CloseIfKnown(PeerWindow::kMovie);
    m_global.SetState(ipc::kScreenNavigation);
}

void RemoteController::NavigationNotRunning() {
    m_global.ForgetPendingHide();
    const int32_t current = m_record.nCurrentScreen;
    const NaviKeyScreen* row = FindNaviKeyScreen(current);
    int32_t screen = ipc::kScreenNavigation;
    const bool telmo = current == ipc::kScreenTelmo;
    if (telmo)
        m_global.TelmoOff();
    const auto closeTelmo = [this, telmo] {
        if (telmo)
            m_global.CloseTelmo();
    };
    if (row == nullptr) {
        // Another screen: nothing but the state.
    } else if (m_record.bSdPresent == 1 && m_record.bSdLocked == 1) {
        // The navigation lives on the card; a locked card keeps it off.
        m_global.ShowPopup(row->lockedKind);
        m_global.HideWnd(PeerWindow::kMain);
        screen = ipc::kScreenPopup;
    } else if (!m_global.TurnOnNavi()) {
        m_global.ShowPopup(row->unavailableKind);
        if (row->hidden)
            m_global.HideWnd(*row->hidden);
        screen = current;
        closeTelmo();
    } else {
        switch (current) {
        case ipc::kScreenMainMenu:
        case ipc::kScreenSettings:
            m_global.NaviShowHide();
            m_global.NaviRedraw();
            m_services.frame.Sleep(kNaviRedrawWaitMs);
            m_global.BringToFront(PeerWindow::kNavi);
            if (current == ipc::kScreenMainMenu) {
                m_global.HideWnd(PeerWindow::kMain);
                m_global.HideWnd(PeerWindow::kDmb);
            } else {
                m_global.HideWnd(PeerWindow::kSetting);
            }
            m_services.messages.Post(PeerWindow::kSetting, c2g::CONTROLLER_2_SETTING_REFRESH, 0);
            break;
        case ipc::kScreenMovie:
        case ipc::kScreenMusic:
            m_global.NaviShowHide();
            m_global.NaviToFront();
            m_global.BringToFront(PeerWindow::kNavi);
            m_global.HideWnd(*row->hidden);
            break;
        case ipc::kScreenPhoto:
            m_global.BringToFront(PeerWindow::kNavi);
            m_global.HideWnd(PeerWindow::kPhoto);
            break;
        case ipc::kScreenTelmo:
        case ipc::kScreenDmb:
            // The navigation comes up over them; once it is in front the
            // navigation link shows it alone.
            m_global.NotePendingHide();
            m_global.BringToFront(PeerWindow::kNavi);
            if (current == ipc::kScreenDmb)
                m_global.HideWnd(PeerWindow::kDmb);
            break;
        default:
            break;
        }
        closeTelmo();
    }
    CloseIfKnown(PeerWindow::kMovie);
    m_global.SetState(screen);
}

void RemoteController::Back() {
    if (Guarded())
        return;
    const int32_t current = m_record.nCurrentScreen;
    if (current >= ipc::kScreenSettings && current <= ipc::kScreenTelmo) {
        m_services.windows.LookupAll();
        m_global.CloseByScreen(current);
        m_global.TelmoOff();
        if (m_global.IsRunning(PeerWindow::kNavi)) {
            m_global.NaviShowHide();
            m_global.NaviToFront();
            m_global.SetState(ipc::kScreenNavigation);
        } else {
            m_global.ShowWnd(PeerWindow::kMain);
            m_global.SetState(ipc::kScreenMainMenu);
        }
    } else if (current == ipc::kScreenDmb) {
        // The switch table closes the DMB.
        m_services.frame.PostToSelf(g2c::DMB_GUI_CLOSE, 0);
    }
}

} // namespace remote
