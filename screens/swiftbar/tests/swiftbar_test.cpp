// The quick bar program on its own, with windows of the test in place of
// the controller ("CONTROLLER") and the navigation ("QARVI"): over the
// navigation in front it shows at the top left, shows the cells under a
// press pressed and turns the release into one request before it closes;
// otherwise it stays hidden and closes; untouched it closes after five
// seconds, behind another window within half a second, and at once when
// the rear camera comes or goes. It posts no init code.
#include "swiftbar_cells.h"

#include "common/fixed_messages.h"
#include "common/message_codes.h"
#include "common/message_names.h"
#include "common/window_titles.h"

#include "testing/gui_program_test.h"
#include "testing/pixels.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace test_support;

const wchar_t kSwiftbar[] = L"D:\\ResidentFlash\\System\\Swiftbar.exe";
const wchar_t kImages[] = L"D:\\ResidentFlash\\System\\Images\\Common\\";
constexpr COLORREF kKey = RGB(0xFF, 0x00, 0xFF);
// Away from the bar, where only the navigation's map shows.
constexpr POINT kInTheMap = {400, 300};

// A point of a cell where its normal and pressed images differ and both
// are drawn (not the key), so the screen tells the two looks apart.
struct CellLook {
    POINT at; // in the cell
    COLORREF normal, pressed;
};

std::optional<CellLook> LookOf(const std::wstring& stem) {
    auto load = [&](const wchar_t* suffix) {
        return static_cast<HBITMAP>(LoadImageW(nullptr, (kImages + stem + suffix).c_str(),
                                               IMAGE_BITMAP, 0, 0,
                                               LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    };
    HBITMAP normal = load(L"_nor.bmp");
    HBITMAP pressed = load(L"_sel.bmp");
    std::optional<CellLook> look;
    if (normal && pressed) {
        HDC normalDc = CreateCompatibleDC(nullptr);
        HDC pressedDc = CreateCompatibleDC(nullptr);
        HGDIOBJ oldNormal = SelectObject(normalDc, normal);
        HGDIOBJ oldPressed = SelectObject(pressedDc, pressed);
        // Away from the edges, where the press areas of two cells meet.
        for (int y = 5; y < kSwiftbarHeight - 5 && !look; ++y) {
            for (int x = 5; x < kSwiftbarCellWidth - 5 && !look; ++x) {
                const COLORREF n = GetPixel(normalDc, x, y);
                const COLORREF p = GetPixel(pressedDc, x, y);
                if (n != p && n != kKey && p != kKey)
                    look = CellLook{{x, y}, n, p};
            }
        }
        SelectObject(normalDc, oldNormal);
        SelectObject(pressedDc, oldPressed);
        DeleteDC(normalDc);
        DeleteDC(pressedDc);
    }
    if (normal)
        DeleteObject(normal);
    if (pressed)
        DeleteObject(pressed);
    return look;
}

class SwiftbarTest : public GuiProgramTest {
  protected:
    SwiftbarTest() : GuiProgramTest({kSwiftbar, ipc::title::SWIFTBAR, 0, -1}) {}

    void SetUp() override {
        GuiProgramTest::SetUp();
        ASSERT_NE(m_navigation.Handle(), nullptr);
    }

    void Start() {
        m_startedAt = GetTickCount();
        GuiProgramTest::Start();
    }

    void StartOverTheNavigation() {
        ASSERT_TRUE(m_navigation.BringToForeground());
        ASSERT_TRUE(ScreenShows(kInTheMap, PeerWindow::kShownColour))
            << "the navigation's map is on the screen";
        Start();
        ASSERT_TRUE(WaitUntilVisible(m_frame));
        ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == m_frame; }, kLimitMs))
            << "the bar takes the foreground";
        // Its start moves it from where its creation put it.
        ASSERT_TRUE(WaitFor(
            [&] {
                RECT bar = {};
                GetWindowRect(m_frame, &bar);
                return bar.left == 0 && bar.top == 0;
            },
            kLimitMs));
        // The rest of its start (showing it there, which activates it
        // again) is done once its loop answers.
        Settle();
    }

    // Every message the controller got from the bar.
    size_t Requests() const { return Posts().size(); }

    PeerWindow m_navigation{ipc::title::NAVIGATION, PeerWindow::Look::FullScreen};
    DWORD m_startedAt = 0;
};

TEST_F(SwiftbarTest, OverTheNavigationItShowsTopLeftAndATapAsksForOneScreenAndCloses) {
    StartOverTheNavigation();
    RECT bar = {};
    GetWindowRect(m_frame, &bar);
    EXPECT_EQ(bar.left, 0);
    EXPECT_EQ(bar.top, 0);
    EXPECT_EQ(bar.right - bar.left, kSwiftbarWidth);
    EXPECT_EQ(bar.bottom - bar.top, kSwiftbarHeight);

    const std::optional<CellLook> home = LookOf(L"nquick_home");
    const std::optional<CellLook> dmb = LookOf(L"nquick_dmb");
    const std::optional<CellLook> music = LookOf(L"nquick_mp3");
    ASSERT_TRUE(home && dmb && music) << "the artwork tells the two looks apart";
    const POINT homeAt = home->at;
    const POINT dmbAt = {60 + dmb->at.x, dmb->at.y};
    const POINT musicAt = {120 + music->at.x, music->at.y};
    RedrawWindow(m_frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(ScreenShows(homeAt, home->normal));
    EXPECT_TRUE(ScreenShows(dmbAt, dmb->normal));
    EXPECT_TRUE(ScreenShows(musicAt, music->normal));

    // A press on the DMB cell's left edge lies in the home cell's press
    // area too.
    ASSERT_TRUE(PostMessageW(m_frame, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 25)));
    EXPECT_TRUE(ScreenShows(homeAt, home->pressed));
    EXPECT_TRUE(ScreenShows(dmbAt, dmb->pressed));
    EXPECT_EQ(ScreenPixel(musicAt), music->normal);

    ASSERT_TRUE(PostMessageW(m_frame, WM_LBUTTONUP, 0, MAKELPARAM(60, 25)));
    ASSERT_TRUE(m_process->WaitForExit(kLimitMs)) << "the bar closes after the tap";
    EXPECT_EQ(Count(ipc::gui_to_controller::QUICK_MENU_TO_DMB), 1u);
    EXPECT_EQ(Requests(), 1u) << "one request, and no init code";
}

