// A GDI object (bitmap, font, brush, pen) owned by its wrapper: the
// destructor deletes the object unless it was detached. Objects from
// FromHandle are temporary and own nothing.
#pragma once

#include "mfc/CObject.h"

class CGdiObject : public CObject {
    DECLARE_DYNCREATE(CGdiObject)

  public:
    HGDIOBJ m_hObject = nullptr;

    CGdiObject() = default;
    ~CGdiObject() override;

    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    static CGdiObject* FromHandle(HGDIOBJ hObject);

    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    int GetObject(int nCount, LPVOID lpObject) const;
    BOOL CreateStockObject(int nIndex);
};
