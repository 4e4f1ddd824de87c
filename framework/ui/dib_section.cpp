#include "ui/dib_section.h"

#include "ui/effect_bitmaps.h"

#include <initializer_list>

CUL2DDibSection::CUL2DDibSection(HDC reference, int w, int h) {
    m_bitmap = CreateDib24(reference, w, h);
    if (!m_bitmap)
        return;
    m_dc = CreateCompatibleDC(reference);
    if (!m_dc)
        return;
    m_old = SelectObject(m_dc, m_bitmap);
}

CUL2DDibSection::~CUL2DDibSection() {
    if (m_old)
        SelectObject(m_dc, m_old);
    if (m_dc)
        DeleteDC(m_dc);
    if (m_bitmap)
        DeleteObject(m_bitmap);
}

bool CUL2DDibSection::Describe(DIBSECTION* out) const {
    return m_bitmap && GetObjectW(m_bitmap, sizeof *out, out) == sizeof *out;
}

CUL2DPixels24 CUL2DDibSection::Pixels() const {
    DIBSECTION section;
    if (!Describe(&section) || !section.dsBm.bmBits || section.dsBm.bmBitsPixel != 24)
        return {};
    const BITMAP& bm = section.dsBm;
    CUL2DPixels24 pixels;
    pixels.width = bm.bmWidth;
    pixels.height = bm.bmHeight;
    uint8_t* bits = static_cast<uint8_t*>(bm.bmBits);
    if (section.dsBmih.biHeight > 0) {
        // Bottom-up: the top row is stored last.
        pixels.top = bits + static_cast<ptrdiff_t>(bm.bmHeight - 1) * bm.bmWidthBytes;
        pixels.pitch = -static_cast<ptrdiff_t>(bm.bmWidthBytes);
    } else {
        pixels.top = bits;
        pixels.pitch = bm.bmWidthBytes;
    }
    return pixels;
}

bool EffectSectionsMatch(const CUL2DDibSection& a, const CUL2DDibSection& b,
                         const CUL2DDibSection& c) {
    DIBSECTION sa, sb, sc;
    if (!a.Describe(&sa) || !b.Describe(&sb) || !c.Describe(&sc))
        return false;
    const BITMAP& first = sa.dsBm;
    for (const BITMAP* bm : {&sa.dsBm, &sb.dsBm, &sc.dsBm})
        if (!bm->bmBits || bm->bmBitsPixel != 24 || bm->bmPlanes != 1 ||
            !SameBitmapShape(*bm, first))
            return false;
    return true;
}
