// The running unit's storage watch: the SD card and the USB disk of the
// device image taken out and put back (their folders moved away and back),
// and a folder made in the root. A window of the test hears what every
// top-level window hears: 82 with the SD card's used percentage or 83 on
// every change, 84 only when the USB disk came or went. Taking the SD card
// out under the navigation brings up popup kind 15 on top of it.
#include "unit_run.h"

#include "common/message_codes.h"
#include "common/message_names.h"
#include "common/window_titles.h"

#include <program_test_support.h>

#include "testing/logs.h"
#include "testing/peer_window.h"
#include "testing/pixels.h"
#include "testing/process.h"
#include "testing/wait.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using system_test::RestoreRoot;
using system_test::TakenOut;
using test_support::WaitFor;
namespace c2g = ipc::controller_to_gui;

constexpr DWORD kBootLimitMs = 20000;
constexpr DWORD kNewsLimitMs = 10000;
constexpr DWORD kRestartLimitMs = 15000;

const wchar_t kDebugLog[] = L"D:\\TEMP\\storage_news_test.log";
const wchar_t kSdRoot[] = L"D:\\SDMMC DISK";
const wchar_t kUsbRoot[] = L"D:\\USB DISK";
const wchar_t kRootFolder[] = L"D:\\storage news test";
const wchar_t kNavigation[] = L"D:\\SDMMC DISK\\Routima_Qarvi\\Bin\\Qarvi_DMU.exe";

const wchar_t kBoardLog[] = L"D:\\TEMP\\board.log";

bool BoardLogHas(const std::string& line) {
    for (const std::string& logged : test_support::LogLines(L"board")) {
        if (logged == line)
            return true;
    }
    return false;
}

// The used percentage as the controller measures the card.
int32_t SdUsedPercent() {
    ULARGE_INTEGER freeToCaller, total, totalFree;
    if (!GetDiskFreeSpaceExW(kSdRoot, &freeToCaller, &total, &totalFree))
        return -1;
    const uint64_t totalMb = total.QuadPart / 1000000;
    const uint64_t usedMb = (total.QuadPart - totalFree.QuadPart) / 1000000;
    return totalMb == 0 ? 0 : static_cast<int32_t>(usedMb * 100 / totalMb);
}

class StorageNewsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const wchar_t* title : system_test::UnitWindowTitles())
            ASSERT_EQ(FindWindowW(nullptr, title), nullptr)
                << "a window of an earlier run is still there";
        // The first start: the unit boots to the main menu.
        system_test::EmptyDataStorage();
        RestoreRoot(kSdRoot);
        RestoreRoot(kUsbRoot);
        RemoveDirectoryW(kRootFolder);
        ASSERT_NE(GetFileAttributesW(kSdRoot), INVALID_FILE_ATTRIBUTES);
        ASSERT_NE(GetFileAttributesW(kUsbRoot), INVALID_FILE_ATTRIBUTES);
        DeleteFileW(kBoardLog);
        m_controllerToGui = RegisterWindowMessageW(ipc::message_name::CONTROLLER_TO_GUI_MSG);

        m_listener = std::make_unique<test_support::PeerWindow>(L"STORAGE_NEWS_LISTENER");
        ASSERT_TRUE(m_run.Start());
        // The main menu is shown once the controller's frame is up, and
        // with it the watch thread.
        ASSERT_TRUE(
            WaitFor([] { return system_test::IsShown(ipc::title::MAINSCREEN); }, kBootLimitMs));
    }

    void TearDown() override {
        EXPECT_TRUE(m_run.End());
        RemoveDirectoryW(kRootFolder);
    }

    // Where the news after the next step begins.
    size_t Mark() const { return m_listener->Received().size(); }

    // The argument of the first code `code` heard since `from`.
    std::optional<int32_t> Heard(size_t from, uint32_t code) const {
        const auto& received = m_listener->Received();
        for (size_t i = from; i < received.size(); ++i) {
            if (received[i].message == m_controllerToGui && received[i].wParam == code)
                return static_cast<int32_t>(received[i].lParam);
        }
        return std::nullopt;
    }

    std::optional<int32_t> WaitToHear(size_t from, uint32_t code) const {
        WaitFor([&] { return Heard(from, code).has_value(); }, kNewsLimitMs);
        return Heard(from, code);
    }

    void ExpectSdInserted(size_t from) const {
        const auto percent = WaitToHear(from, c2g::CONTROLLER_2_GUI_SD_INSERTED);
        ASSERT_TRUE(percent.has_value()) << "82 heard";
        // The card may fill a little between the two measurements.
        EXPECT_NEAR(*percent, SdUsedPercent(), 1);
    }

    UINT m_controllerToGui = 0;
    std::unique_ptr<test_support::PeerWindow> m_listener;
    system_test::UnitRun m_run{kDebugLog};
};

