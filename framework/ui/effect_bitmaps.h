// The bitmaps the transitions and pixel effects work on: 24-bit DIB
// sections, their shape, and a copy of part of the screen.
#pragma once

#include <windows.h>

// A w x h bottom-up 24-bit DIB section (one plane, no compression) for
// `dc`; NULL on failure. The caller deletes it.
HBITMAP CreateDib24(HDC dc, int w, int h);

// Equal bits per pixel, planes, width and height.
bool SameBitmapShape(const BITMAP& a, const BITMAP& b);

// A new bitmap compatible with the screen holding the part of the screen
// in `r`, clipped to the screen (a negative origin is taken as 0); NULL
// for a rectangle that is empty or lies off the screen, or on failure.
// The caller deletes it.
HBITMAP CaptureScreen(RECT r);
