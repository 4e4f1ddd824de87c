#include "stream_device_table.h"

#include <vector>

namespace ce::detail {
namespace {

constexpr wchar_t kBuiltInKey[] = L"Drivers\\BuiltIn";
constexpr DWORD kDefaultIndex = 1;

bool ReadString(HKEY key, const wchar_t* value, std::wstring* text) {
    DWORD type = 0;
    DWORD bytes = 0;
    if (RegQueryValueExW(key, value, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ) || bytes == 0)
        return false;
    std::vector<wchar_t> buffer(bytes / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(key, value, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                         &bytes) != ERROR_SUCCESS)
        return false;
    *text = buffer.data();
    return !text->empty();
}

DWORD ReadIndex(HKEY key) {
    DWORD type = 0;
    DWORD index = 0;
    DWORD bytes = sizeof(index);
    if (RegQueryValueExW(key, L"Index", nullptr, &type, reinterpret_cast<BYTE*>(&index), &bytes) !=
            ERROR_SUCCESS ||
        type != REG_DWORD)
        return kDefaultIndex;
    return index;
}

// The sub-key of HKLM\Drivers\BuiltIn whose Prefix and Index name the
// device and that has a Dll.
bool FindInRegistry(const DeviceName& name, std::wstring* dllPath, std::wstring* keyPath) {
    HKEY builtIn = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kBuiltInKey, 0, KEY_READ, &builtIn) != ERROR_SUCCESS)
        return false;
    bool found = false;
    wchar_t subKey[256];
    for (DWORD i = 0; !found; ++i) {
        DWORD length = sizeof(subKey) / sizeof(subKey[0]);
        if (RegEnumKeyExW(builtIn, i, subKey, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        HKEY driver = nullptr;
        if (RegOpenKeyExW(builtIn, subKey, 0, KEY_READ, &driver) != ERROR_SUCCESS)
            continue;
        std::wstring prefix;
        if (ReadString(driver, L"Prefix", &prefix) &&
            NormalisePrefix(prefix.c_str()) == name.prefix && ReadIndex(driver) == name.index &&
            ReadString(driver, L"Dll", dllPath)) {
            *keyPath = std::wstring(kBuiltInKey) + L"\\" + subKey;
            found = true;
        }
        RegCloseKey(driver);
    }
    RegCloseKey(builtIn);
    return found;
}

} // namespace

StreamDeviceTable& StreamDeviceTable::Instance() {
    // Never destroyed: handles may still be open while the process exits.
    static StreamDeviceTable* table = new StreamDeviceTable();
    return *table;
}

void StreamDeviceTable::Register(const DeviceName& name, const std::wstring& dllPath) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_registered[name] = dllPath;
}

void StreamDeviceTable::Unregister(const DeviceName& name) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_registered.erase(name);
}

bool StreamDeviceTable::FindSource(const DeviceName& name, DriverSource* source) {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        const auto registered = m_registered.find(name);
        if (registered != m_registered.end()) {
            source->dllPath = registered->second;
            source->context.clear();
            return true;
        }
    }
    return FindInRegistry(name, &source->dllPath, &source->context);
}

std::shared_ptr<StreamDriver> StreamDeviceTable::DriverFor(const DeviceName& name) {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        const auto loaded = m_loaded.find(name);
        if (loaded != m_loaded.end()) {
            if (std::shared_ptr<StreamDriver> driver = loaded->second.lock())
                return driver;
        }
    }
    DriverSource source;
    if (!FindSource(name, &source)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    std::unique_ptr<StreamDriver> loaded =
        StreamDriver::Load(source.dllPath, name.prefix, source.context);
    if (!loaded)
        return nullptr;
    std::shared_ptr<StreamDriver> driver(loaded.release(), [this](StreamDriver* unloading) {
        std::lock_guard<std::recursive_mutex> opening(m_openLock);
        delete unloading;
    });
    std::lock_guard<std::mutex> guard(m_lock);
    m_loaded[name] = driver;
    return driver;
}

HANDLE StreamDeviceTable::Open(const DeviceName& name, DWORD access, DWORD shareMode) {
    std::lock_guard<std::recursive_mutex> opening(m_openLock);
    std::shared_ptr<StreamDriver> driver = DriverFor(name);
    if (!driver)
        return INVALID_HANDLE_VALUE;
    const DWORD openContext = driver->Open(access, shareMode);
    if (openContext == 0)
        return INVALID_HANDLE_VALUE;
    auto device = std::make_shared<OpenStreamDevice>(driver, openContext);
    // A real handle of this process stands for the device, so it can never
    // collide with a handle that Win32 gives out.
    HANDLE token = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (token == nullptr)
        return INVALID_HANDLE_VALUE;
    std::lock_guard<std::mutex> guard(m_lock);
    m_handles[token] = std::move(device);
    return token;
}

std::shared_ptr<OpenStreamDevice> StreamDeviceTable::Find(HANDLE handle) {
    std::lock_guard<std::mutex> guard(m_lock);
    const auto found = m_handles.find(handle);
    return found == m_handles.end() ? nullptr : found->second;
}

bool StreamDeviceTable::Close(HANDLE handle) {
    std::shared_ptr<OpenStreamDevice> closing;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        const auto found = m_handles.find(handle);
        if (found == m_handles.end())
            return false;
        closing = std::move(found->second);
        m_handles.erase(found);
    }
    CloseHandle(handle);
    // XXX_Close (and the unload) run here unless a call is still running.
    closing.reset();
    return true;
}

} // namespace ce::detail
