// A plain top-level window with a given title. Started with a title it
// waits for the smoke test's registered message and WM_COPYDATA record,
// checks the record byte for byte and exits with the result; started
// without one it just shows the unit's screen until closed.
#include "smoke_protocol.h"

#include <cwchar>

namespace {

UINT g_pingMessage = 0;
bool g_checking = false;
bool g_gotPing = false;
bool g_gotRecord = false;
int g_result = smoke::kExitOk;
constexpr UINT_PTR kTimeoutTimer = 1;

bool RecordMatches(const COPYDATASTRUCT* cds) {
    if (cds->dwData != smoke::kRecordCode || cds->cbData != smoke::kRecordSize || !cds->lpData)
        return false;
    const auto* bytes = static_cast<const uint8_t*>(cds->lpData);
    for (DWORD i = 0; i < cds->cbData; ++i) {
        if (bytes[i] != smoke::RecordByte(i))
            return false;
    }
    return true;
}

void FinishIfDone(HWND hwnd) {
    if (g_checking && g_gotPing && g_gotRecord)
        DestroyWindow(hwnd);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == g_pingMessage && g_pingMessage != 0) {
        if (wParam == smoke::kPingWParam && lParam == smoke::kPingLParam)
            g_gotPing = true;
        FinishIfDone(hwnd);
        return 0;
    }
    switch (msg) {
    case WM_COPYDATA:
        g_gotRecord = true;
        if (!RecordMatches(reinterpret_cast<const COPYDATASTRUCT*>(lParam)))
            g_result = smoke::kExitBadRecord;
        FinishIfDone(hwnd);
        return TRUE;
    case WM_TIMER:
        if (wParam == kTimeoutTimer) {
            g_result = smoke::kExitTimedOut;
            DestroyWindow(hwnd);
        }
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT rc;
        GetClientRect(hwnd, &rc);
        HBRUSH brush = CreateSolidBrush(RGB(24, 36, 52));
        FillRect(dc, &rc, brush);
        DeleteObject(brush);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(230, 236, 244));
        DrawTextW(dc, L"HEAD UNIT", -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(g_result);
        return 0;
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    const wchar_t* title = L"HEADUNIT_SMOKE";
    g_checking = commandLine && *commandLine;
    if (g_checking)
        title = commandLine;

    g_pingMessage = RegisterWindowMessageW(smoke::kMessageName);

    WNDCLASSW wc = {};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = L"HeadUnitSmokeWindow";
    if (!RegisterClassW(&wc))
        return smoke::kExitNoWindow;

    HWND hwnd = CreateWindowExW(0, wc.lpszClassName, title, WS_POPUP | WS_VISIBLE, 0, 0, 800, 480,
                                nullptr, nullptr, instance, nullptr);
    if (!hwnd)
        return smoke::kExitNoWindow;
    if (g_checking)
        SetTimer(hwnd, kTimeoutTimer, 20000, nullptr);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
