// The main menu's screen: one UI-library window over the whole frame with
// the eight buttons on the background, and the lock that keeps every
// button disabled for a while after a release.
#pragma once

#include <afxwin.h>

#include <cstdint>

class CUL2DImageTable;
class CUL2DWindow;

// The screen object.
extern CUL2DWindow MainMenuView;

// The control id of the screen window on the frame.
constexpr UINT kMainMenuViewId = 65008;
// The lock timer, on the screen window.
constexpr UINT_PTR ID_TIMER_ENABLE_ARRAYBUTTON = 2;

// Builds the screen on the frame with the program's images: false when
// the window cannot be created.
bool BuildMainMenuView(CWnd* frame, CUL2DImageTable* images);

// Disables all eight buttons (their disabled image is their normal one,
// so nothing changes on the screen) and enables them again after `ms`.
void LockMainMenu(uint32_t ms);
