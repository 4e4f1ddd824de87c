#include "plane_window.h"

namespace test_support {

namespace {

const wchar_t kClassName[] = L"TestPlaneWindow";

} // namespace

PlaneWindow::PlaneWindow(COLORREF colour) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = &PlaneWindow::Proc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass); // fails harmlessly once registered
    m_hwnd = CreateWindowExW(WS_EX_NOACTIVATE, kClassName, L"", WS_POPUP, 0, 0,
                             GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr,
                             nullptr, windowClass.hInstance, nullptr);
    if (m_hwnd == nullptr)
        return;
    SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(colour));
    ShowWindow(m_hwnd, SW_SHOWNOACTIVATE);
    UpdateWindow(m_hwnd);
}

PlaneWindow::~PlaneWindow() {
    if (m_hwnd != nullptr)
        DestroyWindow(m_hwnd);
}

LRESULT CALLBACK PlaneWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND)
        return 1;
    if (message != WM_PAINT)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    PAINTSTRUCT paint;
    if (HDC dc = BeginPaint(hwnd, &paint)) {
        HBRUSH brush =
            CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
        if (brush != nullptr) {
            FillRect(dc, &paint.rcPaint, brush);
            DeleteObject(brush);
        }
        EndPaint(hwnd, &paint);
    }
    return 0;
}

} // namespace test_support
