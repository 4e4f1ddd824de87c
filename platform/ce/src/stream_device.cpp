#include <ce/stream_device.h>

#include "device_name.h"
#include "stream_device_table.h"

namespace ce {
namespace {

using detail::StreamDeviceTable;

constexpr DWORD kDriverFailure = static_cast<DWORD>(-1);

// Read and write share this: a driver count of (DWORD)-1 is a failure.
BOOL Transferred(DWORD count, LPDWORD transferred) {
    if (count == kDriverFailure) {
        if (transferred != nullptr)
            *transferred = 0;
        return FALSE;
    }
    if (transferred != nullptr)
        *transferred = count;
    return TRUE;
}

} // namespace

bool RegisterStreamDevice(const wchar_t* prefix, unsigned index, const wchar_t* dllPath) {
    const std::optional<std::wstring> normalised = detail::NormalisePrefix(prefix);
    if (!normalised || index > 9 || dllPath == nullptr || *dllPath == L'\0')
        return false;
    StreamDeviceTable::Instance().Register({*normalised, index}, dllPath);
    return true;
}

void UnregisterStreamDevice(const wchar_t* prefix, unsigned index) {
    if (const std::optional<std::wstring> normalised = detail::NormalisePrefix(prefix))
        StreamDeviceTable::Instance().Unregister({*normalised, index});
}

bool IsStreamDeviceName(const wchar_t* name) {
    return detail::ParseDeviceName(name).has_value();
}

HANDLE StreamCreateFile(LPCWSTR name, DWORD access, DWORD shareMode, LPSECURITY_ATTRIBUTES security,
                        DWORD creation, DWORD flags, HANDLE templateFile) {
    if (const std::optional<detail::DeviceName> device = detail::ParseDeviceName(name))
        return StreamDeviceTable::Instance().Open(*device, access, shareMode);
    return CreateFileW(name, access, shareMode, security, creation, flags, templateFile);
}

BOOL StreamDeviceIoControl(HANDLE handle, DWORD code, LPVOID in, DWORD inSize, LPVOID out,
                           DWORD outSize, LPDWORD returned, LPOVERLAPPED overlapped) {
    const auto device = StreamDeviceTable::Instance().Find(handle);
    if (!device)
        return DeviceIoControl(handle, code, in, inSize, out, outSize, returned, overlapped);
    DWORD actual = 0;
    const BOOL done =
        device->Driver().IoControl(device->Context(), code, in, inSize, out, outSize, &actual);
    if (returned != nullptr)
        *returned = actual;
    return done;
}

BOOL StreamReadFile(HANDLE handle, LPVOID buffer, DWORD count, LPDWORD read,
                    LPOVERLAPPED overlapped) {
    const auto device = StreamDeviceTable::Instance().Find(handle);
    if (!device)
        return ReadFile(handle, buffer, count, read, overlapped);
    return Transferred(device->Driver().Read(device->Context(), buffer, count), read);
}

BOOL StreamWriteFile(HANDLE handle, LPCVOID buffer, DWORD count, LPDWORD written,
                     LPOVERLAPPED overlapped) {
    const auto device = StreamDeviceTable::Instance().Find(handle);
    if (!device)
        return WriteFile(handle, buffer, count, written, overlapped);
    return Transferred(device->Driver().Write(device->Context(), buffer, count), written);
}

BOOL StreamCloseHandle(HANDLE handle) {
    if (StreamDeviceTable::Instance().Close(handle))
        return TRUE;
    return CloseHandle(handle);
}

} // namespace ce
