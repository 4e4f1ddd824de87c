#include "services/win32/win32_windows.h"

#include "ce/debug.h"

namespace controller {
namespace {

// A window of another program is placed by a request its own thread
// carries out, so a program that stopped answering cannot hold the
// controller: SWP_ASYNCWINDOWPOS and ShowWindowAsync return at once.
constexpr UINT kKeepPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_ASYNCWINDOWPOS;
constexpr DWORD kBringToFrontPauseMs = 300;

} // namespace

bool Win32Windows::IsCached(PeerWindow window) {
    return m_cache.window(window) != nullptr;
}

bool Win32Windows::Lookup(PeerWindow window) {
    return m_cache.findWindow(window) != nullptr;
}

void Win32Windows::LookupAll() {
    m_cache.findWindows();
}

void Win32Windows::Forget(PeerWindow window) {
    m_cache.forgetWindow(window);
}

bool Win32Windows::WindowExists(const wchar_t* title) {
    return FindWindowW(nullptr, title) != nullptr;
}

bool Win32Windows::WindowShown(const wchar_t* title) {
    const HWND hwnd = FindWindowW(nullptr, title);
    return hwnd != nullptr && IsWindowVisible(hwnd);
}

void Win32Windows::Place(PeerWindow window, HWND after, UINT flags) {
    HWND hwnd = m_cache.window(window);
    if (hwnd && !SetWindowPos(hwnd, after, 0, 0, 0, 0, kKeepPlace | flags))
        NKDbgPrintfW(L"\nSetWindowPos %hs failed: %lu\n", ipc::PeerShortName(window),
                     GetLastError());
}

void Win32Windows::Show(PeerWindow window) {
    if (HWND hwnd = m_cache.window(window))
        ShowWindowAsync(hwnd, SW_SHOW);
}

void Win32Windows::Hide(PeerWindow window) {
    HWND hwnd = m_cache.window(window);
    if (!hwnd)
        return;
    ShowWindowAsync(hwnd, SW_HIDE);
    Place(window, HWND_BOTTOM, SWP_HIDEWINDOW);
}

void Win32Windows::Minimize(PeerWindow window) {
    if (HWND hwnd = m_cache.window(window))
        ShowWindowAsync(hwnd, SW_MINIMIZE);
}

void Win32Windows::BringToFront(PeerWindow window) {
    if (!m_cache.window(window))
        return;
    Place(window, HWND_TOP, SWP_SHOWWINDOW);
    ::Sleep(kBringToFrontPauseMs);
    SetFocus(window);
}

void Win32Windows::BringToFrontUnshown(PeerWindow window) {
    if (!m_cache.window(window))
        return;
    Place(window, HWND_TOP, 0);
    ::Sleep(kBringToFrontPauseMs);
    SetFocus(window);
}

void Win32Windows::MakeTopmost(PeerWindow window) {
    if (!m_cache.window(window))
        return;
    Place(window, HWND_TOPMOST, SWP_SHOWWINDOW);
    ::Sleep(kBringToFrontPauseMs);
}

void Win32Windows::SetForeground(PeerWindow window) {
    if (HWND hwnd = m_cache.window(window))
        SetForegroundWindow(hwnd);
}

void Win32Windows::SetFocus(PeerWindow window) {
    // Win32 gives the focus only to a window of the calling thread (CE to
    // any), so for the other programs' windows this does nothing.
    if (HWND hwnd = m_cache.window(window))
        ::SetFocus(hwnd);
}

void Win32Windows::RaiseKeepOwner(PeerWindow window) {
    Place(window, HWND_TOP, SWP_SHOWWINDOW | SWP_NOOWNERZORDER);
}

void Win32Windows::LowerKeepOwner(PeerWindow window) {
    Place(window, HWND_BOTTOM, SWP_HIDEWINDOW | SWP_NOOWNERZORDER);
}

void Win32Windows::PlaceBehind(PeerWindow window, PeerWindow above) {
    Place(window, m_cache.window(above), SWP_SHOWWINDOW);
}

bool Win32Windows::IsForeground(PeerWindow window) {
    HWND hwnd = m_cache.window(window);
    return hwnd != nullptr && GetForegroundWindow() == hwnd;
}

void Win32Windows::FillColourKey() {
    HDC screen = GetDC(nullptr);
    if (!screen)
        return;
    const RECT left = {0, 0, 400, 480};
    if (HBRUSH key = CreateSolidBrush(RGB(248, 0, 248))) {
        FillRect(screen, &left, key);
        DeleteObject(key);
    }
    ReleaseDC(nullptr, screen);
}

} // namespace controller
