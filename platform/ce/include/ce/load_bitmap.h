// Windows CE's bitmap file loader.
#pragma once

#include <windows.h>

// Loads a .bmp file (1, 4, 8, 16, 24 or 32 bits per pixel, uncompressed or
// bit fields, bottom-up or top-down) into a new DIB section. Returns NULL
// when the file is missing, unreadable, not a bitmap or shorter than its
// headers say; nothing outside the file's bytes is read. The caller owns
// the bitmap (DeleteObject).
HBITMAP SHLoadDIBitmap(LPCWSTR fileName);
