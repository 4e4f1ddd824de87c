// The video layout arithmetic: the current session's video takes the whole
// rectangle; the other sessions' videos take the cells of a grid over it.
#pragma once

#include <windows.h>

#include <vector>

namespace avplay {

// The cells for `others` other videos, in reading order, each shrunk by
// 10 pixels on every side. The grid has max(others, 4) cells.
std::vector<RECT> PipCells(const RECT& area, int others);

bool SameSize(const RECT& a, const RECT& b);

} // namespace avplay
