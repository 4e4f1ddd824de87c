// BoardTool: looks at and changes the simulated board from outside, for
// tests and for a person running the unit.
//
//   BoardTool state          print the board state
//   BoardTool rearcam N [reverse|plugged]
//                            set the rear-camera status (0 no picture) and,
//                            as the board's driver does, tell the system:
//                            the camera message (wParam 1 for a picture, 0
//                            for none; lParam 2 for the reverse gear, the
//                            default, or 1 for a camera plugged in or out)
//                            to the controller, the parking guide lines and
//                            the quick bar
//   BoardTool gpsspeed M     the GPS ground speed in metres per second
//                            ("nan" and "inf" too); "fail" refuses it
//   BoardTool log            print the call log
//   BoardTool clearlog       empty the call log
//   BoardTool poweron        back to the power-on state
//   BoardTool key NAME...    the remote control's keys, one after the other,
//                            as its driver sends them to the controller
//                            (F1-F24, LEFT, UP, RIGHT, DOWN, SELECT, HELP
//                            or a key code)
#include "remote_keys.h"
#include "shared_board.h"

#include "common/fixed_messages.h"
#include "common/window_titles.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: BoardTool state | rearcam N [reverse|plugged] | gpsspeed M|fail | "
                         "log | clearlog | poweron | key NAME...\n");
    return 2;
}

void PrintState(const board::BoardState& s) {
    std::printf("brightness %d\n", s.brightness);
    std::printf("audio source %d\n", s.audioSource);
    std::printf("FM transmitter power %d\n", s.fmtPower);
    std::printf("FM transmitter frequency %.6g MHz\n", s.fmtFrequencyMhz);
    std::printf("AV input %u\n", static_cast<unsigned>(s.telmoOn));
    std::printf("AV input volume %d\n", s.telmoVolume);
    std::printf("AV input area %d %d %d %d\n", s.telmoLeft, s.telmoTop, s.telmoRight,
                s.telmoBottom);
    std::printf("rear camera %d\n", s.rearCamStatus);
    std::printf("LCD power %u\n", static_cast<unsigned>(s.lcdOn));
    std::printf("booting done %u\n", static_cast<unsigned>(s.bootingDone));
    std::printf("reset requested %u\n", static_cast<unsigned>(s.resetRequested));
    std::printf("parking line %u\n", static_cast<unsigned>(s.parkingLineShown));
    std::printf("touch calibration %u\n", static_cast<unsigned>(s.calibrationRequested));
    std::printf("GPS speed %.6g m/s%s\n", s.gpsSpeedMps, s.gpsRefuses ? " (refused)" : "");
    std::printf("driver booting done %u\n", static_cast<unsigned>(s.driverBootingDone));
    std::printf("calls %u\n", s.calls);
}

bool ParseInt(const char* text, int& value) {
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0')
        return false;
    value = static_cast<int>(parsed);
    return true;
}

bool ParseDouble(const char* text, double& value) {
    char* end = nullptr;
    const double parsed = std::strtod(text, &end);
    if (end == text || *end != '\0')
        return false;
    value = parsed;
    return true;
}

// The cursor keys the remote's driver also gives the DMB program, which
// moves its channel cursor with them.
bool IsCursorKey(uint32_t code) {
    return code == VK_UP || code == VK_DOWN;
}

// Each key is posted as REMOTE_MESSAGE to the controller's window; the
// cursor keys also to the DMB program's window while it runs.
int PressKeys(int count, char** names) {
    std::vector<uint32_t> codes;
    for (int i = 0; i < count; ++i) {
        const auto code = board::RemoteKeyCode(names[i]);
        if (!code) {
            std::fprintf(stderr, "no such key: %s\n", names[i]);
            return 2;
        }
        codes.push_back(*code);
    }
    HWND controller = FindWindowW(nullptr, ipc::title::CONTROLLER);
    if (controller == nullptr) {
        std::fprintf(stderr, "the controller is not running\n");
        return 1;
    }
    for (uint32_t code : codes) {
        if (!PostMessageW(controller, ipc::fixed_message::REMOTE_MESSAGE, code, 0)) {
            std::fprintf(stderr, "the key %lu cannot be sent\n", static_cast<unsigned long>(code));
            return 1;
        }
        if (HWND dmb = IsCursorKey(code) ? FindWindowW(nullptr, ipc::title::DMB) : nullptr)
            PostMessageW(dmb, ipc::fixed_message::REMOTE_MESSAGE, code, 0);
    }
    return 0;
}

// The camera message to each window that hears it; false when none runs.
bool TellRearCam(int status, LPARAM cause) {
    namespace fixed = ipc::fixed_message;
    const WPARAM picture = status != 0 ? fixed::kRearCamOn : fixed::kRearCamOff;
    bool told = false;
    for (const wchar_t* title :
         {ipc::title::CONTROLLER, ipc::title::REVGUIDE, ipc::title::SWIFTBAR}) {
        const HWND window = FindWindowW(nullptr, title);
        if (window != nullptr && PostMessageW(window, fixed::WM_REAR_CAM, picture, cause))
            told = true;
    }
    return told;
}

bool ParseCause(const char* text, LPARAM& cause) {
    if (std::strcmp(text, "reverse") == 0)
        cause = ipc::fixed_message::kRearCamReverse;
    else if (std::strcmp(text, "plugged") == 0)
        cause = ipc::fixed_message::kRearCamInserted;
    else
        return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    const std::string command = argv[1];
    board::SharedBoard board;
    if (command == "state" && argc == 2) {
        if (!board.IsOpen()) {
            std::fprintf(stderr, "the board state cannot be opened\n");
            return 1;
        }
        PrintState(board.Snapshot());
        return 0;
    }
    if (command == "rearcam" && (argc == 3 || argc == 4)) {
        int status = 0;
        LPARAM cause = ipc::fixed_message::kRearCamReverse;
        if (!ParseInt(argv[2], status) || (argc == 4 && !ParseCause(argv[3], cause)))
            return Usage();
        if (!board.IsOpen()) {
            std::fprintf(stderr, "the board state cannot be opened\n");
            return 1;
        }
        board.Call("BoardTool rearcam " + std::to_string(status),
                   [&](board::BoardState& s) { s.rearCamStatus = status; });
        if (!TellRearCam(status, cause))
            std::printf("no program of the unit hears the camera\n");
        return 0;
    }
    if (command == "gpsspeed" && argc == 3) {
        const bool refuse = std::strcmp(argv[2], "fail") == 0;
        double speed = 0.0;
        if (!refuse && !ParseDouble(argv[2], speed))
            return Usage();
        if (!board.IsOpen()) {
            std::fprintf(stderr, "the board state cannot be opened\n");
            return 1;
        }
        board.Call(std::string("BoardTool gpsspeed ") + argv[2], [&](board::BoardState& s) {
            s.gpsRefuses = refuse ? 1 : 0;
            if (!refuse)
                s.gpsSpeedMps = speed;
        });
        return 0;
    }
    if (command == "log" && argc == 2) {
        std::fputs(board::ReadLog().c_str(), stdout);
        return 0;
    }
    if (command == "clearlog" && argc == 2)
        return board.ClearLog() ? 0 : 1;
    if (command == "key" && argc >= 3)
        return PressKeys(argc - 2, argv + 2);
    if (command == "poweron" && argc == 2) {
        board.PowerOn();
        return 0;
    }
    return Usage();
}
