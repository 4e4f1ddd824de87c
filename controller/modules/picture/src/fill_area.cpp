#include "fill_area.h"

#include "services/debug_log.h"

namespace picture {

void FillArea(HDC dc, int width, int height, uint32_t colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    if (brush == nullptr) {
        controller::DebugLog("\n\nCONTROLLER___CreateSolidBrush failed: %lu\n", GetLastError());
        return;
    }
    const RECT area = {0, 0, width, height};
    if (!FillRect(dc, &area, brush))
        controller::DebugLog("\n\nCONTROLLER___FillRect failed: %lu\n", GetLastError());
    DeleteObject(brush);
}

} // namespace picture
