// Registering the stand-in receiver "DMB1:" for a test's run: its driver
// key, with the scenario the test wants it to broadcast.
#pragma once

#include "driver_registration.h"

#include <string>

namespace receiver_standin {

constexpr standin_driver::DriverKey kReceiverDriver = {
    L"Drivers\\BuiltIn\\DMB", L"DMB", 1, L"\\ResidentFlash\\System\\ReceiverDriver.dll"};

// The scenario of the device image.
constexpr const wchar_t* kDefaultScenarioPath = L"\\ResidentFlash\\System\\DMB1\\scenario.ini";

// The driver registered with a scenario for the life of this object.
class ScopedReceiverDriver {
  public:
    explicit ScopedReceiverDriver(const std::wstring& scenarioPath = kDefaultScenarioPath)
        : m_driver(kReceiverDriver) {
        m_registered = m_driver.registered() && SetScenario(scenarioPath);
    }
    ~ScopedReceiverDriver() {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kReceiverDriver.key, 0, KEY_SET_VALUE, &key) ==
            ERROR_SUCCESS) {
            RegDeleteValueW(key, L"Scenario");
            RegCloseKey(key);
        }
    }
    ScopedReceiverDriver(const ScopedReceiverDriver&) = delete;
    ScopedReceiverDriver& operator=(const ScopedReceiverDriver&) = delete;

    bool registered() const { return m_registered; }

  private:
    static bool SetScenario(const std::wstring& path) {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kReceiverDriver.key, 0, KEY_SET_VALUE, &key) !=
            ERROR_SUCCESS)
            return false;
        const bool set =
            RegSetValueExW(key, L"Scenario", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                           static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t))) ==
            ERROR_SUCCESS;
        RegCloseKey(key);
        return set;
    }

    standin_driver::ScopedStandInDriver m_driver;
    bool m_registered = false;
};

} // namespace receiver_standin
