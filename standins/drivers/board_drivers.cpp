// The board's stand-in stream drivers, one DLL serving both prefixes:
//   "MAI1:"  the board driver: the controller tells it that booting is
//            done (IOCTL 0x88542EFC, one input byte, no output);
//   "COM7:"  the GPS receiver: asked for the ground speed (IOCTL 0x1B2050,
//            no input, 8 bytes out) it reports the double in metres per
//            second that the board state holds, which BoardTool sets
//            ("gpsspeed"); while the state says it refuses, the call fails.
// What they report and were told is in the board's shared state
// (BoardTool state); a request the board driver refuses is written to the
// board's call log.
#include "shared_board.h"

#include <cstdio>

namespace {

constexpr DWORD kIoctlBootingDone = 0x88542EFC;
constexpr DWORD kIoctlGroundSpeed = 0x1B2050;

board::SharedBoard& Board() {
    static board::SharedBoard instance;
    return instance;
}

// One device context per driver; every open shares it.
int g_boardDevice;
int g_gpsDevice;

BOOL Refuse(DWORD error) {
    SetLastError(error);
    return FALSE;
}

} // namespace

// The entry points every stream driver has and these need nothing of.
#define STANDIN_DRIVER_ENTRY_POINTS(PREFIX, device)                                                \
    __declspec(dllexport) DWORD PREFIX##_Init(LPCWSTR, LPCVOID) {                                  \
        return reinterpret_cast<DWORD>(&device);                                                   \
    }                                                                                              \
    __declspec(dllexport) BOOL PREFIX##_Deinit(DWORD) {                                            \
        return TRUE;                                                                               \
    }                                                                                              \
    __declspec(dllexport) DWORD PREFIX##_Open(DWORD deviceContext, DWORD, DWORD) {                 \
        return deviceContext;                                                                      \
    }                                                                                              \
    __declspec(dllexport) BOOL PREFIX##_Close(DWORD) {                                             \
        return TRUE;                                                                               \
    }

extern "C" {

STANDIN_DRIVER_ENTRY_POINTS(MAI, g_boardDevice)
STANDIN_DRIVER_ENTRY_POINTS(COM, g_gpsDevice)

__declspec(dllexport) BOOL
    MAI_IOControl(DWORD, DWORD code, PBYTE in, DWORD inSize, PBYTE, DWORD, PDWORD outActual) {
    if (outActual != nullptr)
        *outActual = 0;
    if (code != kIoctlBootingDone || in == nullptr || inSize != 1) {
        char line[96];
        std::snprintf(line, sizeof(line), "MAI1: refused IOControl 0x%08lX (%lu bytes in)",
                      static_cast<unsigned long>(code), static_cast<unsigned long>(inSize));
        Board().Call(line, [](board::BoardState&) {});
        return Refuse(ERROR_INVALID_PARAMETER);
    }
    const uint8_t done = in[0];
    Board().Change([&](board::BoardState& s) { s.driverBootingDone = done; });
    return TRUE;
}

__declspec(dllexport) BOOL
    COM_IOControl(DWORD, DWORD code, PBYTE, DWORD, PBYTE out, DWORD outSize, PDWORD outActual) {
    if (outActual != nullptr)
        *outActual = 0;
    if (code != kIoctlGroundSpeed || out == nullptr || outSize < sizeof(double))
        return Refuse(ERROR_INVALID_PARAMETER);
    const board::BoardState state = Board().Snapshot();
    if (!Board().IsOpen() || state.gpsRefuses)
        return Refuse(ERROR_NOT_READY);
    CopyMemory(out, &state.gpsSpeedMps, sizeof(double));
    if (outActual != nullptr)
        *outActual = sizeof(double);
    return TRUE;
}

} // extern "C"
