// A GDI brush.
#pragma once

#include "mfc/CGdiObject.h"

class CBitmap;

class CBrush : public CGdiObject {
    DECLARE_DYNCREATE(CBrush)

  public:
    CBrush() = default;
    // A solid brush of the colour.
    explicit CBrush(COLORREF crColor);

    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
    static CBrush* FromHandle(HBRUSH hBrush);

    BOOL CreateSolidBrush(COLORREF crColor);
    BOOL CreatePatternBrush(CBitmap* pBitmap);
};
