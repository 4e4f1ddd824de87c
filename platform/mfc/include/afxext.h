// MFC's extension header: the subset keeps everything in <afxwin.h>.
#pragma once

#include <afxwin.h>
