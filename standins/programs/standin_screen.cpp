#include "standin_screen.h"

namespace standin {

const Key* KeyAt(const std::vector<Key>& keys, POINT at) {
    for (const Key& key : keys) {
        if (PtInRect(&key.area, at))
            return &key;
    }
    return nullptr;
}

bool Touch::Down(const std::vector<Key>& keys, POINT at) {
    const Key* key = KeyAt(keys, at);
    const int pressed = key ? key->id : -1;
    const bool changed = pressed != m_pressed;
    m_pressed = pressed;
    return changed;
}

int Touch::Up(const std::vector<Key>& keys, POINT at) {
    const Key* key = KeyAt(keys, at);
    const int fired = key && key->id == m_pressed ? key->id : -1;
    m_pressed = -1;
    return fired;
}

HFONT UnitFont(int height, bool bold) {
    return CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       ANTIALIASED_QUALITY, DEFAULT_PITCH, L"Vexa");
}

void FillArea(HDC dc, const RECT& area, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    if (brush == nullptr)
        return;
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

void WithBrushAndPen(HDC dc, COLORREF fill, COLORREF edge, int edgeWidth,
                     const std::function<void()>& draw) {
    HBRUSH brush = CreateSolidBrush(fill);
    HPEN pen = CreatePen(PS_SOLID, edgeWidth, edge);
    if (brush && pen) {
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        HGDIOBJ oldPen = SelectObject(dc, pen);
        draw();
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
    }
    if (brush)
        DeleteObject(brush);
    if (pen)
        DeleteObject(pen);
}

void DrawTextIn(HDC dc, const std::wstring& text, RECT area, COLORREF colour, HFONT font,
                UINT format) {
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, format | DT_NOPREFIX);
    if (old)
        SelectObject(dc, old);
}

void DrawKey(HDC dc, const Key& key, bool pressed, bool selected, HFONT font) {
    const COLORREF face = pressed ? colour::kPressed : selected ? colour::kSelected : colour::kKey;
    const COLORREF edge = pressed    ? colour::kAccent
                          : selected ? colour::kSelectedEdge
                                     : colour::kKeyEdge;
    WithBrushAndPen(dc, face, edge, selected || pressed ? 2 : 1, [&] {
        RoundRect(dc, key.area.left, key.area.top, key.area.right, key.area.bottom, 14, 14);
    });
    RECT text = key.area;
    // A pressed key's label moves down a pixel, as the unit's keys do.
    OffsetRect(&text, pressed ? 1 : 0, pressed ? 1 : 0);
    DrawTextIn(dc, key.label, text, colour::kText, font, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void DrawTitleBand(HDC dc, int width, const std::wstring& title, HFONT font) {
    FillArea(dc, {0, 0, width, kBandHeight}, colour::kBand);
    FillArea(dc, {0, kBandHeight - 1, width, kBandHeight}, colour::kPanelEdge);
    FillArea(dc, {0, kBandHeight - 1, 120, kBandHeight}, colour::kAccent);
    DrawTextIn(dc, title, {26, 0, width / 2, kBandHeight - 1}, colour::kTextSoft, font,
               DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

BufferedPaint::BufferedPaint(HWND hwnd) : m_hwnd(hwnd) {
    BeginPaint(hwnd, &m_paint);
    GetClientRect(hwnd, &m_area);
    m_memory = CreateCompatibleDC(m_paint.hdc);
    if (m_memory)
        m_bitmap = CreateCompatibleBitmap(m_paint.hdc, m_area.right, m_area.bottom);
    if (m_bitmap) {
        m_old = SelectObject(m_memory, m_bitmap);
    } else if (m_memory) {
        DeleteDC(m_memory);
        m_memory = nullptr;
    }
}

BufferedPaint::~BufferedPaint() {
    if (m_memory) {
        BitBlt(m_paint.hdc, 0, 0, m_area.right, m_area.bottom, m_memory, 0, 0, SRCCOPY);
        SelectObject(m_memory, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_memory);
    }
    EndPaint(m_hwnd, &m_paint);
}

} // namespace standin
