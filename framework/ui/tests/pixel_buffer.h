// Plain 24-bit pixels for the effect arithmetic tests: rows padded to four
// bytes as in a DIB, stored top-down or bottom-up, with the padding bytes
// set to a sentinel that no frame may touch.
#pragma once

#include "ui/pixels24.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

constexpr uint8_t kPadding = 0xA5;

class CPixelBuffer {
  public:
    CPixelBuffer(int width, int height, COLORREF fill = 0, bool bottomUp = false)
        : m_width(width), m_height(height), m_stride((width * 3 + 3) & ~3), m_bottomUp(bottomUp),
          m_bytes(static_cast<size_t>(m_stride) * height, kPadding) {
        Fill(fill);
    }
    CUL2DPixels24 View() {
        CUL2DPixels24 view;
        view.width = m_width;
        view.height = m_height;
        if (m_bottomUp) {
            view.top = m_bytes.data() + static_cast<ptrdiff_t>(m_height - 1) * m_stride;
            view.pitch = -m_stride;
        } else {
            view.top = m_bytes.data();
            view.pitch = m_stride;
        }
        return view;
    }
    void Fill(COLORREF colour) {
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                Set(x, y, colour);
    }
    // Every pixel its own colour, from its position and a tag.
    void FillDistinct(int tag) {
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                Set(x, y, Distinct(x, y, tag));
    }
    static COLORREF Distinct(int x, int y, int tag) { return RGB(x * 10 + 1, y * 10 + 1, tag); }
    void Set(int x, int y, COLORREF colour) {
        uint8_t* p = View().At(x, y);
        p[0] = GetBValue(colour);
        p[1] = GetGValue(colour);
        p[2] = GetRValue(colour);
    }
    COLORREF Get(int x, int y) {
        const uint8_t* p = View().At(x, y);
        return RGB(p[2], p[1], p[0]);
    }
    bool PaddingIntact() const {
        for (int y = 0; y < m_height; ++y)
            for (int i = m_width * 3; i < m_stride; ++i)
                if (m_bytes[static_cast<size_t>(y) * m_stride + i] != kPadding)
                    return false;
        return true;
    }
    // The picture as rows of letters: `fresh` and `old` pixels as N and O,
    // black as B, anything else as ?.
    std::string Map(CPixelBuffer& fresh, CPixelBuffer& old) {
        std::string map;
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                const COLORREF c = Get(x, y);
                map += c == fresh.Get(x, y) ? 'N' : c == old.Get(x, y) ? 'O' : c == 0 ? 'B' : '?';
            }
            map += '|';
        }
        return map;
    }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

  private:
    int m_width, m_height, m_stride;
    bool m_bottomUp;
    std::vector<uint8_t> m_bytes;
};
