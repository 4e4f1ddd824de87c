// A stand-in for the unit's own GUI programs that are not built yet
// (cmake/NotBuilt.cmake): tests copy it to such a program's image path
// (Music.exe, Movie.exe, ...).
// It takes the title, init code, start visibility and close request of the
// program its image is named after (a title on the command line names an
// unknown one), keeps one instance per title as the GUI programs do, and
// logs what it receives like the other stand-ins. The DMB program's stub
// holds the receiver "DMB1:" while it runs, as the DMB program does, and
// logs "receiver open" or "receiver busy <error>".
#include "standin_window.h"

#include "common/fixed_messages.h"
#include "common/message_codes.h"
#include "common/receiver_driver.h"
#include "common/window_titles.h"

#include <ce/stream_device.h>

#include <cwchar>

namespace {

namespace g2c = ipc::gui_to_controller;

enum class CloseRequest { WmClose, Channel, ClosePhoto, CloseDmb };

struct Program {
    const wchar_t* imageName;
    const wchar_t* title;
    ipc::Code initCode; // 0: none
    bool startVisible;
    CloseRequest close;
    uint32_t channel;
    bool holdsReceiver = false;
};

constexpr Program kPrograms[] = {
    {L"Hubdeck", ipc::title::MAINSCREEN, g2c::MAIN_GUI_INIT, false, CloseRequest::WmClose, 0},
    {L"Music", ipc::title::MUSIC, g2c::MUSIC_GUI_INIT, true, CloseRequest::Channel,
     ipc::channel::CONTROLLER_2_MUSIC_GUI},
    {L"Movie", ipc::title::MOVIE, g2c::MOVIE_GUI_INIT, true, CloseRequest::Channel,
     ipc::channel::CONTROLLER_2_MOVIE_GUI},
    {L"Lumipic", ipc::title::PHOTO, g2c::PHOTO_GUI_INIT, true, CloseRequest::ClosePhoto, 0},
    {L"Telmo", ipc::title::TELMO, g2c::TELMO_GUI_INIT, true, CloseRequest::Channel,
     ipc::channel::CONTROLLER_2_TELMO_GUI},
    {L"DMB", ipc::title::DMB, g2c::DMB_GUI_INIT, false, CloseRequest::CloseDmb, 0, true},
    {L"Popup", ipc::title::POPUP, 0, true, CloseRequest::Channel, ipc::channel::CONTROLLER_2_POPUP},
    {L"Swiftbar", ipc::title::SWIFTBAR, 0, true, CloseRequest::WmClose, 0},
    {L"Traviq", ipc::title::TPEGSHELL, 0, false, CloseRequest::WmClose, 0},
};

Program g_program = {nullptr, nullptr, 0, true, CloseRequest::WmClose, 0};
std::wstring g_title;
HANDLE g_receiver = INVALID_HANDLE_VALUE;

void OpenReceiver() {
    g_receiver = ce::StreamCreateFile(receiver_driver::kDeviceName, GENERIC_READ | GENERIC_WRITE, 0,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (g_receiver != INVALID_HANDLE_VALUE)
        standin::LogLine("receiver open");
    else
        standin::LogLine("receiver busy %lu", GetLastError());
}

bool IsCloseRequest(UINT message, WPARAM wParam, LPARAM lParam) {
    const standin::Messages& messages = standin::RegisteredMessages();
    switch (g_program.close) {
    case CloseRequest::Channel:
        return message == messages.controllerToGui && wParam == g_program.channel &&
               lParam == static_cast<LPARAM>(ipc::channel_code::CLOSE_APPLICATION);
    case CloseRequest::ClosePhoto:
        return message == messages.controllerToGui &&
               wParam == ipc::controller_to_gui::CLOSE_PHOTO_APPLICATION;
    case CloseRequest::CloseDmb:
        return message == messages.closeDmb && messages.closeDmb != 0;
    case CloseRequest::WmClose:
        return false;
    }
    return false;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    const std::wstring imageName = standin::ImageBaseName();
    for (const Program& program : kPrograms) {
        if (_wcsicmp(program.imageName, imageName.c_str()) == 0)
            g_program = program;
    }
    g_title = g_program.title ? g_program.title
                              : (commandLine && *commandLine ? commandLine : imageName.c_str());

    // One instance per title: a second one wakes the first and ends.
    HANDLE mutex = CreateMutexW(nullptr, FALSE, g_title.c_str());
    if (!mutex || GetLastError() == ERROR_ALREADY_EXISTS) {
        standin::LogLine("second instance");
        if (HWND first = FindWindowW(nullptr, g_title.c_str()))
            SendMessageTimeoutW(first, ipc::fixed_message::kSecondInstance,
                                ipc::fixed_message::kSecondInstanceWParam, 0, SMTO_ABORTIFHUNG,
                                2000, nullptr);
        return 1;
    }

    standin::Behaviour behaviour;
    behaviour.title = g_title;
    behaviour.startVisible = g_program.startVisible;
    behaviour.onCreate = [](HWND) {
        if (g_program.holdsReceiver)
            OpenReceiver();
        if (g_program.initCode != 0)
            standin::PostToController(g_program.initCode, 0);
    };
    behaviour.onDestroy = [](HWND) {
        if (g_receiver != INVALID_HANDLE_VALUE)
            ce::StreamCloseHandle(g_receiver);
        g_receiver = INVALID_HANDLE_VALUE;
    };
    behaviour.onMessage = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
        if (message == ipc::fixed_message::kSecondInstance) {
            standin::LogLine("message 5 %lu %ld", static_cast<unsigned long>(wParam),
                             static_cast<long>(lParam));
            return true;
        }
        if (message == standin::RegisteredMessages().closeDmb && message != 0)
            standin::LogLine("close-dmb");
        if (IsCloseRequest(message, wParam, lParam)) {
            PostMessageW(hwnd, WM_CLOSE, 0, 0);
            return true;
        }
        return false;
    };
    const int exitCode = standin::Run(instance, commandLine, behaviour);
    CloseHandle(mutex);
    return exitCode;
}
