#include "ui/keyed_image.h"

#include "ui/screen_bitmap.h"

namespace {

constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A blit from a monochrome source turns its 0 bits into the destination's
// text colour and its 1 bits into its background colour.
BOOL BlitMono(HDC dc, int x, int y, int w, int h, HDC mask, int sx, int sy, COLORREF zeroes,
              COLORREF ones, DWORD rop) {
    const COLORREF oldText = SetTextColor(dc, zeroes);
    const COLORREF oldBack = SetBkColor(dc, ones);
    const BOOL done = BitBlt(dc, x, y, w, h, mask, sx, sy, rop);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBack);
    return done;
}

} // namespace

CUL2DKeyedImage::CUL2DKeyedImage(HBITMAP source, COLORREF key) : m_source(source), m_key(key) {
    BITMAP info{};
    if (!source || GetObjectW(source, sizeof info, &info) == 0 || info.bmWidth <= 0 ||
        info.bmHeight <= 0)
        return;
    m_size = SIZE{info.bmWidth, info.bmHeight};
    m_inked = MakeScreenCopy(source);
    m_mask = CreateBitmap(m_size.cx, m_size.cy, 1, 1, nullptr);
    m_maskDc = CreateCompatibleDC(nullptr);
    m_inkedDc = CreateCompatibleDC(nullptr);
    if (!m_inked || !m_mask || !m_maskDc || !m_inkedDc)
        return;
    m_oldMask = SelectObject(m_maskDc, m_mask);
    m_oldInked = SelectObject(m_inkedDc, m_inked);
    if (!m_oldMask || !m_oldInked)
        return;
    // A colour blit to a monochrome bitmap sets the pixels that have the
    // source DC's background colour.
    const COLORREF oldBack = SetBkColor(m_inkedDc, key);
    const BOOL masked =
        BitBlt(m_maskDc, 0, 0, m_size.cx, m_size.cy, m_inkedDc, 0, 0, SRCCOPY) != FALSE;
    SetBkColor(m_inkedDc, oldBack);
    m_bValid = masked && BlitMono(m_inkedDc, 0, 0, m_size.cx, m_size.cy, m_maskDc, 0, 0, kWhite,
                                  kBlack, SRCAND);
}

CUL2DKeyedImage::~CUL2DKeyedImage() {
    if (m_oldMask)
        SelectObject(m_maskDc, m_oldMask);
    if (m_oldInked)
        SelectObject(m_inkedDc, m_oldInked);
    if (m_maskDc)
        DeleteDC(m_maskDc);
    if (m_inkedDc)
        DeleteDC(m_inkedDc);
    if (m_mask)
        DeleteObject(m_mask);
    if (m_inked)
        DeleteObject(m_inked);
}

bool CUL2DKeyedImage::Holds(int sx, int sy, int w, int h) const {
    return sx >= 0 && sy >= 0 && w > 0 && h > 0 && sx + w <= m_size.cx && sy + h <= m_size.cy;
}

BOOL CUL2DKeyedImage::Draw(HDC dc, int x, int y, int w, int h, int sx, int sy) const {
    if (!m_bValid)
        return FALSE;
    // Black where the image has ink, the destination kept under the key;
    // then the ink ORed over the black.
    return BlitMono(dc, x, y, w, h, m_maskDc, sx, sy, kBlack, kWhite, SRCAND) &&
           BitBlt(dc, x, y, w, h, m_inkedDc, sx, sy, SRCPAINT);
}
