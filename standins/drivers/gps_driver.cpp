// The stand-in GPS receiver driver ("COM7:" by the registry): asked for the
// ground speed (IOCTL 0x1B2050, no input, 8 bytes out) it reports the
// double in metres per second that the board state holds, which BoardTool
// sets ("gpsspeed"); while the state says it refuses, the call fails.
#include "shared_board.h"

namespace {

constexpr DWORD kIoctlGroundSpeed = 0x1B2050;

board::SharedBoard& Board() {
    static board::SharedBoard instance;
    return instance;
}

int g_device;  // the one device context

}  // namespace

extern "C" {

__declspec(dllexport) DWORD COM_Init(LPCWSTR, LPCVOID) { return reinterpret_cast<DWORD>(&g_device); }

__declspec(dllexport) BOOL COM_Deinit(DWORD) { return TRUE; }

__declspec(dllexport) DWORD COM_Open(DWORD deviceContext, DWORD, DWORD) { return deviceContext; }

__declspec(dllexport) BOOL COM_Close(DWORD) { return TRUE; }

__declspec(dllexport) BOOL COM_IOControl(DWORD, DWORD code, PBYTE, DWORD, PBYTE out, DWORD outSize,
                                         PDWORD outActual) {
    if (outActual != nullptr)
        *outActual = 0;
    if (code != kIoctlGroundSpeed || out == nullptr || outSize < sizeof(double)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const board::BoardState state = Board().Snapshot();
    if (!Board().IsOpen() || state.gpsRefuses) {
        SetLastError(ERROR_NOT_READY);
        return FALSE;
    }
    CopyMemory(out, &state.gpsSpeedMps, sizeof(double));
    if (outActual != nullptr)
        *outActual = sizeof(double);
    return TRUE;
}

}  // extern "C"
