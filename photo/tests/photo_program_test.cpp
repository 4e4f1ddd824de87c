// Lumipic.exe on its own, with a window "CONTROLLER" of the test in place
// of the controller: the start-up handshake lists the device image's SD
// card; a folder's thumbnails are asked for one at a time, also while the
// page turns, and an answer the test makes from a surface of its own shows
// in its cell while a stale one is dropped; the controller's close and a
// window close during the scan end the program at once without a word to
// the controller.
#include "photo_layout.h"

#include "common/message_codes.h"
#include "common/payloads.h"
#include "common/settings_record.h"
#include "common/window_titles.h"
#include "testing/files.h"
#include "testing/gui_program_test.h"
#include "testing/pixels.h"

#include <ce/shared_surface.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

using namespace test_support;
namespace c2g = ipc::controller_to_gui;
namespace g2c = ipc::gui_to_controller;
namespace copydata = ipc::copydata_to_gui;
namespace to_controller = ipc::copydata_to_controller;

const wchar_t kLumipic[] = L"D:\\ResidentFlash\\System\\Lumipic.exe";
const wchar_t kDebugLog[] = L"\\TEMP\\photo_program_test.log";
// The sample card's holiday: nine pictures, two pages; by name, Beach.jpg
// comes first and Sunset.bmp alone on the second page.
const wchar_t kBeach[] = L"\\SDMMC DISK\\Pictures\\Holiday\\Beach.jpg";
const wchar_t kSunset[] = L"\\SDMMC DISK\\Pictures\\Holiday\\Sunset.bmp";

// The folder rows of list mode and the folder icon's amber in them.
constexpr int kRowTop = 136, kRowPitch = 46;
constexpr POINT kFirstRowIcon = {226, 159};
constexpr COLORREF kFolderIconColour = RGB(0xE3, 0xA9, 0x4B);
// The first thumbnail cell's middle.
constexpr POINT kFirstCell = {156 + 64, 79 + 54};
constexpr COLORREF kAnswerColour = RGB(0xC8, 0x1E, 0x28);

bool Near(COLORREF a, COLORREF b) {
    constexpr int kTolerance = 24;
    return std::abs(GetRValue(a) - GetRValue(b)) <= kTolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= kTolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= kTolerance;
}

class PhotoProgramTest : public GuiProgramTest {
  protected:
    PhotoProgramTest()
        : GuiProgramTest({kLumipic, ipc::title::PHOTO, photo::kPhotoViewId,
                          static_cast<int>(g2c::PHOTO_GUI_INIT)}) {}

    void SetUp() override {
        GuiProgramTest::SetUp();
        DeleteFileW(kDebugLog);
        SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", kDebugLog);
    }

    std::string DebugLog() const { return ReadFileText(kDebugLog); }
    size_t CountInLog(const std::string& text) const {
        const std::string log = DebugLog();
        size_t count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++count;
        return count;
    }

    // A record of the controller as it sends them: the code in dwData,
    // its "CONTROLLER_TO_GUI_MSG" id as wParam.
    void SendRecord(uint32_t code, const void* data, size_t size) {
        COPYDATASTRUCT record = {code, static_cast<DWORD>(size), const_cast<void*>(data)};
        DWORD_PTR ignored = 0;
        ASSERT_NE(SendMessageTimeoutW(m_frame, WM_COPYDATA, m_controllerToGui,
                                      reinterpret_cast<LPARAM>(&record), SMTO_NORMAL, kLimitMs,
                                      &ignored),
                  0);
    }

    // The start-up handshake: the settings record, then "ready", which
    // starts the scan of the card; waits until the folders are listed.
    void HandShake() {
        const ipc::SettingsRecord record;
        ASSERT_NO_FATAL_FAILURE(SendRecord(copydata::PHOTO_INITIALIZE, &record, sizeof record));
        FromController(c2g::CONTROLLER_2_PHOTO_GUI_READY, 0);
        ASSERT_TRUE(WaitFor([&] { return CountInLog("PHOTO___ folder map of") == 1; }))
            << DebugLog();
        ASSERT_TRUE(WaitFor([&] { return CountInLog("PHOTO___ loading picture off") == 1; }));
    }

