// How the UI library's elements report to their program: a message posted
// (never sent) to the program's main window, the frame that AfxGetMainWnd
// returns.
#pragma once

#include <afxwin.h>

// Posts the message when there is a main window; nothing otherwise.
void PostToMainWindow(UINT message, WPARAM wParam, LPARAM lParam);
