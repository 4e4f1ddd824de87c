#include "video_window.h"

namespace avplay {

namespace {

constexpr DWORD kVisibleChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_NOTIFY;
constexpr DWORD kHiddenChildStyle = WS_CHILD | WS_CLIPSIBLINGS | SS_NOTIFY;
constexpr int kHiddenSize = 64;
constexpr int kMaxTextUnits = 2080;
constexpr COLORREF kPlainFace = RGB(192, 192, 192);

} // namespace

HBITMAP CopyBitmap(HBITMAP bitmap) {
    if (bitmap == nullptr)
        return nullptr;
    BITMAP info;
    if (GetObjectW(bitmap, sizeof(info), &info) == 0)
        return nullptr;
    HBITMAP copy =
        CreateBitmap(info.bmWidth, info.bmHeight, info.bmPlanes, info.bmBitsPixel, nullptr);
    if (copy == nullptr)
        return nullptr;
    HDC source = CreateCompatibleDC(nullptr);
    HDC target = CreateCompatibleDC(nullptr);
    if (source != nullptr && target != nullptr) {
        HGDIOBJ oldSource = SelectObject(source, bitmap);
        HGDIOBJ oldTarget = SelectObject(target, copy);
        BitBlt(target, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
        SelectObject(source, oldSource);
        SelectObject(target, oldTarget);
    }
    if (source != nullptr)
        DeleteDC(source);
    if (target != nullptr)
        DeleteDC(target);
    return copy;
}

VideoWindow::VideoWindow(HWND container, HWND notifyWindow, UINT notifyMessage, const RECT* rect)
    : m_hWindow(nullptr), m_hNotifyWindow(notifyWindow), m_pPreviousProc(nullptr),
      m_uNotifyMessage(notifyMessage), m_bShown(rect != nullptr), m_hPicture(nullptr),
      m_rcPlaced(rect != nullptr ? *rect : RECT{}), m_bPlaced(rect != nullptr) {
    const RECT hidden = {0, 0, kHiddenSize, kHiddenSize};
    const RECT& at = rect != nullptr ? *rect : hidden;
    m_hWindow =
        CreateWindowExW(0, L"Static", L"", rect != nullptr ? kVisibleChildStyle : kHiddenChildStyle,
                        at.left, at.top, at.right - at.left, at.bottom - at.top, container, nullptr,
                        GetModuleHandleW(nullptr), nullptr);
    if (m_hWindow == nullptr) {
        m_bShown = FALSE;
        return;
    }
    SetWindowLongPtrW(m_hWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_pPreviousProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(m_hWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProc)));
}

VideoWindow::~VideoWindow() {
    if (m_hWindow != nullptr) {
        SetWindowLongPtrW(m_hWindow, GWLP_USERDATA, 0);
        DestroyWindow(m_hWindow);
    }
    if (m_hPicture != nullptr)
        DeleteObject(m_hPicture);
}

HRESULT __stdcall VideoWindow::QueryInterface(REFIID iid, void** out) {
    return CRefCounted::QueryInterface(iid, out);
}
ULONG __stdcall VideoWindow::AddRef() {
    return CRefCounted::AddRef();
}
ULONG __stdcall VideoWindow::Release() {
    return CRefCounted::Release();
}

IUnknown* VideoWindow::OwnInterface(REFIID iid) {
    return IsEqualIID(iid, IID_IVideoWindow) ? static_cast<IVideoWindow*>(this) : nullptr;
}

HRESULT __stdcall VideoWindow::GetClientRect(RECT* out) {
    if (out == nullptr)
        return E_POINTER;
    if (m_hWindow == nullptr || !::GetClientRect(m_hWindow, out))
        return E_FAIL;
    return S_OK;
}

HRESULT __stdcall VideoWindow::SetRect(const RECT* rect) {
    if (rect == nullptr)
        return E_POINTER;
    if (m_hWindow == nullptr)
        return E_FAIL;
    // A window already in place is not moved again (each move is a round
    // trip to the window server). What it shows is stretched over its whole
    // area, so none of it is kept through a move: the window is painted
    // whole at its new size.
    if (!m_bPlaced || !EqualRect(&m_rcPlaced, rect)) {
        SetWindowPos(m_hWindow, nullptr, rect->left, rect->top, rect->right - rect->left,
                     rect->bottom - rect->top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
        m_rcPlaced = *rect;
        m_bPlaced = TRUE;
    }
    if (!m_bShown)
        Show(TRUE);
    return S_OK;
}

HRESULT __stdcall VideoWindow::Show(BOOL show) {
    if (m_hWindow == nullptr)
        return E_FAIL;
    if ((show != FALSE) != (m_bShown != FALSE)) {
        ShowWindow(m_hWindow, show ? SW_SHOW : SW_HIDE);
        m_bShown = show != FALSE;
    }
    return S_OK;
}

HRESULT __stdcall VideoWindow::BringToTop() {
    if (m_hWindow == nullptr)
        return E_FAIL;
    return BringWindowToTop(m_hWindow) ? S_OK : E_FAIL;
}

HRESULT __stdcall VideoWindow::SetText(const wchar_t* text) {
    if (m_hWindow == nullptr)
        return E_FAIL;
    return SetWindowTextW(m_hWindow, text != nullptr ? text : L"") ? S_OK : E_FAIL;
}

void VideoWindow::SetPicture(HBITMAP bitmap) {
    if (m_hPicture == nullptr && bitmap == nullptr)
        return;
    if (m_hPicture != nullptr)
        DeleteObject(m_hPicture);
    m_hPicture = CopyBitmap(bitmap);
    InvalidateRect(m_hWindow, nullptr, FALSE);
}

void VideoWindow::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWindow, &paint);
    if (dc == nullptr)
        return;
    RECT client;
    ::GetClientRect(m_hWindow, &client);
    bool drawn = false;
    if (m_hPicture != nullptr) {
        BITMAP info;
        HDC memory = CreateCompatibleDC(dc);
        if (memory != nullptr && GetObjectW(m_hPicture, sizeof(info), &info) != 0) {
            HGDIOBJ old = SelectObject(memory, m_hPicture);
            drawn = StretchBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, info.bmWidth,
                               info.bmHeight, SRCCOPY) != FALSE;
            SelectObject(memory, old);
        }
        if (memory != nullptr)
            DeleteDC(memory);
    }
    if (!drawn) {
        HBRUSH face = CreateSolidBrush(kPlainFace);
        if (face != nullptr) {
            FillRect(dc, &client, face);
            DeleteObject(face);
        }
        wchar_t text[kMaxTextUnits + 1];
        const int length = GetWindowTextW(m_hWindow, text, kMaxTextUnits + 1);
        if (length > 0) {
            SetBkMode(dc, TRANSPARENT);
            DrawTextW(dc, text, length, &client, DT_WORDBREAK | DT_NOPREFIX);
        }
    }
    EndPaint(m_hWindow, &paint);
}

LRESULT CALLBACK VideoWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<VideoWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self == nullptr)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_PAINT:
        self->Paint();
        return 0;
    case STM_SETIMAGE:
        self->SetPicture(reinterpret_cast<HBITMAP>(lParam));
        return 0;
    case STM_GETIMAGE:
        return reinterpret_cast<LRESULT>(self->m_hPicture);
    case WM_LBUTTONDOWN:
        PostMessageW(self->m_hNotifyWindow, self->m_uNotifyMessage, WM_LBUTTONDOWN,
                     reinterpret_cast<LPARAM>(static_cast<IVideoWindow*>(self)));
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

} // namespace avplay
