// Basic definitions every class of the MFC subset shares: the Windows
// headers in the unit's UNICODE configuration and the few MFC macros that
// carry no behaviour of their own.
#pragma once

#ifndef UNICODE
#error "the MFC subset is built for UNICODE only"
#endif

#include <windows.h>

// Signed coordinates packed in a mouse message's lParam. (windowsx.h has
// them too, but its macros clash with member names such as SubclassWindow.)
#ifndef GET_X_LPARAM
#define GET_X_LPARAM(lp) (static_cast<int>(static_cast<short>(LOWORD(lp))))
#define GET_Y_LPARAM(lp) (static_cast<int>(static_cast<short>(HIWORD(lp))))
#endif

// Marks message handlers in class declarations; expands to nothing.
#define afx_msg
#define AFX_CDECL __cdecl
#define AFXAPI __stdcall

class CObject;
class CCmdTarget;
class CWnd;
class CDC;
class CWinThread;
class CWinApp;
