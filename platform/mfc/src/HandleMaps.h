// Which object stands for a handle. Windows that a CWnd owns are in one
// process-wide map (any thread may look them up). Handles without an
// owner get temporary wrapper objects kept per thread, which the thread
// frees at idle time and when it ends.
#pragma once

#include "mfc/AfxCore.h"

#include <memory>
#include <unordered_map>

class CGdiObject;
class CBitmap;
class CFont;
class CBrush;
class CPen;

namespace afx {

void RegisterPermanentWindow(HWND hWnd, CWnd* pWnd);
void UnregisterPermanentWindow(HWND hWnd);
CWnd* LookupPermanentWindow(HWND hWnd);

// Sets the handle of a wrapper without taking ownership of it.
void SetTemporaryHandle(CWnd* pWnd, HWND hWnd);
void SetTemporaryHandle(CDC* pDC, HDC hDC);
void SetTemporaryHandle(CGdiObject* pObject, HGDIOBJ hObject);

// A per-thread map from a handle to a wrapper whose handle is cleared
// before it is deleted, so freeing the map never closes a handle.
template <typename Wrapper, typename Handle> class TemporaryMap {
  public:
    Wrapper* Lookup(Handle handle) {
        auto it = m_wrappers.find(handle);
        if (it != m_wrappers.end())
            return it->second.get();
        auto wrapper = std::make_unique<Wrapper>();
        SetTemporaryHandle(wrapper.get(), handle);
        Wrapper* raw = wrapper.get();
        m_wrappers.emplace(handle, std::move(wrapper));
        return raw;
    }
    ~TemporaryMap() {
        for (auto& entry : m_wrappers)
            SetTemporaryHandle(entry.second.get(), nullptr);
    }

  private:
    std::unordered_map<Handle, std::unique_ptr<Wrapper>> m_wrappers;
};

CWnd* TemporaryWindow(HWND hWnd);
CDC* TemporaryDC(HDC hDC);
CGdiObject* TemporaryGdiObject(HGDIOBJ hObject);
CBitmap* TemporaryBitmap(HBITMAP hBitmap);
CFont* TemporaryFont(HFONT hFont);
CBrush* TemporaryBrush(HBRUSH hBrush);
CPen* TemporaryPen(HPEN hPen);

// Frees this thread's temporary wrappers; pointers from FromHandle become
// invalid.
void FreeTemporaryObjects();

} // namespace afx
