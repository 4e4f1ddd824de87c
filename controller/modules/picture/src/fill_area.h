// The fills of the picture surfaces.
#pragma once

#include <windows.h>

#include <cstdint>

namespace picture {

// Fills 0,0,width,height of the device context with a COLORREF.
void FillArea(HDC dc, int width, int height, uint32_t colour);

} // namespace picture
