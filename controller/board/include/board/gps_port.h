// The GPS receiver's port: its number from the registry, the port opened
// as a stream device "COM<n>:", and the vehicle's ground speed read from it.
// Opened at start-up and kept for the life of the controller unless the
// factory mode closes it. The speed-dependent volume thread reads the
// speed while the UI thread may close the port.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <string>

namespace controller {

class GpsPort {
  public:
    static constexpr const wchar_t* kRegistryKey = L"Drivers\\BuiltIn\\GPS";
    static constexpr DWORD kDefaultPort = 7;
    static constexpr DWORD kIoctlGroundSpeed = 0x1B2050;
    // The speed when there is no port or no answer, in metres per second.
    static constexpr double kNoSpeed = -1.0;

    // `registryKey` below HKEY_LOCAL_MACHINE holds "Index" and "DbgMsgEnable".
    explicit GpsPort(std::wstring registryKey = kRegistryKey);
    ~GpsPort();
    GpsPort(const GpsPort&) = delete;
    GpsPort& operator=(const GpsPort&) = delete;

    // Reads the port number (7 when the key or the value is missing) and
    // the debug flag, then opens "COM<n>:"; true when it opened.
    bool StartGpsApi();
    // Closes the port; false when none is open or the close failed.
    bool CloseGps();

    bool IsOpen() const { return m_port.load() != nullptr; }
    DWORD Port() const { return m_portNumber; }
    DWORD DebugFlag() const { return m_debugFlag; }

    // The ground speed in metres per second; kNoSpeed without a port or
    // when the driver gives no speed.
    double GroundSpeed();
    // The same in km/h.
    double GroundSpeedKmh();

  private:
    void Log(const char* format, ...) const __attribute__((format(printf, 2, 3)));

    std::wstring m_registryKey;
    std::atomic<HANDLE> m_port{nullptr};
    DWORD m_portNumber = kDefaultPort;
    // Bit 0 set allows the GPS log lines.
    DWORD m_debugFlag = 1;
};

} // namespace controller
