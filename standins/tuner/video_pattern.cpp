#include "video_pattern.h"

#include <algorithm>
#include <vector>

namespace tuner_standin {

namespace {

constexpr uint32_t kBars[] = {0xFFFFFF, 0xFFFF00, 0x00FFFF, 0x00FF00,
                              0xFF00FF, 0xFF0000, 0x0000FF, 0x202020}; // 0xRRGGBB

uint32_t Bgra(uint32_t rgb) {
    return 0xFF000000 | rgb; // a DIB holds 0xAARRGGBB in memory order B, G, R, A
}

// A 32-bit top-down DIB section of the given size.
HBITMAP MakeSurface(HDC dc, int width, int height, uint32_t** pixels) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    *pixels = static_cast<uint32_t*>(bits);
    return bitmap;
}

} // namespace

void PaintPatternFrame(uint32_t frame, int width, int height, uint32_t* pixels) {
    const int bars = static_cast<int>(sizeof(kBars) / sizeof(kBars[0]));
    const int barTop = height * 2 / 3;
    const int moving = width > 0 ? static_cast<int>((frame * 4) % static_cast<uint32_t>(width)) : 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t colour = kBars[std::min(bars - 1, x * bars / std::max(width, 1))];
            if (y >= barTop)
                colour = (x / 8 + y / 8) % 2 ? 0x101010 : 0x303030;
            if (x >= moving && x < moving + width / 16 + 2)
                colour = 0xF0F0F0;
            pixels[static_cast<size_t>(y) * width + x] = Bgra(colour);
        }
    }
}

void PatternPainter::Forget() {
    m_owner = nullptr;
    m_drawn.clear();
}

bool PatternPainter::Show(HWND owner, const RECT& screenRect, COLORREF keyColor, uint32_t frame) {
    const int width = screenRect.right - screenRect.left;
    const int height = screenRect.bottom - screenRect.top;
    if (!IsWindow(owner) || !IsWindowVisible(owner) || width <= 0 || height <= 0 || width > 4096 ||
        height > 4096)
        return false;
    POINT origin = {screenRect.left, screenRect.top};
    if (!ScreenToClient(owner, &origin))
        return false;

    // Drawn over the owner's child windows too: its screen is one of them.
    HDC windowDc = GetDCEx(owner, nullptr, DCX_CACHE);
    if (windowDc == nullptr)
        return false;
    HDC memory = CreateCompatibleDC(windowDc);
    uint32_t* screen = nullptr;
    HBITMAP surface = memory ? MakeSurface(windowDc, width, height, &screen) : nullptr;
    bool shown = false;
    if (surface != nullptr) {
        HGDIOBJ old = SelectObject(memory, surface);
        if (BitBlt(memory, 0, 0, width, height, windowDc, origin.x, origin.y, SRCCOPY)) {
            GdiFlush();
            std::vector<uint32_t> pattern(static_cast<size_t>(width) * height);
            PaintPatternFrame(frame, width, height, pattern.data());
            const uint32_t key =
                Bgra(static_cast<uint32_t>(GetRValue(keyColor)) << 16 |
                     static_cast<uint32_t>(GetGValue(keyColor)) << 8 | GetBValue(keyColor)) &
                0x00FFFFFF;
            if (owner != m_owner || !EqualRect(&screenRect, &m_rect) ||
                m_drawn.size() != pattern.size()) {
                m_owner = owner;
                m_rect = screenRect;
                m_drawn.assign(pattern.size(), 0);
            }
            bool any = false;
            for (size_t i = 0; i < pattern.size(); ++i) {
                const bool video =
                    (screen[i] & 0x00FFFFFF) == key ||
                    (m_drawn[i] != 0 && (screen[i] & 0x00FFFFFF) == (m_drawn[i] & 0x00FFFFFF));
                m_drawn[i] = video ? pattern[i] : 0;
                if (video) {
                    screen[i] = pattern[i];
                    any = true;
                }
            }
            shown =
                !any || BitBlt(windowDc, origin.x, origin.y, width, height, memory, 0, 0, SRCCOPY);
        }
        SelectObject(memory, old);
        DeleteObject(surface);
    }
    if (memory != nullptr)
        DeleteDC(memory);
    ReleaseDC(owner, windowDc);
    return shown;
}

} // namespace tuner_standin
