#include "main_menu_view.h"

#include "main_menu_buttons.h"

#include "ce/debug.h"
#include "ui/window.h"
#include "ui/window_messages.h"

CUL2DWindow MainMenuView;

namespace {

constexpr int kBackgroundImage = 0;

void DisableArrayButton() {
    for (size_t i = 0; i < kMainMenuButtonCount; ++i)
        MainMenuView.SetButtonDisabled(static_cast<int>(i), true, false);
}

void EnableArrayButton() {
    for (size_t i = 0; i < kMainMenuButtonCount; ++i)
        MainMenuView.SetButtonDisabled(static_cast<int>(i), false, false);
}

void CALLBACK OnEnableArrayButtonTimer(HWND window, UINT, UINT_PTR id, DWORD) {
    if (id != ID_TIMER_ENABLE_ARRAYBUTTON)
        return;
    NKDbgPrintfW(L"\n\nID_TIMER_ENABLE_ARRAYBUTTON");
    ::KillTimer(window, ID_TIMER_ENABLE_ARRAYBUTTON);
    EnableArrayButton();
}

} // namespace

bool BuildMainMenuView(CWnd* frame, CUL2DImageTable* images) {
    MainMenuView.m_uiMsgButtonDown = UM_BUTTON_DOWN;
    MainMenuView.m_uiMsgButtonUp = UM_BUTTON_UP;
    MainMenuView.m_uiMsgLButtonUp = UM_LBUTTON_UP;
    MainMenuView.SetImageTable(images);
    MainMenuView.m_nBackgroundImage = kBackgroundImage;
    if (!MainMenuView.Create(frame, 0, 0, 800, 480, kMainMenuViewId))
        return false;

    MainMenuView.m_nButtonCount = static_cast<int>(kMainMenuButtonCount);
    for (size_t i = 0; i < kMainMenuButtonCount; ++i) {
        const MainMenuButton& desc = kMainMenuButtons[i];
        CUL2DButton& button = MainMenuView.m_buttonArray[i];
        button.SetVisible(true);
        button.SetPos(desc.x, desc.y);
        button.SetSize(kMainMenuButtonWidth, kMainMenuButtonHeight);
        button.SetTouchPos(desc.x, desc.y);
        button.SetTouchSize(kMainMenuButtonWidth, kMainMenuButtonHeight);
        button.SetStateCount(1);
        button.SetStateImages(0, desc.normalImage, desc.pressedImage, desc.normalImage);
        button.SetDisabledImage(desc.normalImage);
    }
    MainMenuView.Invalidate(TRUE);
    MainMenuView.UpdateWindow();
    return true;
}

void LockMainMenu(uint32_t ms) {
    DisableArrayButton();
    if (::SetTimer(MainMenuView.m_hWnd, ID_TIMER_ENABLE_ARRAYBUTTON, ms,
                   OnEnableArrayButtonTimer) == 0) {
        // Without the timer the buttons would stay locked for good.
        NKDbgPrintfW(L"\n\n MAINMENU___SetTimer failed: %lu", GetLastError());
        EnableArrayButton();
    }
}
