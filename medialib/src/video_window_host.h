// The video window host: one container window that the session video
// windows live in, and the rectangle the videos share.
//
// The container is the unit's video plane. Without a video overlay it lies
// behind every program's window (it is made before them and never raised),
// lets every tap through, and is clear wherever no video window covers it;
// the programs show it where they paint the video key colour
// (ce/video_key.h).
#pragma once

#include "avplay/ref_counted.h"
#include "video_window.h"

// {6C889F37-336B-4FDA-854E-203D2236311E}
inline constexpr GUID IID_IVideoWindowHost = {
    0x6C889F37, 0x336B, 0x4FDA, {0x85, 0x4E, 0x20, 0x3D, 0x22, 0x36, 0x31, 0x1E}};

struct IVideoWindowHost : public IUnknown {
    // Creates the container: visible at rect, or hidden at (0, 0) 64 x 64
    // without one. The rectangle is not stored as the video rectangle.
    virtual HRESULT __stdcall Init(HWND parent, UINT notifyMessage, int reserved,
                                   const RECT* rect) = 0;
    virtual HRESULT __stdcall Destroy() = 0;
    virtual HRESULT __stdcall CreateVideoWindow(IVideoWindow** out, int reserved,
                                                const RECT* rect) = 0;
    virtual HRESULT __stdcall GetRect(RECT* out) = 0;
    // Stores the video rectangle; moves no window.
    virtual HRESULT __stdcall SetRect(const RECT* rect) = 0;
    virtual HRESULT __stdcall Show(BOOL show) = 0;
};

namespace avplay {

class VideoWindowHost : public CRefCounted, public IVideoWindowHost {
  public:
    VideoWindowHost();
    ~VideoWindowHost() override;

    HRESULT __stdcall QueryInterface(REFIID iid, void** out) override;
    ULONG __stdcall AddRef() override;
    ULONG __stdcall Release() override;

    HRESULT __stdcall Init(HWND parent, UINT notifyMessage, int reserved,
                           const RECT* rect) override;
    HRESULT __stdcall Destroy() override;
    HRESULT __stdcall CreateVideoWindow(IVideoWindow** out, int reserved,
                                        const RECT* rect) override;
    HRESULT __stdcall GetRect(RECT* out) override;
    HRESULT __stdcall SetRect(const RECT* rect) override;
    HRESULT __stdcall Show(BOOL show) override;

  protected:
    IUnknown* OwnInterface(REFIID iid) override;

  private:
    static LRESULT CALLBACK ContainerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hContainer;
    HWND m_hNotifyWindow;
    UINT m_uNotifyMessage;
    BOOL m_bShown;
    RECT m_rcVideo;
};

} // namespace avplay
