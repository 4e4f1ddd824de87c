// The watch thread on a folder of its own: folders made, removed and
// renamed in it wake it, and it stops through its event when asked.
#include "storage_watch/storage_watch.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace storage_watch {
namespace {

constexpr DWORD kWakeLimitMs = 5000;

class StorageWatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_folder = L"\\TEMP\\storage_watch_test_" + std::to_wstring(GetCurrentProcessId());
        ASSERT_TRUE(CreateDirectoryW(m_folder.c_str(), nullptr) ||
                    GetLastError() == ERROR_ALREADY_EXISTS);
        m_woken = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        ASSERT_NE(m_woken, nullptr);
    }

    void TearDown() override {
        ASSERT_TRUE(m_watch.Stop());
        for (const wchar_t* name : {L"\\SDMMC DISK", L"\\USB DISK", L"\\moved"})
            RemoveDirectoryW((m_folder + name).c_str());
        RemoveDirectoryW(m_folder.c_str());
        CloseHandle(m_woken);
    }

    bool StartWatch() {
        return m_watch.Start(m_folder, [this] {
            ++m_reports;
            SetEvent(m_woken);
        });
    }

    // Waits for the next report after a change.
    bool Woken() { return WaitForSingleObject(m_woken, kWakeLimitMs) == WAIT_OBJECT_0; }

    std::wstring Path(const wchar_t* name) const { return m_folder + name; }

    std::wstring m_folder;
    HANDLE m_woken = nullptr;
    std::atomic<int> m_reports{0};
    StorageWatch m_watch;
};

TEST_F(StorageWatchTest, FoldersComingAndGoingWakeIt) {
    ASSERT_TRUE(StartWatch());
    ASSERT_TRUE(m_watch.Running());

    ASSERT_TRUE(CreateDirectoryW(Path(L"\\SDMMC DISK").c_str(), nullptr));
    EXPECT_TRUE(Woken()) << "a folder made";
    ASSERT_TRUE(MoveFileW(Path(L"\\SDMMC DISK").c_str(), Path(L"\\moved").c_str()));
    EXPECT_TRUE(Woken()) << "a folder renamed";
    ASSERT_TRUE(RemoveDirectoryW(Path(L"\\moved").c_str()));
    EXPECT_TRUE(Woken()) << "a folder removed";
    ASSERT_TRUE(CreateDirectoryW(Path(L"\\USB DISK").c_str(), nullptr));
    EXPECT_TRUE(Woken()) << "another folder made";
    EXPECT_GE(m_reports.load(), 4);
}

TEST_F(StorageWatchTest, StopsThroughItsEvent) {
    ASSERT_TRUE(StartWatch());
    EXPECT_TRUE(m_watch.Stop());
    EXPECT_FALSE(m_watch.Running());
    EXPECT_TRUE(m_watch.Stop()) << "a second stop has nothing to do";

    ASSERT_TRUE(CreateDirectoryW(Path(L"\\SDMMC DISK").c_str(), nullptr));
    EXPECT_EQ(WaitForSingleObject(m_woken, 300), static_cast<DWORD>(WAIT_TIMEOUT))
        << "a stopped watch reports nothing";
}

TEST_F(StorageWatchTest, StartsOnceAndNotOnAMissingFolder) {
    StorageWatch missing;
    EXPECT_FALSE(missing.Start(Path(L"\\no such folder"), [] {}));
    EXPECT_FALSE(missing.Running());

    ASSERT_TRUE(StartWatch());
    EXPECT_FALSE(m_watch.Start(m_folder, [] {})) << "one thread per watch";
}

TEST_F(StorageWatchTest, EndsWithItsOwner) {
    HANDLE reported = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(reported, nullptr);
    {
        StorageWatch watch;
        ASSERT_TRUE(watch.Start(m_folder, [reported] { SetEvent(reported); }));
    }
    ASSERT_TRUE(CreateDirectoryW(Path(L"\\SDMMC DISK").c_str(), nullptr));
    EXPECT_EQ(WaitForSingleObject(reported, 300), static_cast<DWORD>(WAIT_TIMEOUT));
    CloseHandle(reported);
}

} // namespace
} // namespace storage_watch
