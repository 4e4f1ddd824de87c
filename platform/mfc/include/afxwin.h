// The MFC subset of the head unit's programs: application, windows,
// frames, dialogs, message maps, strings, geometry and GDI wrappers.
//
// Where it differs from desktop MFC, it does so for the unit:
// - frames are borderless WS_POPUP windows without a menu, and never set
//   their own title (CFrameWnd.h);
// - AfxGetMainWnd returns the application's main window on every thread;
// - AfxEndThread on the UI thread ends the process;
// - CString::Format reads %s and %ls as wide strings, %hs as narrow;
// - SelectObject and FromHandle return temporary wrappers of handles,
//   valid until the thread's next idle time.
// A test program may construct a CWinApp of its own and set m_pMainWnd;
// wWinMain (AppEntry.cpp) is only the entry of programs linked -municode.
#pragma once

#include "afxres.h"
#include "mfc/AfxCore.h"
#include "mfc/AfxFunctions.h"
#include "mfc/CObject.h"
#include "mfc/CString.h"
#include "mfc/CSize.h"
#include "mfc/CPoint.h"
#include "mfc/CRect.h"
#include "mfc/MessageMap.h"
#include "mfc/CCmdTarget.h"
#include "mfc/CWnd.h"
#include "mfc/CFrameWnd.h"
#include "mfc/CDialog.h"
#include "mfc/CWinThread.h"
#include "mfc/CCommandLineInfo.h"
#include "mfc/CWinApp.h"
#include "mfc/CGdiObject.h"
#include "mfc/CBitmap.h"
#include "mfc/CFont.h"
#include "mfc/CBrush.h"
#include "mfc/CPen.h"
#include "mfc/CDC.h"
#include "mfc/CPaintDC.h"
#include "mfc/CClientDC.h"
#include "mfc/CWindowDC.h"
