// The window-free part of the MFC subset that readers use (CString), for
// their native builds: the subset's own CString, without its windows.
#pragma once

#include "mfc/AfxCore.h"
#include "mfc/CString.h"
