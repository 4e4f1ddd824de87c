// Where the stand-in drivers live and how the CE layer finds them: a
// sub-key of HKEY_LOCAL_MACHINE\Drivers\BuiltIn with Prefix, Index and Dll.
// The running unit's prefix carries these keys; a test that uses a driver
// registers it for its run (ScopedStandInDriver), so the other tests find
// no driver behind these names.
#pragma once

#include <windows.h>

namespace standin_driver {

struct DriverKey {
    const wchar_t* key;    // below HKEY_LOCAL_MACHINE
    const wchar_t* prefix; // the device name's three letters
    DWORD index;           // its digit
    const wchar_t* dll;    // for LoadLibraryW, rooted on the device drive
};

// The board driver "MAI1:".
constexpr DriverKey kMaiDriver = {L"Drivers\\BuiltIn\\MAI", L"MAI", 1,
                                  L"\\ResidentFlash\\System\\BoardDrivers.dll"};
// The GPS receiver, "COM7:" by the key the controller reads its port from.
constexpr DriverKey kGpsDriver = {L"Drivers\\BuiltIn\\GPS", L"COM", 7,
                                  L"\\ResidentFlash\\System\\BoardDrivers.dll"};

// Writes the key's Prefix, Index and Dll; true when all three are set.
inline bool RegisterStandInDriver(const DriverKey& driver) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, driver.key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    auto setString = [&](const wchar_t* name, const wchar_t* value) {
        return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                              static_cast<DWORD>((lstrlenW(value) + 1) * sizeof(wchar_t))) ==
               ERROR_SUCCESS;
    };
    const bool ok =
        setString(L"Prefix", driver.prefix) && setString(L"Dll", driver.dll) &&
        RegSetValueExW(key, L"Index", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&driver.index),
                       sizeof(driver.index)) == ERROR_SUCCESS;
    RegCloseKey(key);
    return ok;
}

// Removes Prefix and Dll again (Index stays: the GPS key holds the port).
inline void UnregisterStandInDriver(const DriverKey& driver) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, driver.key, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return;
    RegDeleteValueW(key, L"Prefix");
    RegDeleteValueW(key, L"Dll");
    RegCloseKey(key);
}

// A driver registered for the life of this object.
class ScopedStandInDriver {
  public:
    explicit ScopedStandInDriver(const DriverKey& driver)
        : m_driver(driver), m_registered(RegisterStandInDriver(driver)) {}
    ~ScopedStandInDriver() { UnregisterStandInDriver(m_driver); }
    ScopedStandInDriver(const ScopedStandInDriver&) = delete;
    ScopedStandInDriver& operator=(const ScopedStandInDriver&) = delete;

    bool registered() const { return m_registered; }

  private:
    DriverKey m_driver;
    bool m_registered;
};

} // namespace standin_driver
