// Copies into the UI library's own 32-bit surfaces done on their pixels
// (ui/pixel_copy.h) instead of through GDI: the same pixels as the BitBlt
// or TransparentImage they stand for, in one pass and without GDI's
// per-call work. The destination must be a CUL2DMemDC whose pixels the
// library knows (CUL2DMemDC::FitPixels) with its own bitmap selected; each
// returns false, having drawn nothing, when it is not, when the DC does
// anything but copy its pixels one to one (a mapping mode, an origin, a
// transform, a mirrored layout, a clip of more than one rectangle) or for
// an empty or negative size: the caller then draws with GDI.
#pragma once

#include "ui/pixel_copy.h"

#include <afxwin.h>

// BitBlt(dc, x, y, w, h, <the source's DC>, sx, sy, SRCCOPY).
bool CopyPixelsDirect(CDC* dc, int x, int y, int w, int h, const CUL2DPixels32& source, int sx,
                      int sy);
// The same from another surface with known pixels; false also when the
// source DC does not map its pixels one to one.
bool CopyDcDirect(CDC* dc, int x, int y, int w, int h, CDC* source, int sx, int sy);

// TransparentImage(dc, x, y, w, h, <the source's DC>, sx, sy, w, h, key)
// for a part that lies inside the source; the source must not be the
// destination's own pixels.
bool CopyKeyedPixelsDirect(CDC* dc, int x, int y, int w, int h, const CUL2DPixels32& source, int sx,
                           int sy, COLORREF key);
