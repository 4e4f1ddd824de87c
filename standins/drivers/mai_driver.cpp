// The stand-in board driver "MAI1:": the controller tells it that booting
// is done (IOCTL 0x88542EFC, one input byte, no output). The board's shared
// state shows what it was told (BoardTool state); a request it refuses is
// written to the board's call log.
#include "shared_board.h"

#include <cstdio>

namespace {

constexpr DWORD kIoctlBootingDone = 0x88542EFC;

board::SharedBoard& Board() {
    static board::SharedBoard instance;
    return instance;
}

int g_device;  // the one device context

}  // namespace

extern "C" {

__declspec(dllexport) DWORD MAI_Init(LPCWSTR, LPCVOID) { return reinterpret_cast<DWORD>(&g_device); }

__declspec(dllexport) BOOL MAI_Deinit(DWORD) { return TRUE; }

__declspec(dllexport) DWORD MAI_Open(DWORD deviceContext, DWORD, DWORD) { return deviceContext; }

__declspec(dllexport) BOOL MAI_Close(DWORD) { return TRUE; }

__declspec(dllexport) BOOL MAI_IOControl(DWORD, DWORD code, PBYTE in, DWORD inSize, PBYTE,
                                         DWORD, PDWORD outActual) {
    if (outActual != nullptr)
        *outActual = 0;
    if (code != kIoctlBootingDone || in == nullptr || inSize != 1) {
        char line[96];
        std::snprintf(line, sizeof(line), "MAI1: refused IOControl 0x%08lX (%lu bytes in)",
                      static_cast<unsigned long>(code), static_cast<unsigned long>(inSize));
        Board().Call(line, [](board::BoardState&) {});
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const uint8_t done = in[0];
    Board().Change([&](board::BoardState& s) { s.driverBootingDone = done; });
    return TRUE;
}

}  // extern "C"
