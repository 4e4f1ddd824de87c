// The global functions of the subset.
#pragma once

#include "mfc/AfxCore.h"

typedef UINT(AFX_CDECL* AFX_THREADPROC)(LPVOID);

// The one application object, or nullptr before it is constructed.
CWinApp* AfxGetApp();
// The application's main window, from any thread: worker threads post to
// it too.
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
// Where dialog templates, bitmaps and strings are loaded from: the
// program's module unless set otherwise.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);

// The name of a window class with these attributes and DefWindowProc as
// its procedure, registered on first use; the name stays valid for the
// life of the process. nullptr when the class cannot be registered.
LPCWSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr,
                            HBRUSH hbrBackground = nullptr, HICON hIcon = nullptr);

// Starts a worker thread running pfnThreadProc(pParam) at the Win32
// priority nPriority. The returned object deletes itself when the thread
// ends (m_bAutoDelete); nullptr when the thread cannot be started.
CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam,
                           int nPriority = THREAD_PRIORITY_NORMAL, UINT nStackSize = 0,
                           DWORD dwCreateFlags = 0,
                           LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
// Ends the calling thread. On the application's UI thread this ends the
// process: other threads must not keep it (and its mutexes) alive.
[[noreturn]] void AfxEndThread(UINT nExitCode, BOOL bDelete = TRUE);

// A message box owned by the main window, captioned with the
// application's name.
int AfxMessageBox(LPCWSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));

// The entry that wWinMain runs: the application's InitInstance, then Run.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow);
