#include "standin_window.h"

#include "standin_screen.h"

#include "common/message_names.h"
#include "common/window_titles.h"

#include <ce/ready_probe.h>

#include <cstdarg>
#include <cstdio>
#include <string>

namespace standin {
namespace {

Messages g_messages;
const Behaviour* g_behaviour = nullptr;

std::string Utf8(const std::wstring& text) {
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

std::wstring LogPath() {
    return L"\\TEMP\\" + ImageBaseName() + L".log";
}

void LogCopyData(WPARAM wParam, const COPYDATASTRUCT* data) {
    if (!data) {
        LogLine("copy none");
        return;
    }
    std::string from = wParam == g_messages.controllerToGui && wParam != 0
                           ? std::string("c2g")
                           : std::to_string(static_cast<unsigned long>(wParam));
    char value[32] = "";
    if (data->cbData == 4 && data->lpData) {
        int32_t number = 0;
        memcpy(&number, data->lpData, 4);
        snprintf(value, sizeof value, " =%ld", static_cast<long>(number));
    }
    LogLine("copy %lu %lu %s%s", static_cast<unsigned long>(data->dwData),
            static_cast<unsigned long>(data->cbData), from.c_str(), value);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == ce::ReadyProbeMessage())
        return ce::AnswerReadyProbe(wParam, lParam);
    if (message == g_messages.controllerToGui && message != 0)
        LogLine("c2g %lu %ld", static_cast<unsigned long>(wParam), static_cast<long>(lParam));
    else if (message == WM_COPYDATA)
        LogCopyData(wParam, reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    else if (message == WM_CLOSE)
        LogLine("close");

    LRESULT result = 0;
    if (g_behaviour->onMessage && g_behaviour->onMessage(hwnd, message, wParam, lParam, result))
        return result;

    switch (message) {
    case WM_COPYDATA:
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        if (g_behaviour->onDestroy)
            g_behaviour->onDestroy(hwnd);
        PostQuitMessage(0);
        return 0;
    case WM_ERASEBKGND:
        if (g_behaviour->onPaint)
            return 1;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_PAINT: {
        if (g_behaviour->onPaint) {
            BufferedPaint paint(hwnd);
            g_behaviour->onPaint(paint.Dc(), paint.Area());
            return 0;
        }
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        RECT area;
        GetClientRect(hwnd, &area);
        FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH)));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(255, 255, 255));
        DrawTextW(dc, g_behaviour->title.c_str(), -1, &area,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        EndPaint(hwnd, &paint);
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

} // namespace

const Messages& RegisteredMessages() {
    return g_messages;
}

void LogLine(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    const int length = vsnprintf(line, sizeof line - 1, format, args);
    va_end(args);
    if (length < 0)
        return;
    std::string text(line, static_cast<size_t>(length) < sizeof line - 1
                               ? static_cast<size_t>(length)
                               : sizeof line - 2);
    text += '\n';
    HANDLE file = CreateFileW(LogPath().c_str(), FILE_APPEND_DATA,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

std::wstring ImageBaseName() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name(path, length);
    const size_t slash = name.find_last_of(L"\\/");
    if (slash != std::wstring::npos)
        name.erase(0, slash + 1);
    const size_t dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos)
        name.erase(dot);
    return name;
}

void PostToController(WPARAM code, LPARAM argument) {
    if (HWND controller = FindWindowW(nullptr, ipc::title::CONTROLLER))
        PostMessageW(controller, g_messages.guiToController, code, argument);
}

int Run(HINSTANCE instance, const wchar_t* commandLine, const Behaviour& behaviour) {
    g_behaviour = &behaviour;
    g_messages.guiToController = RegisterWindowMessageW(ipc::message_name::GUI_TO_CONTROLLER_MSG);
    g_messages.controllerToGui = RegisterWindowMessageW(ipc::message_name::CONTROLLER_TO_GUI_MSG);
    g_messages.closeDmb = RegisterWindowMessageW(ipc::message_name::CLOSE_DMB_APPLICATION);
    g_messages.kvlBroadcast = RegisterWindowMessageW(ipc::message_name::KVL_MSG_BROADCAST);
    LogLine("start %s", Utf8(commandLine ? commandLine : L"").c_str());

    const std::wstring className = L"HeadUnitStandin_" + ImageBaseName();
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className.c_str();
    if (!RegisterClassW(&windowClass)) {
        LogLine("no window class");
        return 2;
    }
    const DWORD style = WS_POPUP | (behaviour.startVisible ? WS_VISIBLE : 0);
    HWND hwnd = CreateWindowExW(0, className.c_str(), behaviour.title.c_str(), style, 0, 0, 800,
                                480, nullptr, nullptr, instance, nullptr);
    if (!hwnd) {
        LogLine("no window");
        return 3;
    }
    if (behaviour.onCreate)
        behaviour.onCreate(hwnd);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    LogLine("exit");
    return static_cast<int>(message.wParam);
}

} // namespace standin
