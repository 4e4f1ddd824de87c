// MessagingPeer: a window of the unit's messaging for the tests, with the
// title from its command line, logging what reaches it (peer_protocol.h).
#include "peer_protocol.h"

#include "common/message_names.h"

#include <ce/ready_probe.h>
#include <mfc/CommandLineArguments.h>

#include <cstdarg>
#include <string>
#include <vector>

namespace {

struct Peer {
    std::string title;
    HANDLE log = INVALID_HANDLE_VALUE;
    HANDLE logLock = nullptr;
    bool hang = false;
    bool playsController = false;
    UINT guiToController = 0;
    UINT controllerToGui = 0;
    UINT closeDmb = 0;
};
Peer g_peer;

std::string Narrow(const wchar_t* text) {
    std::string out;
    for (; *text != L'\0'; ++text)
        out += static_cast<char>(*text < 128 ? *text : '?');
    return out;
}

// One write per line, under a lock every peer shares: Wine's appends from
// several processes at once can land on the same offset.
void LogLine(const std::string& text) {
    const std::string line = text + "\n";
    WaitForSingleObject(g_peer.logLock, INFINITE);
    DWORD written = 0;
    WriteFile(g_peer.log, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    ReleaseMutex(g_peer.logLock);
}

void LogMessage(const char* kind, WPARAM wParam, LPARAM lParam) {
    LogLine(g_peer.title + " " + kind + " " + std::to_string(wParam) + " " +
            std::to_string(static_cast<long>(lParam)));
}

void CopyTo(HWND target, WPARAM wParam, ULONG_PTR code, const void* data, DWORD size) {
    COPYDATASTRUCT record = {code, size, const_cast<void*>(data)};
    SendMessageW(target, WM_COPYDATA, wParam, reinterpret_cast<LPARAM>(&record));
}

// The controller's answer to the music program's init code.
void AnswerMusicInit() {
    HWND music = FindWindowW(nullptr, L"MUSIC_WINDOW");
    if (music == nullptr)
        return;
    const ipc::SettingsRecord record = messaging_peer::TestRecord();
    CopyTo(music, g_peer.guiToController, messaging_peer::kMusicSetup, &record, sizeof(record));
    PostMessageW(music, g_peer.controllerToGui, messaging_peer::kMusicChannel,
                 messaging_peer::kPlayStarted);
    CopyTo(music, g_peer.controllerToGui, messaging_peer::kMusicSetup, &record, sizeof(record));
    LogLine(g_peer.title + " ANSWERED");
}

const char* ChannelName(WPARAM wParam, std::string& buffer) {
    if (wParam == g_peer.controllerToGui)
        return "C2G";
    if (wParam == g_peer.guiToController)
        return "G2C";
    buffer = std::to_string(wParam);
    return buffer.c_str();
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (g_peer.hang && message == g_peer.controllerToGui && InSendMessage())
        Sleep(INFINITE);
    if (message == WM_COPYDATA) {
        const auto* record = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        std::string buffer;
        if (record == nullptr)
            return TRUE;
        const auto code = static_cast<uint32_t>(record->dwData);
        LogLine(messaging_peer::CopyLine(g_peer.title, ChannelName(wParam, buffer), code,
                                         record->lpData, record->cbData));
        ipc::SettingsRecord settings;
        if (record->cbData == sizeof(settings) && record->lpData != nullptr) {
            CopyMemory(&settings, record->lpData, sizeof(settings));
            LogLine(messaging_peer::RecordLine(g_peer.title, code, settings));
        }
        return TRUE;
    }
    if (message == g_peer.controllerToGui) {
        LogMessage("C2G", wParam, lParam);
        return 0;
    }
    if (message == g_peer.closeDmb) {
        LogMessage("CLOSE_DMB", wParam, lParam);
        return 0;
    }
    if (message == g_peer.guiToController) {
        LogMessage("G2C", wParam, lParam);
        if (g_peer.playsController && wParam == messaging_peer::kMusicGuiInit)
            AnswerMusicInit();
        return 0;
    }
    if (message == ce::ReadyProbeMessage())
        return ce::AnswerReadyProbe(wParam, lParam);
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int) {
    const std::vector<std::wstring> args = afx::SplitCommandLineArguments(arguments);
    if (args.size() < 2)
        return 2;
    const wchar_t* title = args[0].c_str();
    g_peer.title = Narrow(title);
    g_peer.hang = args.size() > 2 && args[2] == L"hang";
    g_peer.playsController = args[0] == L"CONTROLLER";
    g_peer.log = CreateFileW(args[1].c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    g_peer.logLock = CreateMutexW(nullptr, FALSE, L"HeadUnitMessagingPeerLog");
    if (g_peer.log == INVALID_HANDLE_VALUE || g_peer.logLock == nullptr)
        return 3;
    g_peer.guiToController = RegisterWindowMessageW(ipc::message_name::GUI_TO_CONTROLLER_MSG);
    g_peer.controllerToGui = RegisterWindowMessageW(ipc::message_name::CONTROLLER_TO_GUI_MSG);
    g_peer.closeDmb = RegisterWindowMessageW(ipc::message_name::CLOSE_DMB_APPLICATION);

    WNDCLASSW wc = {};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.lpszClassName = L"MessagingPeer";
    if (RegisterClassW(&wc) == 0)
        return 4;
    HWND hwnd = CreateWindowExW(0, wc.lpszClassName, title, WS_POPUP, 0, 0, 10, 10, nullptr,
                                nullptr, instance, nullptr);
    if (hwnd == nullptr)
        return 5;

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    CloseHandle(g_peer.log);
    return 0;
}
