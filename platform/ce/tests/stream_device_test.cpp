#include <ce/stream_device.h>

#include "testing/files.h"
#include "test_stream_driver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

std::wstring DriverPath() {
    return test_support::ProgramFolder() + L"\\" + test_driver::kDllName;
}

std::string Text(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

HANDLE OpenDevice(const wchar_t* name, DWORD shareMode = FILE_SHARE_READ | FILE_SHARE_WRITE) {
    return ce::StreamCreateFile(name, GENERIC_READ | GENERIC_WRITE, shareMode, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Registers "TST1:" for the test and captures the driver's debug lines.
class StreamDevice : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ce::RegisterStreamDevice(L"TST", 1, DriverPath().c_str()));
        SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", m_log.c_str());
    }
    void TearDown() override {
        SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", nullptr);
        ce::UnregisterStreamDevice(L"TST", 1);
    }
    std::string DriverLog() const { return Text(test_support::ReadFileBytes(m_log)); }

    test_support::TempFolder m_folder{L"ce_device"};
    std::wstring m_log = m_folder.File(L"driver.log");
};

TEST_F(StreamDevice, OpenIoctlReadWriteCloseReachTheDriver) {
    HANDLE device = OpenDevice(L"TST1:");
    ASSERT_NE(device, INVALID_HANDLE_VALUE) << GetLastError();

    BYTE in[] = {1, 2, 3};
    BYTE out[8] = {};
    DWORD returned = 0;
    ASSERT_TRUE(ce::StreamDeviceIoControl(device, test_driver::kIoctlReverse, in, sizeof(in), out,
                                          sizeof(out), &returned, nullptr));
    EXPECT_EQ(returned, 3u);
    EXPECT_EQ(out[0], 3);
    EXPECT_EQ(out[2], 1);

    double speed = 0;
    ASSERT_TRUE(ce::StreamDeviceIoControl(device, test_driver::kIoctlSpeed, nullptr, 0, &speed,
                                          sizeof(speed), &returned, nullptr));
    EXPECT_EQ(speed, 12.5);

    SetLastError(0);
    EXPECT_FALSE(
        ce::StreamDeviceIoControl(device, 0x1234, nullptr, 0, nullptr, 0, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED)) << "driver's error kept";

    std::vector<BYTE> block(100, 0xEE);
    DWORD read = 0;
    ASSERT_TRUE(ce::StreamReadFile(device, block.data(), 100, &read, nullptr));
    ASSERT_EQ(read, test_driver::kMaxRead);
    for (DWORD i = 0; i < read; ++i)
        ASSERT_EQ(block[i], test_driver::ReadByte(i)) << "byte " << i;
    EXPECT_EQ(block[read], 0xEE) << "driver wrote past what it reported";

    const char message[] = "written";
    DWORD written = 0;
    ASSERT_TRUE(ce::StreamWriteFile(device, message, 7, &written, nullptr));
    EXPECT_EQ(written, 7u);
    char echo[16] = {};
    ASSERT_TRUE(ce::StreamDeviceIoControl(device, test_driver::kIoctlLastWrite, nullptr, 0, echo,
                                          sizeof(echo), &returned, nullptr));
    EXPECT_EQ(std::string(echo, returned), "written");

    EXPECT_TRUE(ce::StreamCloseHandle(device));
    EXPECT_EQ(GetModuleHandleW(test_driver::kDllName), nullptr) << "driver still loaded";
    EXPECT_EQ(DriverLog(), "TST_Init \n"
                           "TST_Open C0000000 3\n"
                           "TST_IOControl 00222800\n"
                           "TST_IOControl 001B2050\n"
                           "TST_IOControl 00001234\n"
                           "TST_IOControl 00222808\n"
                           "TST_Close\n"
                           "TST_Deinit\n");

    // The handle is gone: the calls now fail as Win32 does for it.
    EXPECT_FALSE(ce::StreamReadFile(device, block.data(), 1, &read, nullptr));
    EXPECT_FALSE(ce::StreamCloseHandle(device));
}

