// The DC of WM_PAINT: BeginPaint in the constructor, EndPaint in the
// destructor.
#pragma once

#include "mfc/CDC.h"

class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)

  public:
    PAINTSTRUCT m_ps = {};

    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

  protected:
    HWND m_hWnd;
};
