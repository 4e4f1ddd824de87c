// The UI-library window the popup's page is drawn on, built once with all
// fourteen buttons and eight image items hidden, and kept in step with the
// screen model of PopupView.
#pragma once

#include <afxwin.h>

class CUL2DImageTable;
class CUL2DWindow;
struct PopupScreen;

extern CUL2DWindow g_PopupViewWnd;

// Builds the window over the whole frame; false when it cannot be
// created.
bool BuildPopupViewWindow(CWnd* frame, CUL2DImageTable* images);
// Copies the model into the window's elements without drawing, so that
// touches meet what the model says.
void ApplyPopupScreen(const PopupScreen& screen);
// Copies the model, then invalidates the page with erase and updates it.
void RedrawPopupPage(const PopupScreen& screen);
