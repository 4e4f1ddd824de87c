// The client-area DC of a window, released in the destructor.
#pragma once

#include "mfc/CDC.h"

class CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)

  public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

  protected:
    HWND m_hWnd;
};
