// A stream driver for the CE layer's device tests (see test_stream_driver.h).
#include "test_stream_driver.h"

#include <ce/debug.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct Device {
    LONG opens = 0;
    bool exclusive = false;
};

struct Open {
    Device* device;
    std::vector<BYTE> lastWrite;
};

Device g_device;
SRWLOCK g_lock = SRWLOCK_INIT;

} // namespace

extern "C" {

__declspec(dllexport) DWORD TST_Init(LPCWSTR context, LPCVOID) {
    NKDbgPrintfW(L"TST_Init %s\n", context ? context : L"(null)");
    return reinterpret_cast<DWORD>(&g_device);
}

__declspec(dllexport) BOOL TST_Deinit(DWORD deviceContext) {
    NKDbgPrintfW(L"TST_Deinit\n");
    return reinterpret_cast<Device*>(deviceContext) == &g_device;
}

__declspec(dllexport) DWORD TST_Open(DWORD deviceContext, DWORD access, DWORD shareMode) {
    auto* device = reinterpret_cast<Device*>(deviceContext);
    AcquireSRWLockExclusive(&g_lock);
    const bool refused = device->exclusive || (shareMode == 0 && device->opens > 0);
    if (!refused) {
        ++device->opens;
        device->exclusive = shareMode == 0;
    }
    ReleaseSRWLockExclusive(&g_lock);
    NKDbgPrintfW(L"TST_Open %08lX %lu%s\n", access, shareMode, refused ? L" refused" : L"");
    if (refused) {
        SetLastError(test_driver::kExclusiveError);
        return 0;
    }
    return reinterpret_cast<DWORD>(new Open{device, {}});
}

__declspec(dllexport) BOOL TST_Close(DWORD openContext) {
    auto* open = reinterpret_cast<Open*>(openContext);
    AcquireSRWLockExclusive(&g_lock);
    --open->device->opens;
    open->device->exclusive = false;
    ReleaseSRWLockExclusive(&g_lock);
    delete open;
    NKDbgPrintfW(L"TST_Close\n");
    return TRUE;
}

__declspec(dllexport) DWORD TST_Read(DWORD, LPVOID buffer, DWORD count) {
    const DWORD n = count < test_driver::kMaxRead ? count : test_driver::kMaxRead;
    for (DWORD i = 0; i < n; ++i)
        static_cast<BYTE*>(buffer)[i] = test_driver::ReadByte(i);
    return n;
}

__declspec(dllexport) DWORD TST_Write(DWORD openContext, LPCVOID buffer, DWORD count) {
    auto* open = reinterpret_cast<Open*>(openContext);
    const auto* bytes = static_cast<const BYTE*>(buffer);
    open->lastWrite.assign(bytes, bytes + count);
    return count;
}

__declspec(dllexport) BOOL TST_IOControl(DWORD openContext, DWORD code, PBYTE in, DWORD inSize,
                                         PBYTE out, DWORD outSize, PDWORD outActual) {
    auto* open = reinterpret_cast<Open*>(openContext);
    NKDbgPrintfW(L"TST_IOControl %08lX\n", code);
    std::vector<BYTE> answer;
    switch (code) {
    case test_driver::kIoctlReverse:
        answer.assign(in, in + inSize);
        std::reverse(answer.begin(), answer.end());
        break;
    case test_driver::kIoctlSpeed: {
        const double speed = 12.5;
        answer.resize(sizeof(speed));
        std::memcpy(answer.data(), &speed, sizeof(speed));
        break;
    }
    case test_driver::kIoctlLastWrite:
        answer = open->lastWrite;
        break;
    default:
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    if (answer.size() > outSize) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    if (!answer.empty())
        std::memcpy(out, answer.data(), answer.size());
    *outActual = static_cast<DWORD>(answer.size());
    return TRUE;
}

// A device whose initialisation fails.
__declspec(dllexport) DWORD FAI_Init(LPCWSTR, LPCVOID) {
    SetLastError(ERROR_GEN_FAILURE);
    return 0;
}
__declspec(dllexport) BOOL FAI_Deinit(DWORD) {
    return TRUE;
}
__declspec(dllexport) DWORD FAI_Open(DWORD, DWORD, DWORD) {
    return 0;
}
__declspec(dllexport) BOOL FAI_Close(DWORD) {
    return TRUE;
}

} // extern "C"
