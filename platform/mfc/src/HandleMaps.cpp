#include "HandleMaps.h"

#include "mfc/CBitmap.h"
#include "mfc/CBrush.h"
#include "mfc/CDC.h"
#include "mfc/CFont.h"
#include "mfc/CPen.h"
#include "mfc/CWnd.h"

namespace afx {

namespace {

struct PermanentWindows {
    SRWLOCK lock = SRWLOCK_INIT;
    std::unordered_map<HWND, CWnd*> windows;
};

PermanentWindows& Permanent() {
    static PermanentWindows permanent;
    return permanent;
}

struct ThreadTemporaries {
    TemporaryMap<CWnd, HWND> windows;
    TemporaryMap<CDC, HDC> dcs;
    TemporaryMap<CGdiObject, HGDIOBJ> gdiObjects;
    TemporaryMap<CBitmap, HBITMAP> bitmaps;
    TemporaryMap<CFont, HFONT> fonts;
    TemporaryMap<CBrush, HBRUSH> brushes;
    TemporaryMap<CPen, HPEN> pens;
};

// A plain pointer: no thread_local destructor is needed, the owner of
// each thread frees it (idle time, end of an AfxBeginThread thread).
thread_local ThreadTemporaries* t_temporaries = nullptr;

ThreadTemporaries& Temporaries() {
    if (!t_temporaries)
        t_temporaries = new ThreadTemporaries;
    return *t_temporaries;
}

} // namespace

void RegisterPermanentWindow(HWND hWnd, CWnd* pWnd) {
    PermanentWindows& p = Permanent();
    AcquireSRWLockExclusive(&p.lock);
    p.windows[hWnd] = pWnd;
    ReleaseSRWLockExclusive(&p.lock);
}

void UnregisterPermanentWindow(HWND hWnd) {
    PermanentWindows& p = Permanent();
    AcquireSRWLockExclusive(&p.lock);
    p.windows.erase(hWnd);
    ReleaseSRWLockExclusive(&p.lock);
}

CWnd* LookupPermanentWindow(HWND hWnd) {
    PermanentWindows& p = Permanent();
    AcquireSRWLockShared(&p.lock);
    auto it = p.windows.find(hWnd);
    CWnd* pWnd = it != p.windows.end() ? it->second : nullptr;
    ReleaseSRWLockShared(&p.lock);
    return pWnd;
}

void SetTemporaryHandle(CWnd* pWnd, HWND hWnd) {
    pWnd->m_hWnd = hWnd;
}
void SetTemporaryHandle(CDC* pDC, HDC hDC) {
    pDC->m_hDC = hDC;
}
void SetTemporaryHandle(CGdiObject* pObject, HGDIOBJ hObject) {
    pObject->m_hObject = hObject;
}

CWnd* TemporaryWindow(HWND hWnd) {
    return Temporaries().windows.Lookup(hWnd);
}
CDC* TemporaryDC(HDC hDC) {
    return Temporaries().dcs.Lookup(hDC);
}
CGdiObject* TemporaryGdiObject(HGDIOBJ hObject) {
    return Temporaries().gdiObjects.Lookup(hObject);
}
CBitmap* TemporaryBitmap(HBITMAP hBitmap) {
    return Temporaries().bitmaps.Lookup(hBitmap);
}
CFont* TemporaryFont(HFONT hFont) {
    return Temporaries().fonts.Lookup(hFont);
}
CBrush* TemporaryBrush(HBRUSH hBrush) {
    return Temporaries().brushes.Lookup(hBrush);
}
CPen* TemporaryPen(HPEN hPen) {
    return Temporaries().pens.Lookup(hPen);
}

void FreeTemporaryObjects() {
    delete t_temporaries;
    t_temporaries = nullptr;
}

} // namespace afx
