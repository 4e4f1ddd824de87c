#include "board/gps_port.h"

#include "services/debug_log.h"

#include <ce/stream_device.h>

#include <cstdarg>
#include <cstdio>

namespace controller {
namespace {

bool ReadDword(HKEY key, const wchar_t* name, DWORD& value) {
    DWORD type = 0;
    DWORD read = 0;
    DWORD size = sizeof(read);
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&read), &size) !=
            ERROR_SUCCESS ||
        size != sizeof(read))
        return false;
    value = read;
    return true;
}

} // namespace

GpsPort::GpsPort(std::wstring registryKey) : m_registryKey(std::move(registryKey)) {}

GpsPort::~GpsPort() {
    if (IsOpen())
        CloseGps();
}

void GpsPort::Log(const char* format, ...) const {
    if ((m_debugFlag & 1) == 0)
        return;
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    DebugLog("%s", line);
}

bool GpsPort::StartGpsApi() {
    Log("Enter StartGpsApi...\n");
    // Opening again starts from a closed port.
    if (IsOpen())
        CloseGps();
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, m_registryKey.c_str(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        Log("Failed open key,set to default 7");
        m_portNumber = kDefaultPort;
    } else {
        DWORD index = 0;
        if (ReadDword(key, L"Index", index)) {
            Log("RegQueryValueEx OK ! %lu", static_cast<unsigned long>(index));
            m_portNumber = index;
        } else {
            Log("RegQueryValueEx Failed ! set to default 7");
            m_portNumber = kDefaultPort;
        }
        DWORD flag = 0;
        m_debugFlag = ReadDword(key, L"DbgMsgEnable", flag) ? flag : 1;
        RegCloseKey(key);
    }

    wchar_t name[16];
    std::swprintf(name, sizeof(name) / sizeof(name[0]), L"COM%lu:",
                  static_cast<unsigned long>(m_portNumber));
    Log("%ls", name);

    HANDLE port = ce::StreamCreateFile(name, 0, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (port == INVALID_HANDLE_VALUE) {
        m_port = nullptr;
        Log("Unable to open COM7 to establish buffer.\n");
        return false;
    }
    m_port = port;
    Log("Createfile succeeded...\n");
    return true;
}

bool GpsPort::CloseGps() {
    HANDLE port = m_port.exchange(nullptr);
    if (port == nullptr)
        return false;
    if (!ce::StreamCloseHandle(port)) {
        Log("CloseHandle on GPS port failed: 0x%lx.\n", static_cast<unsigned long>(GetLastError()));
        return false;
    }
    return true;
}

double GpsPort::GroundSpeed() {
    HANDLE port = m_port.load();
    if (port == nullptr)
        return kNoSpeed;
    double speed = 0.0;
    DWORD returned = 0;
    // A driver that reports success with fewer than 8 bytes gave no speed.
    if (!ce::StreamDeviceIoControl(port, kIoctlGroundSpeed, nullptr, 0, &speed, sizeof(speed),
                                   &returned, nullptr) ||
        returned < sizeof(speed)) {
        Log("Get Ground Speed failed!\r\n");
        return kNoSpeed;
    }
    return speed;
}

double GpsPort::GroundSpeedKmh() {
    return GroundSpeed() * 3.6;
}

} // namespace controller
