// A music program for the factory-reset test: it runs under the music
// program's title, tells the controller it is up, and keeps writing its
// position file (the path on its command line) every few milliseconds. On
// the controller's close request it sends the controller its stop and
// waits for the answer, as the music program does, then its window goes,
// and it goes on saving for a while before the process ends, as a player
// that saves its last position on the way out does. The file it leaves
// behind shows whether whoever deleted it waited for the process, and
// answered it meanwhile.
#include "standin_window.h"

#include "common/message_codes.h"
#include "common/window_titles.h"

#include <cstdio>
#include <string>

namespace {

constexpr UINT_PTR kWriteTimer = 1;
constexpr UINT kWriteEveryMs = 10;
// How long it saves after its window is gone.
constexpr DWORD kSavingAfterCloseMs = 800;
// Longer than the controller waits for a closing program.
constexpr UINT kAnswerLimitMs = 10000;

std::wstring g_positionFile;
unsigned g_writes = 0;

void WritePosition() {
    FILE* file = _wfopen(g_positionFile.c_str(), L"wb");
    if (!file)
        return;
    ++g_writes;
    std::fprintf(file, "position %u\n", g_writes);
    std::fclose(file);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    g_positionFile = commandLine ? commandLine : L"";
    if (g_positionFile.empty())
        return 2;

    standin::Behaviour behaviour;
    behaviour.title = ipc::title::MUSIC;
    behaviour.onCreate = [](HWND hwnd) {
        if (SetTimer(hwnd, kWriteTimer, kWriteEveryMs, nullptr) == 0)
            standin::LogLine("no timer");
        standin::PostToController(ipc::gui_to_controller::MUSIC_GUI_INIT, 0);
    };
    behaviour.onMessage = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
        if (message == WM_TIMER && wParam == kWriteTimer) {
            WritePosition();
            return true;
        }
        if (message == standin::RegisteredMessages().controllerToGui &&
            wParam == ipc::channel::CONTROLLER_2_MUSIC_GUI &&
            lParam == static_cast<LPARAM>(ipc::channel_code::CLOSE_APPLICATION)) {
            standin::LogLine("close request after %u writes", g_writes);
            const HWND controller = FindWindowW(nullptr, ipc::title::CONTROLLER);
            DWORD_PTR answer = 0;
            if (!controller ||
                !SendMessageTimeoutW(controller, standin::RegisteredMessages().guiToController,
                                     ipc::gui_to_controller::MUSIC_GUI_TRANSPORT,
                                     ipc::music_transport::MUSIC_GUI_STOP, SMTO_NORMAL,
                                     kAnswerLimitMs, &answer))
                standin::LogLine("no answer to the stop");
            DestroyWindow(hwnd);
            return true;
        }
        return false;
    };
    const int exitCode = standin::Run(instance, commandLine, behaviour);

    const DWORD closed = GetTickCount();
    while (GetTickCount() - closed < kSavingAfterCloseMs) {
        WritePosition();
        Sleep(kWriteEveryMs);
    }
    standin::LogLine("ended after %u writes", g_writes);
    return exitCode;
}