TEST_F(StreamDevice, NamesWithoutADriverFail) {
    struct Case {
        const char* what;
        const wchar_t* name;
    };
    const Case cases[] = {
        {"unknown prefix", L"XYZ1:"},
        {"other index", L"TST2:"},
        {"failing init", L"FAI1:"},
    };
    ASSERT_TRUE(ce::RegisterStreamDevice(L"FAI", 1, DriverPath().c_str()));
    for (const Case& c : cases) {
        SetLastError(0);
        EXPECT_EQ(OpenDevice(c.name), INVALID_HANDLE_VALUE) << c.what;
        EXPECT_NE(GetLastError(), 0u) << c.what;
    }
    SetLastError(0);
    EXPECT_EQ(OpenDevice(L"XYZ1:"), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    ce::UnregisterStreamDevice(L"FAI", 1);

    // "COM7:" without a driver never reaches a host serial port.
    EXPECT_EQ(ce::StreamCreateFile(L"COM7:", 0, 0, nullptr, OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(StreamDeviceName, RecognisesOnlyThreeLettersADigitAndAColon) {
    struct Case {
        const wchar_t* name;
        bool device;
    };
    const Case cases[] = {
        {L"DMB1:", true},
        {L"mai1:", true},
        {L"COM7:", true},
        {L"COM0:", true},
        {L"COM10:", false},
        {L"CO7:", false},
        {L"COM7", false},
        {L"COM:", false},
        {L"C0M7:", false},
        {L"", false},
        {L"\\DataStorage\\x", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ce::IsStreamDeviceName(c.name), c.device)
            << std::string(c.name, c.name + wcslen(c.name));
    }
    EXPECT_FALSE(ce::IsStreamDeviceName(nullptr));
    EXPECT_FALSE(ce::RegisterStreamDevice(L"TS", 1, L"x.dll"));
    EXPECT_FALSE(ce::RegisterStreamDevice(L"TST", 10, L"x.dll"));
    EXPECT_FALSE(ce::RegisterStreamDevice(L"TST", 1, L""));
}

TEST_F(StreamDevice, ShareModeReachesTheDriverAndTheNameIgnoresCase) {
    HANDLE first = OpenDevice(L"tst1:", 0);
    ASSERT_NE(first, INVALID_HANDLE_VALUE) << GetLastError();
    SetLastError(0);
    EXPECT_EQ(OpenDevice(L"TST1:", 0), INVALID_HANDLE_VALUE) << "exclusive open twice";
    EXPECT_EQ(GetLastError(), test_driver::kExclusiveError);
    EXPECT_TRUE(ce::StreamCloseHandle(first));

    HANDLE again = OpenDevice(L"TST1:", 0);
    EXPECT_NE(again, INVALID_HANDLE_VALUE) << "exclusive lock outlived its handle";
    EXPECT_TRUE(ce::StreamCloseHandle(again));
}

TEST_F(StreamDevice, DriverStaysLoadedUntilItsLastHandleCloses) {
    HANDLE first = OpenDevice(L"TST1:");
    HANDLE second = OpenDevice(L"TST1:");
    ASSERT_NE(first, INVALID_HANDLE_VALUE);
    ASSERT_NE(second, INVALID_HANDLE_VALUE);
    EXPECT_NE(first, second);
    EXPECT_TRUE(ce::StreamCloseHandle(first));
    EXPECT_NE(GetModuleHandleW(test_driver::kDllName), nullptr);
    BYTE byte = 0;
    DWORD read = 0;
    EXPECT_TRUE(ce::StreamReadFile(second, &byte, 1, &read, nullptr));
    EXPECT_TRUE(ce::StreamCloseHandle(second));
    EXPECT_EQ(GetModuleHandleW(test_driver::kDllName), nullptr);
    EXPECT_EQ(DriverLog(), "TST_Init \nTST_Open C0000000 3\nTST_Open C0000000 3\nTST_Close\n"
                           "TST_Close\nTST_Deinit\n");
}

TEST_F(StreamDevice, CloseWhileAnotherThreadReads) {
    HANDLE device = OpenDevice(L"TST1:");
    ASSERT_NE(device, INVALID_HANDLE_VALUE);
    std::atomic<int> reads{0};
    std::thread reader([&] {
        BYTE block[test_driver::kMaxRead];
        DWORD read = 0;
        while (ce::StreamReadFile(device, block, sizeof(block), &read, nullptr))
            ++reads;
    });
    while (reads < 100)
        Sleep(1);
    EXPECT_TRUE(ce::StreamCloseHandle(device));
    reader.join();
    EXPECT_EQ(GetModuleHandleW(test_driver::kDllName), nullptr);
    const std::string log = DriverLog();
    EXPECT_EQ(log.substr(log.size() - 21), "TST_Close\nTST_Deinit\n");
}

TEST(StreamDeviceRegistry, FindsDriversUnderDriversBuiltIn) {
    const std::wstring keyName = L"CeLayerTest" + std::to_wstring(GetCurrentProcessId());
    const std::wstring keyPath = L"Drivers\\BuiltIn\\" + keyName;
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const std::wstring dll = DriverPath();
    const DWORD index = 4;
    RegSetValueExW(key, L"Prefix", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"tst"), 4 * 2);
    RegSetValueExW(key, L"Index", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&index), 4);
    RegSetValueExW(key, L"Dll", 0, REG_SZ, reinterpret_cast<const BYTE*>(dll.c_str()),
                   static_cast<DWORD>((dll.size() + 1) * 2));
    RegCloseKey(key);

    test_support::TempFolder folder(L"ce_registry");
    const std::wstring log = folder.File(L"driver.log");
    SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", log.c_str());
    HANDLE device = OpenDevice(L"TST4:");
    const DWORD openError = GetLastError();
    HANDLE other = OpenDevice(L"TST5:");
    if (device != INVALID_HANDLE_VALUE)
        ce::StreamCloseHandle(device);
    SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", nullptr);
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, keyPath.c_str());

    ASSERT_NE(device, INVALID_HANDLE_VALUE) << openError;
    EXPECT_EQ(other, INVALID_HANDLE_VALUE);
    // The driver's context is its own key, where it can read its settings.
    const std::string driverLog = Text(test_support::ReadFileBytes(log));
    const std::string firstLine = driverLog.substr(0, driverLog.find('\n'));
    EXPECT_EQ(firstLine,
              "TST_Init Drivers\\BuiltIn\\" + std::string(keyName.begin(), keyName.end()));
}

TEST(StreamDeviceFallThrough, OrdinaryHandlesReachWin32) {
    test_support::TempFolder folder(L"ce_files");
    const std::wstring path = folder.File(L"plain.bin");
    HANDLE file = ce::StreamCreateFile(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << GetLastError();
    DWORD done = 0;
    ASSERT_TRUE(ce::StreamWriteFile(file, "abcdef", 6, &done, nullptr));
    EXPECT_EQ(done, 6u);
    ASSERT_NE(SetFilePointer(file, 2, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
    char back[8] = {};
    ASSERT_TRUE(ce::StreamReadFile(file, back, sizeof(back), &done, nullptr));
    EXPECT_EQ(std::string(back, done), "cdef");
    // An ioctl a file does not take fails as Win32 says, not as a device.
    EXPECT_FALSE(ce::StreamDeviceIoControl(file, test_driver::kIoctlReverse, nullptr, 0, nullptr, 0,
                                           &done, nullptr));
    EXPECT_TRUE(ce::StreamCloseHandle(file));
    EXPECT_FALSE(CloseHandle(file)) << "StreamCloseHandle did not close the file";
    EXPECT_EQ(test_support::ReadFileBytes(path), (std::vector<uint8_t>{'a', 'b', 'c', 'd', 'e', 'f'}));

    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    EXPECT_TRUE(ce::StreamCloseHandle(event));
}

} // namespace
