#include "video_window_host.h"

#include <new>

namespace avplay {

namespace {

constexpr DWORD kVisibleContainerStyle = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | SS_NOTIFY;
constexpr DWORD kHiddenContainerStyle = WS_POPUP | WS_CLIPSIBLINGS | SS_NOTIFY;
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
    m_hContainer = CreateWindowExW(0, L"Static", L"",
                                   rect != nullptr ? kVisibleContainerStyle : kHiddenContainerStyle,
                                   at.left, at.top, at.right - at.left, at.bottom - at.top, parent,
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
    m_bShown = m_hContainer != nullptr && rect != nullptr;
    return S_OK;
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
        ShowWindow(m_hContainer, show ? SW_SHOW : SW_HIDE);
        m_bShown = show != FALSE;
    }
    return S_OK;
}

} // namespace avplay
