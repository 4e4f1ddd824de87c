#include "main_gui/main_gui_controller.h"

#include "services/debug_log.h"

#include "common/message_codes.h"
#include "common/popup_kinds.h"

namespace controller {

namespace g2c = ipc::gui_to_controller;

void MainGUIController::Handle(UINT message, WPARAM wParam, LPARAM) {
    if (m_guiToController == 0 || message != m_guiToController)
        return;
    if (wParam == g2c::MAIN_GUI_INIT)
        OpenStartScreen();
    else if (wParam == g2c::MAIN_GUI_UPGRADE)
        OpenUpgradeQuestion();
}

void MainGUIController::OpenStartScreen() {
    DebugLog("\n\nCONTROLLER___receive MAIN_GUI_INIT");
    m_windows.LookupAll();
    uint32_t request = 0;
    switch (m_record.nStartMenu) {
    case ipc::kStartMainMenu:
        m_global.ShowWnd(PeerWindow::kMain);
        m_global.BringToFront(PeerWindow::kMain);
        m_record.nCurrentScreen = ipc::kScreenMainMenu;
        return;
    case ipc::kStartNavigation:
        request = g2c::MAINSCREEN_TO_NAVIGATION;
        break;
    case ipc::kStartDmb:
        request = g2c::MAINSCREEN_TO_DMB;
        break;
    case ipc::kStartMusic:
        request = g2c::MAINSCREEN_TO_MUSIC;
        break;
    default:
        return;
    }
    m_frame.PostToSelf(request, 0);
}

void MainGUIController::OpenUpgradeQuestion() {
    DebugLog("\n\nCONTROLLER___receive MAIN_GUI_UPGRADE");
    m_global.ShowPopup(ipc::popup_kind::kUpgradeFromMain);
    m_global.HideWnd(PeerWindow::kMain);
    m_record.nCurrentScreen = ipc::kScreenPopup;
    if (m_upgradeOrigin)
        m_upgradeOrigin(0);
}

} // namespace controller
