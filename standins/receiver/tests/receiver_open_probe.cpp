// Opens "DMB1:" as the unit's programs do, from a process of its own:
// exit code 0 when it opened (held for the milliseconds given on the
// command line, then closed), 1 when another handle holds the receiver,
// 2 for any other failure.
#include "common/receiver_driver.h"

#include <ce/stream_device.h>

#include <cstdlib>

int main(int argc, char** argv) {
    HANDLE device = ce::StreamCreateFile(receiver_driver::kDeviceName, GENERIC_READ | GENERIC_WRITE,
                                         0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (device == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? 1 : 2;
    if (argc > 1)
        Sleep(static_cast<DWORD>(std::strtoul(argv[1], nullptr, 10)));
    ce::StreamCloseHandle(device);
    return 0;
}
