// Windows CE's colour-keyed blit.
#pragma once

#include <windows.h>

// Copies cxSrc x cySrc at (xSrc, ySrc) of the source to cxDest x cyDest at
// (xDest, yDest) of the destination, stretching when the sizes differ, and
// leaves every destination pixel whose source pixel has the transparent
// colour untouched. The source is a device context or a bitmap handle (a
// bitmap must not be selected into another DC). FALSE on failure.
BOOL TransparentImage(HDC hdcDest, LONG xDest, LONG yDest, LONG cxDest, LONG cyDest, HANDLE hSrc,
                      LONG xSrc, LONG ySrc, LONG cxSrc, LONG cySrc, COLORREF transparentColor);
