#include "video_layout.h"

namespace avplay {

namespace {

constexpr int kMinimumCells = 4;
constexpr int kCellMargin = 10;

int IntegerSquareRoot(int value) {
    int root = 0;
    while ((root + 1) * (root + 1) <= value)
        ++root;
    return root;
}

} // namespace

std::vector<RECT> PipCells(const RECT& area, int others) {
    std::vector<RECT> cells;
    if (others <= 0)
        return cells;
    const int count = others >= kMinimumCells ? others : kMinimumCells;
    int columns = IntegerSquareRoot(count);
    if (columns * columns < count)
        ++columns;
    const int rows = (count + columns - 1) / columns;
    const int width = (area.right - area.left) / columns;
    const int height = (area.bottom - area.top) / rows;
    for (int k = 0; k < others; ++k) {
        const int column = k % columns;
        const int row = k / columns;
        RECT cell;
        cell.left = area.left + column * width;
        cell.top = area.top + row * height;
        cell.right = column == columns - 1 ? area.right : area.left + (column + 1) * width;
        cell.bottom = row == rows - 1 ? area.bottom : area.top + (row + 1) * height;
        InflateRect(&cell, -kCellMargin, -kCellMargin);
        cells.push_back(cell);
    }
    return cells;
}

bool SameSize(const RECT& a, const RECT& b) {
    return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

} // namespace avplay
