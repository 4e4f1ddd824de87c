#include "swiftbar_shape.h"

void AppendOpaqueRuns(const uint32_t* row, int width, int y, int offsetX, uint32_t key,
                      std::vector<RECT>& runs) {
    int x = 0;
    while (x < width) {
        while (x < width && (row[x] & 0x00FFFFFFu) == key)
            ++x;
        const int start = x;
        while (x < width && (row[x] & 0x00FFFFFFu) != key)
            ++x;
        if (x > start)
            runs.push_back(RECT{offsetX + start, y, offsetX + x, y + 1});
    }
}
