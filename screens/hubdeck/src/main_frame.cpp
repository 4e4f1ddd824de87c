#include "main_frame.h"

#include "hubdeck_program.h"
#include "main_menu_buttons.h"
#include "main_menu_view.h"

#include "ce/debug.h"
#include "common/message_codes.h"
#include "ipc/gui_message_global.h"
#include "ui/window_messages.h"

namespace g2c = ipc::gui_to_controller;

IMPLEMENT_DYNCREATE(CMainFrame, CGuiFrame)

CMainFrame::CMainFrame() : CGuiFrame(kHubdeckProgram, &g_hubdeckImages) {}

BOOL CMainFrame::BuildScreen() {
    return BuildMainMenuView(this, m_pImages) ? TRUE : FALSE;
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        const LRESULT result = CGuiFrame::WindowProc(message, wParam, lParam);
        if (result == 0)
            NKDbgPrintfW(L"\n\n\n\n============================== MAIN_GUI_INIT");
        return result;
    }
    case UM_BUTTON_UP:
        OnButtonUp(wParam);
        break;
    case UM_LBUTTON_UP:
        g_MessageGlobal.postMessageToController(g2c::GUI_SET_ON_SCREENSAVER, 0);
        break;
    default:
        break;
    }
    return CGuiFrame::WindowProc(message, wParam, lParam);
}

void CMainFrame::OnButtonUp(WPARAM index) {
    const MainMenuButton* button = FindMainMenuButton(index);
    if (button == nullptr)
        return;
    NKDbgPrintfW(L"%ls", button->log);
    g_MessageGlobal.postMessageToController(static_cast<int>(button->request), 0);
    LockMainMenu(button->lockMs);
}