TEST_F(StorageNewsTest, SdCardOutAndIn) {
    const size_t out = Mark();
    TakenOut sd(kSdRoot);
    ASSERT_TRUE(sd.Out());
    EXPECT_EQ(WaitToHear(out, c2g::CONTROLLER_2_GUI_SD_REMOVED), 0);

    const size_t in = Mark();
    ASSERT_TRUE(sd.PutBack());
    ExpectSdInserted(in);
    // Posts reach a window in order: an 84 of either change would have come
    // before the 82 of the second.
    EXPECT_FALSE(Heard(out, c2g::CONTROLLER_2_GUI_USB_STATE)) << "the USB disk stayed";
    EXPECT_EQ(FindWindowW(nullptr, ipc::title::POPUP), nullptr)
        << "no navigation ran from the card";
}

TEST_F(StorageNewsTest, UsbDiskOutAndIn) {
    const size_t out = Mark();
    TakenOut usb(kUsbRoot);
    ASSERT_TRUE(usb.Out());
    EXPECT_EQ(WaitToHear(out, c2g::CONTROLLER_2_GUI_USB_STATE), 0);
    ExpectSdInserted(out);

    const size_t in = Mark();
    ASSERT_TRUE(usb.PutBack());
    EXPECT_EQ(WaitToHear(in, c2g::CONTROLLER_2_GUI_USB_STATE), 1);
    ExpectSdInserted(in);
}

TEST_F(StorageNewsTest, AFolderMadeInTheRootTellsTheSdCardAgainNotTheUsbDisk) {
    const size_t made = Mark();
    ASSERT_TRUE(CreateDirectoryW(kRootFolder, nullptr));
    ExpectSdInserted(made);

    const size_t removed = Mark();
    ASSERT_TRUE(RemoveDirectoryW(kRootFolder));
    ExpectSdInserted(removed);
    EXPECT_FALSE(Heard(made, c2g::CONTROLLER_2_GUI_USB_STATE));
    EXPECT_FALSE(Heard(made, c2g::CONTROLLER_2_GUI_SD_REMOVED));
}

TEST_F(StorageNewsTest, SdCardOutUnderTheNavigationBringsUpItsPopup) {
    test_support::StartedProcess navigation(kNavigation, L"1");
    ASSERT_TRUE(navigation.Started());
    ASSERT_NE(test_support::WaitForWindow(ipc::title::NAVIGATION, kNewsLimitMs), nullptr);

    const size_t out = Mark();
    TakenOut sd(kSdRoot);
    ASSERT_TRUE(sd.Out());
    EXPECT_EQ(WaitToHear(out, c2g::CONTROLLER_2_GUI_SD_REMOVED), 0);
    HWND popup = test_support::WaitForWindow(ipc::title::POPUP, kNewsLimitMs);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(WaitFor([popup] { return (GetWindowLongW(popup, GWL_EXSTYLE) & WS_EX_TOPMOST); },
                        kNewsLimitMs))
        << "the popup is over the navigation";
    const std::wstring commandLine = system_test::CommandLineOf(popup);
    EXPECT_EQ(commandLine.substr(commandLine.find_last_of(L' ') + 1), L"15") << "kind 15";
    // Kind 15 restarts the unit after five seconds.
    EXPECT_TRUE(WaitFor([] { return BoardLogHas("ResetSystem"); }, kRestartLimitMs));
}

TEST_F(StorageNewsTest, TheWatchStopsWithTheController) {
    HWND controller = FindWindowW(nullptr, ipc::title::CONTROLLER);
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(PostMessageW(controller, WM_CLOSE, 0, 0));
    EXPECT_TRUE(test_support::WaitUntilGone(ipc::title::CONTROLLER, kNewsLimitMs));
    EXPECT_TRUE(WaitFor([this] { return m_run.CountInLog("CMainFrame::~CMainFrame()") == 1; },
                        kNewsLimitMs));
    EXPECT_EQ(m_run.CountInLog("storage watch did not stop"), 0u);
}

} // namespace
