#include "main_gui_controller.h"

#include "debug_log.h"

#include "common/message_codes.h"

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
    if (m_global != nullptr)
        m_global->Ops().LookupAll();
    uint32_t request = 0;
    switch (m_record.nStartMenu) {
    case ipc::kStartMainMenu:
        if (m_global != nullptr) {
            m_global->ShowWnd(launcher::WindowId::Main);
            m_global->BringToFront(launcher::WindowId::Main);
        }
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
    if (m_postToSelf)
        m_postToSelf(request);
}

void MainGUIController::OpenUpgradeQuestion() {
    DebugLog("\n\nCONTROLLER___receive MAIN_GUI_UPGRADE");
    if (m_global != nullptr) {
        m_global->ShowPopup(8);
        m_global->HideWnd(launcher::WindowId::Main);
    }
    m_record.nCurrentScreen = ipc::kScreenPopup;
    RunHook(m_hooks.setUpgradeOrigin, "popup module", 0);
}

} // namespace controller
