#include "stream_driver.h"

#include <string>

namespace ce::detail {
namespace {

template <typename Fn> Fn Entry(HMODULE module, const std::wstring& prefix, const char* suffix) {
    std::string name(prefix.begin(), prefix.end());
    name += suffix;
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name.c_str())));
}

} // namespace

std::unique_ptr<StreamDriver> StreamDriver::Load(const std::wstring& dllPath,
                                                 const std::wstring& prefix,
                                                 const std::wstring& context) {
    HMODULE module = LoadLibraryW(dllPath.c_str());
    if (module == nullptr)
        return nullptr;
    std::unique_ptr<StreamDriver> driver(new StreamDriver());
    driver->m_module = module;
    driver->m_init = Entry<InitFn>(module, prefix, "_Init");
    driver->m_deinit = Entry<DeinitFn>(module, prefix, "_Deinit");
    driver->m_open = Entry<OpenFn>(module, prefix, "_Open");
    driver->m_close = Entry<CloseFn>(module, prefix, "_Close");
    driver->m_read = Entry<ReadFn>(module, prefix, "_Read");
    driver->m_write = Entry<WriteFn>(module, prefix, "_Write");
    driver->m_ioControl = Entry<IoControlFn>(module, prefix, "_IOControl");
    if (!driver->m_init || !driver->m_deinit || !driver->m_open || !driver->m_close) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    SetLastError(ERROR_SUCCESS);
    driver->m_deviceContext = driver->m_init(context.c_str(), nullptr);
    if (driver->m_deviceContext == 0) {
        if (GetLastError() == ERROR_SUCCESS)
            SetLastError(ERROR_DEV_NOT_EXIST);
        return nullptr;
    }
    return driver;
}

StreamDriver::~StreamDriver() {
    if (m_deviceContext != 0)
        m_deinit(m_deviceContext);
    if (m_module != nullptr)
        FreeLibrary(m_module);
}

DWORD StreamDriver::Open(DWORD access, DWORD shareMode) {
    SetLastError(ERROR_SUCCESS);
    const DWORD openContext = m_open(m_deviceContext, access, shareMode);
    if (openContext == 0 && GetLastError() == ERROR_SUCCESS)
        SetLastError(ERROR_OPEN_FAILED);
    return openContext;
}

BOOL StreamDriver::Close(DWORD openContext) {
    return m_close(openContext);
}

DWORD StreamDriver::Read(DWORD openContext, void* buffer, DWORD count) {
    if (!m_read) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return static_cast<DWORD>(-1);
    }
    return m_read(openContext, buffer, count);
}

DWORD StreamDriver::Write(DWORD openContext, const void* buffer, DWORD count) {
    if (!m_write) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return static_cast<DWORD>(-1);
    }
    return m_write(openContext, buffer, count);
}

BOOL StreamDriver::IoControl(DWORD openContext, DWORD code, void* in, DWORD inSize, void* out,
                             DWORD outSize, DWORD* outActual) {
    if (!m_ioControl) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    return m_ioControl(openContext, code, static_cast<PBYTE>(in), inSize, static_cast<PBYTE>(out),
                       outSize, outActual);
}

} // namespace ce::detail
