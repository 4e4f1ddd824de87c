// The stand-in board driver "MAI1:" takes the booting-done byte through
// the CE layer's device routing, as the controller sends it.
#include "driver_registration.h"
#include "shared_board.h"

#include <ce/stream_device.h>

#include <gtest/gtest.h>

namespace {

constexpr DWORD kIoctlBootingDone = 0x88542EFC;

TEST(BoardDriver, TakesBootingDone) {
    standin_driver::ScopedStandInDriver driver(standin_driver::kMaiDriver);
    ASSERT_TRUE(driver.registered());
    board::SharedBoard board;
    board.PowerOn();
    ASSERT_TRUE(board.ClearLog());

    HANDLE device =
        ce::StreamCreateFile(L"MAI1:", GENERIC_READ | GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0, nullptr);
    ASSERT_NE(device, INVALID_HANDLE_VALUE) << "error " << GetLastError();
    BYTE done = 1;
    DWORD returned = 7;
    EXPECT_TRUE(ce::StreamDeviceIoControl(device, kIoctlBootingDone, &done, 1, nullptr, 0,
                                          &returned, nullptr));
    EXPECT_EQ(returned, 0u);
    EXPECT_FALSE(
        ce::StreamDeviceIoControl(device, 0x1234, &done, 1, nullptr, 0, &returned, nullptr));
    EXPECT_TRUE(ce::StreamCloseHandle(device));

    EXPECT_EQ(board.Snapshot().driverBootingDone, 1);
    EXPECT_NE(board::ReadLog().find("MAI1: refused IOControl 0x00001234"), std::string::npos);
    board.PowerOn();
}

} // namespace