    // The controller's answer to a thumbnail request: the notice naming
    // the path, then the surface, filled with one colour.
    void AnswerThumbnail(const std::wstring& path, COLORREF colour) {
        ASSERT_NO_FATAL_FAILURE(SendRecord(copydata::PHOTO_PREDRAW_THUMPNAILLIST_ITEM, path.data(),
                                           path.size() * sizeof(wchar_t)));
        ce::SharedSurface surface;
        ASSERT_TRUE(surface.Create(photo::kThumbnailWidth, photo::kThumbnailHeight));
        HBRUSH brush = CreateSolidBrush(colour);
        ASSERT_NE(brush, nullptr);
        const RECT all = {0, 0, surface.Width(), surface.Height()};
        FillRect(surface.GetDC(), &all, brush);
        DeleteObject(brush);
        ipc::ThumbnailAnswer answer = {};
        answer.surface = surface.Token();
        ASSERT_NO_FATAL_FAILURE(
            SendRecord(copydata::CONTROLLER_2_PHOTO_GUI_THUMBNAIL, &answer, sizeof answer));
    }

    size_t ThumbnailRequests() const {
        return m_controller.CopyCount(to_controller::PHOTO_GUI_GET_THUMBNAIL);
    }

    bool ExitsWithCodeOne() {
        return m_process->WaitForExit(kLimitMs) && m_process->ExitCode() == 1;
    }
};

TEST_F(PhotoProgramTest, OneThumbnailRequestIsOutAtATimeAndAStaleAnswerIsDropped) {
    Start();
    ASSERT_NO_FATAL_FAILURE(HandShake());
    ShowOnScreen();
    EXPECT_TRUE(WaitFor([&] { return ScreenPixel(kFirstRowIcon) == kFolderIconColour; }))
        << "the folders are listed";

    // "Holiday", the third folder by name (after "Day trip" and "Family").
    Tap({400, kRowTop + 2 * kRowPitch + kRowPitch / 2});
    ASSERT_TRUE(WaitFor([&] { return ThumbnailRequests() == 1; })) << DebugLog();
    // Taps reach the page keys once the loading picture has gone.
    ASSERT_TRUE(WaitFor([&] { return CountInLog("PHOTO___ loading picture off") == 2; }));

    // The page turns while Beach.jpg is asked for: no second request.
    const photo::PhotoButtonLayout& next = photo::kPhotoButtons[photo::kButtonNextPage];
    Tap({next.x + next.width / 2, next.y + next.height / 2});
    Settle();
    PumpFor(500);
    EXPECT_EQ(ThumbnailRequests(), 1u) << "one request out at a time";

    // Beach.jpg's answer is no longer for the page shown: dropped, and the
    // chain asks for Sunset.bmp, which the next answer shows.
    ASSERT_NO_FATAL_FAILURE(AnswerThumbnail(kBeach, RGB(0, 0xFF, 0)));
    ASSERT_TRUE(WaitFor([&] { return ThumbnailRequests() == 2; }));
    EXPECT_EQ(CountInLog("PHOTO___ thumbnail surfaces:"), 0u) << "the stale answer kept nothing";
    ASSERT_NO_FATAL_FAILURE(AnswerThumbnail(kSunset, kAnswerColour));
    EXPECT_EQ(CountInLog("PHOTO___ thumbnail surfaces: 1"), 1u);
    EXPECT_TRUE(WaitFor([&] { return Near(ScreenPixel(kFirstCell), kAnswerColour); }))
        << "the answer shows in the page's first cell";
    PumpFor(500);
    EXPECT_EQ(ThumbnailRequests(), 2u) << "the page has no other picture";
}

TEST_F(PhotoProgramTest, TheControllersCloseEndsTheProgramWithoutAWord) {
    Start();
    ASSERT_NO_FATAL_FAILURE(HandShake());
    const size_t posts = Posts().size();
    FromController(c2g::CLOSE_PHOTO_APPLICATION, 0);
    EXPECT_TRUE(ExitsWithCodeOne());
    EXPECT_EQ(CountInLog("PHOTO___ receive CLOSE_PHOTO_APPLICATION"), 1u);
    EXPECT_EQ(Posts().size(), posts) << "nothing is sent to the controller";
}

TEST_F(PhotoProgramTest, AWindowCloseDuringTheScanEndsTheProgramAtOnce) {
    Start();
    const ipc::SettingsRecord record;
    ASSERT_NO_FATAL_FAILURE(SendRecord(copydata::PHOTO_INITIALIZE, &record, sizeof record));
    const size_t posts = Posts().size();
    // The close is queued before the scan starts, so it is handled before
    // the scan's map can arrive.
    FromController(c2g::CONTROLLER_2_PHOTO_GUI_READY, 0);
    ASSERT_TRUE(PostMessageW(m_frame, WM_CLOSE, 0, 0));
    EXPECT_TRUE(ExitsWithCodeOne());
    EXPECT_EQ(CountInLog("PHOTO___ folder map of"), 0u);
    EXPECT_EQ(Posts().size(), posts);
}

} // namespace
