#include "video_window_host.h"

#include <new>

namespace avplay {

namespace {

constexpr DWORD kContainerStyle = WS_POPUP | WS_CLIPSIBLINGS | SS_NOTIFY;
// See-through for taps, never activated, and layered for its clear colour.
constexpr DWORD kPlaneStyle = WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE;
// The plane's clear colour: what lies behind shows where it has this
// colour. No 16-bit video frame has it.
constexpr COLORREF kClearColour = RGB(1, 0, 1);
constexpr int kHiddenSize = 64;

} // namespace

VideoWindowHost::VideoWindowHost()
    : m_hContainer(nullptr), m_hNotifyWindow(nullptr), m_uNotifyMessage(0), m_bShown(FALSE),
      m_rcVideo() {}

VideoWindowHost::~VideoWindowHost() {
    Destroy();
}

HRESULT __stdcall VideoWindowHost::QueryInterface(REFIID iid, void** out) {
    return CRefCounted::QueryInterface(iid, out);
}
ULONG __stdcall VideoWindowHost::AddRef() {
    return CRefCounted::AddRef();
}
ULONG __stdcall VideoWindowHost::Release() {
    return CRefCounted::Release();
}

IUnknown* VideoWindowHost::OwnInterface(REFIID iid) {
    return IsEqualIID(iid, IID_IVideoWindowHost) ? static_cast<IVideoWindowHost*>(this) : nullptr;
}

HRESULT __stdcall VideoWindowHost::Init(HWND parent, UINT notifyMessage, int reserved,
                                        const RECT* rect) {
    Destroy();
    m_hNotifyWindow = parent;
    m_uNotifyMessage = notifyMessage;
    const RECT hidden = {0, 0, kHiddenSize, kHiddenSize};
    const RECT& at = rect != nullptr ? *rect : hidden;
    m_hContainer = CreateWindowExW(kPlaneStyle, L"Static", L"", kContainerStyle, at.left, at.top,
                                   at.right - at.left, at.bottom - at.top, parent, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    if (m_hContainer == nullptr)
        return S_OK;
    SetWindowLongPtrW(
        m_hContainer, GWLP_USERDATA,
        SetWindowLongPtrW(m_hContainer, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ContainerProc)));
    SetLayeredWindowAttributes(m_hContainer, kClearColour, 0, LWA_COLORKEY);
    SetWindowPos(m_hContainer, HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    if (rect != nullptr) {
        ShowWindow(m_hContainer, SW_SHOWNOACTIVATE);
        m_bShown = TRUE;
    }
    return S_OK;
}

LRESULT CALLBACK VideoWindowHost::ContainerProc(HWND hwnd, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
    const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_ERASEBKGND)
        return 1;
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        if (HDC dc = BeginPaint(hwnd, &paint)) {
            HBRUSH clear = CreateSolidBrush(kClearColour);
            if (clear != nullptr) {
                FillRect(dc, &paint.rcPaint, clear);
                DeleteObject(clear);
            }
            EndPaint(hwnd, &paint);
        }
        return 0;
    }
    return previous != nullptr ? CallWindowProcW(previous, hwnd, message, wParam, lParam)
                               : DefWindowProcW(hwnd, message, wParam, lParam);
}

HRESULT __stdcall VideoWindowHost::Destroy() {
    if (m_hContainer != nullptr) {
        DestroyWindow(m_hContainer);
        m_hContainer = nullptr;
    }
    m_hNotifyWindow = nullptr;
    m_bShown = FALSE;
    return S_OK;
}

HRESULT __stdcall VideoWindowHost::CreateVideoWindow(IVideoWindow** out, int reserved,
                                                     const RECT* rect) {
    if (m_hContainer == nullptr)
        return E_FAIL;
    if (out == nullptr)
        return E_POINTER;
    auto* window =
        new (std::nothrow) VideoWindow(m_hContainer, m_hNotifyWindow, m_uNotifyMessage, rect);
    if (window == nullptr)
        return E_FAIL;
    *out = window;
    return S_OK;
}

HRESULT __stdcall VideoWindowHost::GetRect(RECT* out) {
    if (m_hContainer == nullptr)
        return E_FAIL;
    if (out == nullptr)
        return E_POINTER;
    *out = m_rcVideo;
    return S_OK;
}

HRESULT __stdcall VideoWindowHost::SetRect(const RECT* rect) {
    if (m_hContainer == nullptr)
        return E_FAIL;
    if (rect == nullptr)
        return E_POINTER;
    m_rcVideo = *rect;
    return S_OK;
}

HRESULT __stdcall VideoWindowHost::Show(BOOL show) {
    if (m_hContainer == nullptr)
        return E_FAIL;
    if ((show != FALSE) != (m_bShown != FALSE)) {
        ShowWindow(m_hContainer, show ? SW_SHOWNOACTIVATE : SW_HIDE);
        m_bShown = show != FALSE;
    }
    return S_OK;
}

} // namespace avplay
