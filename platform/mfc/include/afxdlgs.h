// MFC's dialog header: the subset keeps CDialog in <afxwin.h>.
#pragma once

#include <afxwin.h>
