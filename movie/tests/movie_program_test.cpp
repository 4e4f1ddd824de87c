// The movie program on its own, with a window "CONTROLLER" of the test in
// place of the controller and a window of one colour behind it in place of
// the video plane: it reports in, lists the storages, shows the plane
// through the key colour of its video area once the source is reported,
// and goes to full screen and back on taps of the video area.
#include "movie_layout.h"

#include "common/message_codes.h"
#include "common/window_titles.h"
#include "testing/gui_program_test.h"
#include "testing/logs.h"
#include "testing/pixels.h"
#include "testing/plane_window.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

using namespace test_support;
namespace code = ipc::channel_code;

const wchar_t kMovie[] = L"D:\\ResidentFlash\\System\\Movie.exe";
// Every line the program prints, for the message trace.
const wchar_t kDebugLog[] = L"\\TEMP\\movie_program_test.log";

constexpr POINT kInVideo = {200, 150};
constexpr POINT kOutsideVideo = {40, 40};
constexpr POINT kUnderLoading = {300, 200};
constexpr COLORREF kPlane = RGB(20, 200, 40);

class MovieProgramTest : public GuiProgramTest {
  protected:
    MovieProgramTest()
        : GuiProgramTest({kMovie, ipc::title::MOVIE, movie::kMovieViewId,
                          static_cast<int>(ipc::gui_to_controller::MOVIE_GUI_INIT)}) {}

    void SetUp() override {
        GuiProgramTest::SetUp();
        DeleteFileW(kDebugLog);
        SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", kDebugLog);
    }
    // Made before the program, so that its windows lie above it.
    PlaneWindow m_plane{kPlane};

    std::string DebugLog() const {
        std::string all;
        for (const std::string& line : LogLines(L"movie_program_test"))
            all += line + "\n";
        return all;
    }
};

bool NoVideo(POINT at) {
    return WaitFor([at] { return ScreenPixel(at) != kPlane; }, kLimitMs);
}

TEST_F(MovieProgramTest, TheVideoShowsThroughItsAreaAndGoesFullScreenAndBack) {
    Start();
    ShowOnScreen();
    // Once the loader has listed the storages, the loading picture over
    // the video area goes. The area is black before the picture comes
    // up too, so the program's line tells; a tap while it is up would
    // only end its freeze.
    ASSERT_TRUE(WaitFor([&] { return DebugLog().find("hide Loading Popup") != std::string::npos; }))
        << "the loading picture stays\n"
        << DebugLog();
    ASSERT_TRUE(ScreenShows(kUnderLoading, RGB(0, 0, 0))) << DebugLog();
    Tap(kInVideo);
    Settle();
    EXPECT_TRUE(NoVideo(kOutsideVideo)) << "no full screen without a video";

    FromController(ipc::channel::CONTROLLER_2_MOVIE_GUI, code::CONTROLLER_2_MOVIE_GUI_VIDEO_SOURCE);
    Settle();
    EXPECT_TRUE(ScreenShows(kInVideo, kPlane)) << "the video shows through the key colour";
    EXPECT_TRUE(NoVideo(kOutsideVideo));

    Tap(kInVideo);
    Settle();
    EXPECT_TRUE(ScreenShows(kOutsideVideo, kPlane)) << "full screen";
    Tap(kInVideo);
    Settle();
    EXPECT_TRUE(NoVideo(kOutsideVideo)) << "back to the normal view";
    EXPECT_TRUE(ScreenShows(kInVideo, kPlane));
}

} // namespace