// Under Win32 a part of a window its paint leaves alone is not see-through:
// the bar is cut to its keys, so the map shows where a key image has the key
// colour, and the keys themselves are drawn.
TEST_F(SwiftbarTest, TheMapShowsAroundTheKeys) {
    StartOverTheNavigation();
    RedrawWindow(m_frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const COLORREF map = ScreenPixel(kInTheMap);
    struct Sample {
        int keyX, x, y;
        COLORREF colour; // what the screen shows there
    };
    std::vector<Sample> samples;
    size_t keyPixels = 0, drawnPixels = 0;
    const struct {
        int x;
        const wchar_t* stem;
    } keys[] = {
        {0, L"nquick_home"}, {60, L"nquick_dmb"}, {120, L"nquick_mp3"}, {180, L"nquick_video"}};
    for (const auto& key : keys) {
        const std::wstring file = kImages + std::wstring(key.stem) + L"_nor.bmp";
        for (int y = 0; y < kSwiftbarHeight; y += 5) {
            for (int x = 0; x < kSwiftbarCellWidth; x += 3) {
                const COLORREF image = BitmapFilePixel(file, x, y);
                ASSERT_NE(image, CLR_INVALID) << "artwork " << x << "," << y;
                ++(image == kKey ? keyPixels : drawnPixels);
                samples.push_back({key.x, x, y, image == kKey ? map : image});
            }
        }
    }
    const RECT barArea = {0, 0, kSwiftbarWidth, kSwiftbarHeight};
    auto screenAt = [](const std::vector<COLORREF>& screen, const Sample& sample) {
        return screen[static_cast<size_t>(sample.y) * kSwiftbarWidth + sample.keyX + sample.x];
    };
    // The bar's paint reaches the screen a little after it was made.
    WaitFor(
        [&] {
            const std::vector<COLORREF> screen = ScreenPixels(barArea);
            return !screen.empty() &&
                   std::all_of(samples.begin(), samples.end(), [&](const Sample& sample) {
                       return screenAt(screen, sample) == sample.colour;
                   });
        },
        kLimitMs);
    const std::vector<COLORREF> screen = ScreenPixels(barArea);
    ASSERT_FALSE(screen.empty());
    for (const Sample& sample : samples)
        EXPECT_EQ(screenAt(screen, sample), sample.colour)
            << "key " << sample.keyX << " at " << sample.x << "," << sample.y;
    EXPECT_GT(keyPixels, 0u) << "the artwork has rounded keys";
    EXPECT_GT(drawnPixels, 0u);
}

TEST_F(SwiftbarTest, NotOverTheNavigationItStaysHiddenAndClosesWithinFiveSeconds) {
    PeerWindow other(L"SOMETHING_ELSE", PeerWindow::Look::FullScreen);
    ASSERT_TRUE(other.BringToForeground());
    Start();
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(m_frame) == FALSE; }, kLimitMs));
    ASSERT_TRUE(m_process->WaitForExit(kSwiftbarCloseMs + kLimitMs));
    EXPECT_LT(GetTickCount() - m_startedAt, kSwiftbarCloseMs + kLimitMs);
    EXPECT_EQ(Requests(), 0u);
}

TEST_F(SwiftbarTest, UntouchedInFrontItClosesAfterFiveSeconds) {
    StartOverTheNavigation();
    ASSERT_TRUE(m_process->WaitForExit(kSwiftbarCloseMs + kLimitMs));
    EXPECT_GE(GetTickCount() - m_startedAt + kTickStepMs, kSwiftbarCloseMs) << "closed too early";
    EXPECT_EQ(Requests(), 0u);
}

TEST_F(SwiftbarTest, BehindAnotherWindowItClosesWithinHalfASecond) {
    StartOverTheNavigation();
    const DWORD leftAt = GetTickCount();
    ASSERT_LT(leftAt - m_startedAt, kSwiftbarCloseMs / 2) << "the bar came up too slowly";
    ASSERT_TRUE(m_navigation.BringToForeground());
    ASSERT_TRUE(m_process->WaitForExit(kLimitMs));
    EXPECT_LT(GetTickCount() - m_startedAt, kSwiftbarCloseMs)
        << "closed by its life timer, not by losing the foreground";
    EXPECT_EQ(Requests(), 0u);
}

TEST_F(SwiftbarTest, TheRearCameraEndsItAtOnce) {
    StartOverTheNavigation();
    ASSERT_TRUE(PostMessageW(m_frame, ipc::fixed_message::WM_REAR_CAM, 1, 2));
    ASSERT_TRUE(m_process->WaitForExit(kLimitMs));
    EXPECT_EQ(m_process->ExitCode(), 1u);
    EXPECT_LT(GetTickCount() - m_startedAt, kSwiftbarCloseMs);
}

} // namespace
