// The DC of a whole window, frame included, released in the destructor.
#pragma once

#include "mfc/CDC.h"

class CWindowDC : public CDC {
    DECLARE_DYNAMIC(CWindowDC)

  public:
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;

  protected:
    HWND m_hWnd;
};
