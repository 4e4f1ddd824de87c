#include "ui/main_window_post.h"

#include <ce/debug.h>

void PostToMainWindow(UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* mainWnd = AfxGetMainWnd();
    if (!mainWnd || !mainWnd->GetSafeHwnd())
        return;
    if (!mainWnd->PostMessage(message, wParam, lParam))
        NKDbgPrintfW(L"UI: posting %u to the main window failed (%lu)\r\n", message,
                     GetLastError());
}
