// The screens of the stand-ins a person drives (the navigation, the
// settings program): keys that are pressed and released by touch, drawn in
// the unit's colours and font, and the title band of a full screen.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace standin {

namespace colour {
constexpr COLORREF kScreen = RGB(0x18, 0x21, 0x2B);
constexpr COLORREF kBand = RGB(0x22, 0x30, 0x3E);
constexpr COLORREF kPanelEdge = RGB(0x3A, 0x4D, 0x61);
constexpr COLORREF kKey = RGB(0x33, 0x46, 0x5A);
constexpr COLORREF kKeyEdge = RGB(0x58, 0x74, 0x90);
constexpr COLORREF kPressed = RGB(0x17, 0x5E, 0x75);
constexpr COLORREF kSelected = RGB(0x4A, 0x45, 0x3A);
constexpr COLORREF kSelectedEdge = RGB(0xE3, 0xA9, 0x4B);
constexpr COLORREF kText = RGB(0xE9, 0xEE, 0xF3);
constexpr COLORREF kTextSoft = RGB(0xA9, 0xB8, 0xC7);
constexpr COLORREF kAccent = RGB(0x6C, 0xC8, 0xE0);
} // namespace colour

// The height of the title band of a full screen.
constexpr int kBandHeight = 53;

struct Key {
    int id;
    RECT area;
    std::wstring label;
};

// The key whose area holds the point; nullptr when none does.
const Key* KeyAt(const std::vector<Key>& keys, POINT at);

// A touch on a screen of keys: a key is pressed while the finger is down
// on it and fires when the finger comes up on that same key.
class Touch {
  public:
    // The key now pressed (-1: none); true when that changed.
    bool Down(const std::vector<Key>& keys, POINT at);
    // The id of the key that fires (-1: none); the press ends either way.
    int Up(const std::vector<Key>& keys, POINT at);
    int Pressed() const { return m_pressed; }

  private:
    int m_pressed = -1;
};

// The unit's face "Vexa" at a pixel height; the caller deletes it.
HFONT UnitFont(int height, bool bold = false);

void FillArea(HDC dc, const RECT& area, COLORREF colour);
// Runs `draw` with a solid brush and pen of these colours selected into
// the device context, and deletes both afterwards.
void WithBrushAndPen(HDC dc, COLORREF fill, COLORREF edge, int edgeWidth,
                     const std::function<void()>& draw);
void DrawKey(HDC dc, const Key& key, bool pressed, bool selected, HFONT font);
void DrawTextIn(HDC dc, const std::wstring& text, RECT area, COLORREF colour, HFONT font,
                UINT format);
// The title band across the top of a full screen, with the title at its left.
void DrawTitleBand(HDC dc, int width, const std::wstring& title, HFONT font);

// Paints through a memory surface, so a screen never flickers while it is
// drawn in parts.
class BufferedPaint {
  public:
    explicit BufferedPaint(HWND hwnd);
    ~BufferedPaint();
    BufferedPaint(const BufferedPaint&) = delete;
    BufferedPaint& operator=(const BufferedPaint&) = delete;

    // The surface to draw on; the window's own device context when no
    // memory surface could be made.
    HDC Dc() const { return m_memory ? m_memory : m_paint.hdc; }
    const RECT& Area() const { return m_area; }

  private:
    HWND m_hwnd;
    PAINTSTRUCT m_paint = {};
    RECT m_area = {};
    HDC m_memory = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

} // namespace standin
