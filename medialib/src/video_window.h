// The video windows: one per session that plays, children of the video
// window host's container. The engine is handed a session's window and
// draws into the rectangle that "videorect" names; here, without a video
// overlay, the windows only keep the layout and show a grey face or a
// picture.
#pragma once

#include "avplay/ref_counted.h"

#include <windows.h>

// {51BC25C8-51A2-4E0A-9467-31FBE8FFCC4F}
inline constexpr GUID IID_IVideoWindow = {
    0x51BC25C8, 0x51A2, 0x4E0A, {0x94, 0x67, 0x31, 0xFB, 0xE8, 0xFF, 0xCC, 0x4F}};

struct IVideoWindow : public IUnknown {
    virtual HRESULT __stdcall GetClientRect(RECT* out) = 0;
    // Moves the window and shows it.
    virtual HRESULT __stdcall SetRect(const RECT* rect) = 0;
    virtual HRESULT __stdcall Show(BOOL show) = 0;
    virtual HRESULT __stdcall BringToTop() = 0;
    virtual HRESULT __stdcall SetText(const wchar_t* text) = 0;
    virtual HWND __stdcall GetHwnd() = 0;
};

namespace avplay {

class VideoWindow : public CRefCounted, public IVideoWindow {
  public:
    // A "Static" child of container; visible at rect, or hidden at (0, 0)
    // 64 x 64 without one. Taps post (notifyWindow, notifyMessage, 0x201,
    // this window's IVideoWindow).
    VideoWindow(HWND container, HWND notifyWindow, UINT notifyMessage, const RECT* rect);
    ~VideoWindow() override;

    HRESULT __stdcall QueryInterface(REFIID iid, void** out) override;
    ULONG __stdcall AddRef() override;
    ULONG __stdcall Release() override;

    HRESULT __stdcall GetClientRect(RECT* out) override;
    HRESULT __stdcall SetRect(const RECT* rect) override;
    HRESULT __stdcall Show(BOOL show) override;
    HRESULT __stdcall BringToTop() override;
    HRESULT __stdcall SetText(const wchar_t* text) override;
    HWND __stdcall GetHwnd() override { return m_hWindow; }

  protected:
    IUnknown* OwnInterface(REFIID iid) override;

  private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    // Keeps a copy of bitmap (null clears) when a picture or a bitmap exists.
    void SetPicture(HBITMAP bitmap);

    HWND m_hWindow;
    HWND m_hNotifyWindow;
    WNDPROC m_pPreviousProc;
    UINT m_uNotifyMessage;
    BOOL m_bShown;
    HBITMAP m_hPicture;
    // Where SetRect last put the window.
    RECT m_rcPlaced;
    BOOL m_bPlaced;
};

// A device-dependent copy of bitmap, or null.
HBITMAP CopyBitmap(HBITMAP bitmap);

} // namespace avplay
