// Stand-in for the navigation program from elsewhere ("QARVI"), on the SD
// card. It shows a map with a route and two keys: "Menu" makes the
// navigation's main-menu call (BM_MAIN_MENU_CALL, which opens the quick bar
// and whose home key leads back to the main menu; a second call closes the
// quick bar), "Exit" ends the navigation, after which the unit shows the
// screen it came from. It takes the controller's commands as WM_COPYDATA
// (wParam 0, dwData the command), closes on NAV_CLOSE or WM_CLOSE, and
// broadcasts on "KVL_MSG_BROADCAST" that it is in front once its window is
// first shown (BM_NAV_SHOWN) and that it is gone when its window is
// destroyed (BM_NOTIFY_DESTROY). The broadcasts are posted, so a busy
// window cannot hold the navigation up.
#include "standin_layouts.h"
#include "standin_screen.h"
#include "standin_window.h"

#include "common/fixed_messages.h"
#include "common/window_titles.h"

#include <windowsx.h>

namespace {

using namespace standin;

// Sent to itself so the first broadcast follows the show that caused it.
constexpr UINT kBroadcastShown = WM_APP + 1;

enum KeyId { kMenuKey, kExitKey };

const std::vector<Key> kKeys = {
    {kMenuKey, standin::layout::navigation::kMenuKey, L"Menu"},
    {kExitKey, standin::layout::navigation::kExitKey, L"Exit"},
};

bool g_shownOnce = false;
Touch g_touch;

void Broadcast(WPARAM code) {
    LogLine("broadcast %lu", static_cast<unsigned long>(code));
    PostMessageW(HWND_BROADCAST, RegisteredMessages().kvlBroadcast, code, 0);
}

void DrawLine(HDC dc, const std::vector<POINT>& points, int width, COLORREF colour) {
    HPEN pen = CreatePen(PS_SOLID, width, colour);
    if (pen == nullptr)
        return;
    HGDIOBJ old = SelectObject(dc, pen);
    Polyline(dc, points.data(), static_cast<int>(points.size()));
    SelectObject(dc, old);
    DeleteObject(pen);
}

void DrawDot(HDC dc, POINT at, int radius, COLORREF fill, COLORREF edge) {
    WithBrushAndPen(dc, fill, edge, 3, [&] {
        Ellipse(dc, at.x - radius, at.y - radius, at.x + radius, at.y + radius);
    });
}

// The car's position: an arrow pointing along the route.
void DrawPosition(HDC dc, POINT tip) {
    const POINT arrow[] = {
        tip, {tip.x + 16, tip.y + 38}, {tip.x, tip.y + 28}, {tip.x - 16, tip.y + 38}};
    WithBrushAndPen(dc, colour::kText, colour::kAccent, 2, [&] { Polygon(dc, arrow, 4); });
}

void DrawMap(HDC dc, const RECT& area) {
    FillArea(dc, area, RGB(0x1C, 0x26, 0x30));
    FillArea(dc, {520, 70, 760, 220}, RGB(0x22, 0x3D, 0x2E)); // a park
    DrawLine(dc, {{0, 300}, {150, 262}, {320, 292}, {480, 250}, {640, 302}, {800, 270}}, 28,
             RGB(0x1D, 0x44, 0x60)); // a river
    const COLORREF street = RGB(0x33, 0x42, 0x50);
    for (int x : {100, 260, 500, 660})
        DrawLine(dc, {{x, 0}, {x + 10, 480}}, 6, street);
    for (int y : {110, 360, 440})
        DrawLine(dc, {{0, y}, {800, y - 12}}, 6, street);
    const COLORREF mainRoad = RGB(0x5A, 0x6B, 0x7B);
    DrawLine(dc, {{0, 186}, {800, 160}}, 14, mainRoad);
    DrawLine(dc, {{340, 0}, {372, 480}}, 14, mainRoad);
    // The route from the car to the destination.
    DrawLine(dc, {{362, 372}, {356, 176}, {700, 166}}, 8, colour::kAccent);
    DrawDot(dc, {700, 166}, 11, colour::kSelectedEdge, colour::kText);
    DrawPosition(dc, {362, 346});
}

void DrawScreen(HDC dc, const RECT& area) {
    DrawMap(dc, area);
    HFONT small = UnitFont(17);
    HFONT keys = UnitFont(22);
    const RECT panel = {560, 14, 786, 62};
    FillArea(dc, panel, colour::kBand);
    DrawTextIn(dc, L"To destination 2.4 km", panel, colour::kTextSoft, small,
               DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    for (const Key& key : kKeys)
        DrawKey(dc, key, g_touch.Pressed() == key.id, false, keys);
    DeleteObject(small);
    DeleteObject(keys);
}

void Fire(HWND hwnd, int key) {
    switch (key) {
    case kMenuKey:
        Broadcast(ipc::nav_broadcast::BM_MAIN_MENU_CALL);
        break;
    case kExitKey:
        LogLine("exit key");
        PostMessageW(hwnd, WM_CLOSE, 0, 0);
        break;
    default:
        break;
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    Behaviour behaviour;
    behaviour.title = ipc::title::NAVIGATION;
    behaviour.onCreate = [](HWND hwnd) {
        if (IsWindowVisible(hwnd)) {
            g_shownOnce = true;
            PostMessageW(hwnd, kBroadcastShown, 0, 0);
        }
    };
    behaviour.onPaint = DrawScreen;
    behaviour.onMessage = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                             LRESULT& result) {
        switch (message) {
        case WM_SHOWWINDOW:
            if (wParam && !g_shownOnce) {
                g_shownOnce = true;
                PostMessageW(hwnd, kBroadcastShown, 0, 0);
            }
            return false;
        case kBroadcastShown:
            Broadcast(ipc::nav_broadcast::BM_NAV_SHOWN);
            return true;
        case WM_LBUTTONDOWN:
            if (g_touch.Down(kKeys, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
                InvalidateRect(hwnd, nullptr, FALSE);
            return true;
        case WM_LBUTTONUP: {
            const bool wasPressed = g_touch.Pressed() >= 0;
            Fire(hwnd, g_touch.Up(kKeys, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
            if (wasPressed)
                InvalidateRect(hwnd, nullptr, FALSE);
            return true;
        }
        case WM_COPYDATA: {
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            if (data && data->dwData == ipc::navigation_command::NAV_CLOSE)
                PostMessageW(hwnd, WM_CLOSE, 0, 0);
            result = TRUE;
            return true;
        }
        default:
            return false;
        }
    };
    behaviour.onDestroy = [](HWND) { Broadcast(ipc::nav_broadcast::BM_NOTIFY_DESTROY); };
    return Run(instance, commandLine, behaviour);
}
