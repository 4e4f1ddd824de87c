// The quick bar's outline: only its keys may cover the navigation map.
// Under Win32 the part of a window that its paint leaves alone is not see-
// through (Wine shows it black), so the bar's window is cut to the pixels
// of its key images that are not the transparent key colour. The runs are
// found here on plain pixel rows; the frame turns them into a region.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

// One row of 32-bit pixels (0x00RRGGBB, as a 32-bit DIB holds them) gives
// the runs of pixels that are not `key`, as rectangles one pixel high at
// (offsetX + start, y). Nothing for an empty or negative width.
void AppendOpaqueRuns(const uint32_t* row, int width, int y, int offsetX, uint32_t key,
                      std::vector<RECT>& runs);
