// The movie program on its own, with a window "CONTROLLER" of the test in
// place of the controller: it reports in, lists the storages, shows the
// video key colour in its video area once the source is reported, and goes
// to full screen and back on taps of the video area.
#include "movie_layout.h"

#include "common/message_codes.h"
#include "common/window_titles.h"
#include "testing/gui_program_test.h"
#include "testing/logs.h"
#include "testing/pixels.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

using namespace test_support;
namespace code = ipc::channel_code;

const wchar_t kMovie[] = L"D:\\ResidentFlash\\System\\Movie.exe";
// Every line the program prints, for the message trace.
const wchar_t kDebugLog[] = L"\\TEMP\\movie_program_test.log";

constexpr POINT kInVideo = {200, 150};
constexpr POINT kOutsideVideo = {40, 40};
constexpr POINT kUnderLoading = {300, 200};
constexpr COLORREF kKey = RGB(8, 0, 8);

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
    std::string DebugLog() const {
        std::string all;
        for (const std::string& line : LogLines(L"movie_program_test"))
            all += line + "\n";
        return all;
    }
};

bool NotKeyed(POINT at) {
    return WaitFor([at] { return ScreenPixel(at) != kKey; }, kLimitMs);
}

TEST_F(MovieProgramTest, TheVideoShowsThroughItsAreaAndGoesFullScreenAndBack) {
    Start();
    ShowOnScreen();
    // Once the loader has listed the storages, the loading picture over
    // the video area goes.
    ASSERT_TRUE(ScreenShows(kUnderLoading, RGB(0, 0, 0))) << "the loading picture stays\n"
                                                          << DebugLog();
    Tap(kInVideo);
    Settle();
    EXPECT_TRUE(NotKeyed(kOutsideVideo)) << "no full screen without a video";

    FromController(ipc::channel::CONTROLLER_2_MOVIE_GUI, code::CONTROLLER_2_MOVIE_GUI_VIDEO_SOURCE);
    Settle();
    EXPECT_TRUE(ScreenShows(kInVideo, kKey)) << "the video shows through the key colour";
    EXPECT_TRUE(NotKeyed(kOutsideVideo));

    Tap(kInVideo);
    Settle();
    EXPECT_TRUE(ScreenShows(kOutsideVideo, kKey)) << "full screen";
    Tap(kInVideo);
    Settle();
    EXPECT_TRUE(NotKeyed(kOutsideVideo)) << "back to the normal view";
    EXPECT_TRUE(ScreenShows(kInVideo, kKey));
}

} // namespace
