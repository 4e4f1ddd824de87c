// A GDI pen.
#pragma once

#include "mfc/CGdiObject.h"

class CPen : public CGdiObject {
    DECLARE_DYNCREATE(CPen)

  public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor);

    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
    static CPen* FromHandle(HPEN hPen);

    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
};
