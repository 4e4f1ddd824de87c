// One stream-driver DLL loaded for one device of this process.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

namespace ce::detail {

class StreamDriver {
  public:
    // Loads the DLL, finds the entry points of `prefix` and calls XXX_Init
    // with `context`. Null, with the last error set, when any step fails.
    static std::unique_ptr<StreamDriver>
    Load(const std::wstring& dllPath, const std::wstring& prefix, const std::wstring& context);
    // Calls XXX_Deinit and unloads the DLL.
    ~StreamDriver();
    StreamDriver(const StreamDriver&) = delete;
    StreamDriver& operator=(const StreamDriver&) = delete;

    // 0 on failure, as XXX_Open.
    DWORD Open(DWORD access, DWORD shareMode);
    BOOL Close(DWORD openContext);
    // (DWORD)-1 on failure, as XXX_Read and XXX_Write.
    DWORD Read(DWORD openContext, void* buffer, DWORD count);
    DWORD Write(DWORD openContext, const void* buffer, DWORD count);
    BOOL IoControl(DWORD openContext, DWORD code, void* in, DWORD inSize, void* out, DWORD outSize,
                   DWORD* outActual);

  private:
    using InitFn = DWORD(__cdecl*)(LPCWSTR, LPCVOID);
    using DeinitFn = BOOL(__cdecl*)(DWORD);
    using OpenFn = DWORD(__cdecl*)(DWORD, DWORD, DWORD);
    using CloseFn = BOOL(__cdecl*)(DWORD);
    using ReadFn = DWORD(__cdecl*)(DWORD, LPVOID, DWORD);
    using WriteFn = DWORD(__cdecl*)(DWORD, LPCVOID, DWORD);
    using IoControlFn = BOOL(__cdecl*)(DWORD, DWORD, PBYTE, DWORD, PBYTE, DWORD, PDWORD);

    StreamDriver() = default;

    HMODULE m_module = nullptr;
    DWORD m_deviceContext = 0;
    InitFn m_init = nullptr;
    DeinitFn m_deinit = nullptr;
    OpenFn m_open = nullptr;
    CloseFn m_close = nullptr;
    ReadFn m_read = nullptr;
    WriteFn m_write = nullptr;
    IoControlFn m_ioControl = nullptr;
};

} // namespace ce::detail
