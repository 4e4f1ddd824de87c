// Stand-in for the settings program from elsewhere ("SETTING_WINDOW"). The
// controller starts it at boot and brings it up when the user asks for the
// settings; it starts hidden and tells the controller it is up
// (SET_GUI_INIT with its window). Its screen shows a few of the settings a
// person expects, as the settings record the controller sends (196) and
// the controller's answers give them: the system volume, the brightness,
// the warning screen before DMB and video, and the start screen. A key
// sends the settings program's code with the new value (136, 133, 95, 93)
// and the screen shows the value once the controller answers (80, 103, 96,
// 94); the line at the bottom tells what was sent and what came back.
// "Back" asks for the main menu with the settings program's own code
// (SETTING_TO_MAINSCREEN). It logs what it sends, every answer and what it
// shows, and closes on WM_CLOSE.
//
// Beside its screen it sends any of the settings program's codes with any
// argument when asked to (setting_requests.h): SettingTool.exe, or a test,
// drives every setting that way.
#include "setting_requests.h"
#include "standin_layouts.h"
#include "standin_screen.h"
#include "standin_window.h"

#include "common/message_codes.h"
#include "common/settings_record.h"
#include "common/window_titles.h"

#include <windowsx.h>

#include <cstring>
#include <string>

namespace {

using namespace standin;
namespace g2c = ipc::gui_to_controller;
namespace c2g = ipc::controller_to_gui;

enum KeyId {
    kBack,
    kVolumeDown,
    kVolumeUp,
    kBrightDown,
    kBrightUp,
    kWarnOff,
    kWarnOn,
    kStartMain,
    kStartNavigation,
    kStartDmb,
    kStartMusic,
};

namespace area = standin::layout::settings;
constexpr int kLevelMax = 10;

const std::vector<Key> kKeys = {
    {kBack, area::kBackKey, L"Back"},
    {kVolumeDown, area::kVolumeDownKey, L"\x2013"},
    {kVolumeUp, area::kVolumeUpKey, L"+"},
    {kBrightDown, area::kBrightDownKey, L"\x2013"},
    {kBrightUp, area::kBrightUpKey, L"+"},
    {kWarnOff, area::kWarnOffKey, L"Off"},
    {kWarnOn, area::kWarnOnKey, L"On"},
    {kStartMain, area::kStartKeys[0], L"Main menu"},
    {kStartNavigation, area::kStartKeys[1], L"Navigation"},
    {kStartDmb, area::kStartKeys[2], L"DMB"},
    {kStartMusic, area::kStartKeys[3], L"Music"},
};

const wchar_t* const kRowNames[] = {L"System volume", L"Brightness",
                                    L"Warning screen before DMB and video", L"Start screen"};

// What the screen shows, as the controller last told it; -1 while unknown.
struct Shown {
    int volume = -1;
    int brightness = -1;
    int warnScreen = -1;
    int startScreen = -1;
};

Shown g_shown;
Touch g_touch;
std::wstring g_status = L"Waiting for the settings from the controller";

void LogShown() {
    LogLine("shown volume %d brightness %d warning %d start %d", g_shown.volume, g_shown.brightness,
            g_shown.warnScreen, g_shown.startScreen);
}

void Send(ipc::Code code, const wchar_t* name, int value) {
    LogLine("send %lu %d", static_cast<unsigned long>(code), value);
    PostToController(code, value);
    g_status = std::wstring(L"Sent ") + name + L" " + std::to_wstring(value) +
               L": waiting for the controller's answer";
}

// A level one step from the shown one; false while the level is unknown.
bool Step(int shown, int by, int& level) {
    if (shown < 0) {
        g_status = L"The settings have not come from the controller yet";
        return false;
    }
    level = shown + by < 0 ? 0 : shown + by > kLevelMax ? kLevelMax : shown + by;
    return true;
}

void Fire(int key) {
    int level = 0;
    switch (key) {
    case kBack:
        LogLine("send %lu 0", static_cast<unsigned long>(g2c::SETTING_TO_MAINSCREEN));
        PostToController(g2c::SETTING_TO_MAINSCREEN, 0);
        break;
    case kVolumeDown:
    case kVolumeUp:
        if (Step(g_shown.volume, key == kVolumeUp ? 1 : -1, level))
            Send(g2c::SET_GUI_SYSTEMVOLUME_LEVEL, L"SET_GUI_SYSTEMVOLUME_LEVEL", level);
        break;
    case kBrightDown:
    case kBrightUp:
        if (Step(g_shown.brightness, key == kBrightUp ? 1 : -1, level))
            Send(g2c::SET_GUI_BRIGHT_SYS_LEVEL, L"SET_GUI_BRIGHT_SYS_LEVEL", level);
        break;
    case kWarnOff:
    case kWarnOn:
        Send(g2c::GUI_WARNSCREEN, L"GUI_WARNSCREEN", key == kWarnOn ? 1 : 0);
        break;
    case kStartMain:
    case kStartNavigation:
    case kStartDmb:
    case kStartMusic:
        Send(g2c::GUI_STARTMENU, L"GUI_STARTMENU", key - kStartMain);
        break;
    default:
        break;
    }
}

// The controller's answers the screen shows, and the value each gives.
struct AnswerRow {
    ipc::Code code;
    const wchar_t* name;
    int Shown::*field;
};

const AnswerRow kAnswers[] = {
    {c2g::CONTROLLER_2_SETTING_VOLUME, L"CONTROLLER_2_SETTING_VOLUME", &Shown::volume},
    {c2g::CONTROLLER_2_SETTING_BRIGHT_SYS, L"CONTROLLER_2_SETTING_BRIGHT_SYS", &Shown::brightness},
    {c2g::CONTROLLER_2_SETTING_WARNSCREEN, L"CONTROLLER_2_SETTING_WARNSCREEN", &Shown::warnScreen},
    {c2g::CONTROLLER_2_SETTING_STARTMENU, L"CONTROLLER_2_SETTING_STARTMENU", &Shown::startScreen},
};

// An answer of the controller, recorded whatever its code; the screen
// shows the value of the codes it knows.
void Answer(WPARAM code, LPARAM value) {
    LogLine("answer %lu %ld", static_cast<unsigned long>(code), static_cast<long>(value));
    g_status = L"The controller answered " + std::to_wstring(static_cast<unsigned long>(code)) +
               L" " + std::to_wstring(static_cast<long>(value));
    for (const AnswerRow& row : kAnswers) {
        if (row.code != code)
            continue;
        g_shown.*row.field = static_cast<int>(value);
        g_status = std::wstring(L"The controller answered ") + row.name + L" " +
                   std::to_wstring(static_cast<long>(value));
        LogShown();
        return;
    }
}

// The registered message by which a test or SettingTool asks for a code.
UINT g_sendRequest = 0;

void SendRequested(WPARAM code, LPARAM argument) {
    if (!IsSettingProgramCode(static_cast<uint32_t>(code))) {
        LogLine("refused %lu %ld", static_cast<unsigned long>(code), static_cast<long>(argument));
        return;
    }
    LogLine("send %lu %ld", static_cast<unsigned long>(code), static_cast<long>(argument));
    PostToController(code, argument);
    g_status = L"Sent " + std::to_wstring(static_cast<unsigned long>(code)) + L" " +
               std::to_wstring(static_cast<long>(argument)) +
               L": waiting for the controller's answer";
}

void TakeRecord(const ipc::SettingsRecord& record) {
    g_shown.volume = record.nSystemVolume;
    g_shown.brightness = record.nBrightSys;
    g_shown.warnScreen = record.bWarnScreen;
    g_shown.startScreen = record.nStartMenu;
    g_status = L"The settings as the controller sent them";
    LogShown();
}

bool Selected(int key) {
    switch (key) {
    case kWarnOff:
    case kWarnOn:
        return g_shown.warnScreen == (key == kWarnOn ? 1 : 0);
    case kStartMain:
    case kStartNavigation:
    case kStartDmb:
    case kStartMusic:
        return g_shown.startScreen == key - kStartMain;
    default:
        return false;
    }
}

std::wstring Level(int value) {
    return value < 0 ? std::wstring(L"\x2013") : std::to_wstring(value);
}

void DrawScreen(HDC dc, const RECT& screen) {
    HFONT title = UnitFont(26);
    HFONT label = UnitFont(20);
    HFONT value = UnitFont(28, true);
    HFONT status = UnitFont(16);
    FillArea(dc, screen, colour::kScreen);
    DrawTitleBand(dc, screen.right, L"Settings", title);
    for (int row = 0; row < 4; ++row) {
        const RECT name = area::RowArea(row, 40, row == 3 ? 200 : 380);
        DrawTextIn(dc, kRowNames[row], name, colour::kText, label,
                   DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    DrawTextIn(dc, Level(g_shown.volume), area::kVolumeValue, colour::kAccent, value,
               DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    DrawTextIn(dc, Level(g_shown.brightness), area::kBrightValue, colour::kAccent, value,
               DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    for (const Key& key : kKeys)
        DrawKey(dc, key, g_touch.Pressed() == key.id, Selected(key.id),
                key.id == kBack                        ? label
                : key.area.right - key.area.left < 100 ? value
                                                       : label);
    FillArea(dc, {0, area::kStatusTop, screen.right, area::kStatusTop + 1}, colour::kPanelEdge);
    DrawTextIn(dc, g_status, {40, area::kStatusTop + 2, screen.right - 40, screen.bottom},
               colour::kTextSoft, status, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    DeleteObject(title);
    DeleteObject(label);
    DeleteObject(value);
    DeleteObject(status);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    Behaviour behaviour;
    behaviour.title = ipc::title::SETTING;
    behaviour.startVisible = false;
    g_sendRequest = RegisterWindowMessageW(kSettingSendMessage);
    behaviour.onCreate = [](HWND hwnd) {
        PostToController(g2c::SET_GUI_INIT, static_cast<LPARAM>(reinterpret_cast<uintptr_t>(hwnd)));
    };
    behaviour.onPaint = DrawScreen;
    behaviour.onMessage = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                             LRESULT& result) {
        const Messages& messages = RegisteredMessages();
        if (message == messages.controllerToGui && message != 0) {
            if (wParam != c2g::CONTROLLER_2_SETTING_REFRESH)
                Answer(wParam, lParam);
            InvalidateRect(hwnd, nullptr, FALSE);
            return true;
        }
        if (message == g_sendRequest && message != 0) {
            SendRequested(wParam, lParam);
            InvalidateRect(hwnd, nullptr, FALSE);
            return true;
        }
        switch (message) {
        case WM_COPYDATA: {
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            if (wParam == messages.controllerToGui && data &&
                data->dwData == ipc::copydata_to_gui::CONTROLLER_SEND_TO_GUI_ALL_CONFIG &&
                data->cbData == ipc::kSettingsRecordSize && data->lpData) {
                ipc::SettingsRecord record;
                std::memcpy(&record, data->lpData, sizeof record);
                TakeRecord(record);
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            result = TRUE;
            return true;
        }
        case WM_LBUTTONDOWN:
            if (g_touch.Down(kKeys, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
                InvalidateRect(hwnd, nullptr, FALSE);
            return true;
        case WM_LBUTTONUP:
            Fire(g_touch.Up(kKeys, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
            InvalidateRect(hwnd, nullptr, FALSE);
            return true;
        default:
            return false;
        }
    };
    return Run(instance, commandLine, behaviour);
}
