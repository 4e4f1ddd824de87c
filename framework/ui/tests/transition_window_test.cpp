// Transitions on a real window between two full-screen pictures: every
// step transition, pixel effect and slide effect ends with the target
// picture on the screen (sampled pixels); a slide stopped halfway leaves
// the target shown, the window repaintable and taking touches, and no
// thread behind.
#include "ui/pixel_effects.h"
#include "ui/slide_effect.h"
#include "ui/tint_table.h"
#include "ui/tinted_snapshot.h"
#include "ui/transition.h"

#include "surface.h"
#include "window_fixture.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <cstdlib>
#include <set>
#include <sstream>

namespace {

constexpr UINT kMsgEffectEnd = WM_APP + 20;
constexpr int kScreenW = 800, kScreenH = 480;

COLORREF FirstPicture(int x, int y) {
    return RGB(x % 256, y % 256, 40);
}
COLORREF SecondPicture(int x, int y) {
    return RGB(255 - x % 256, (x + y) % 256, (x / 50 + y / 50) % 2 ? 230 : 20);
}

// The ids of this process's threads.
std::set<DWORD> Threads() {
    std::set<DWORD> ids;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return ids;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        if (entry.th32OwnerProcessID == GetCurrentProcessId())
            ids.insert(entry.th32ThreadID);
    CloseHandle(snapshot);
    return ids;
}

class TransitionWindowTest : public ::testing::Test {
  protected:
    TransitionWindowTest()
        : fixture(true), first(kScreenW, kScreenH, 0), second(kScreenW, kScreenH, 0) {
        first.Paint(FirstPicture);
        second.Paint(SecondPicture);
        Window().m_uiMsgEffectEnd = kMsgEffectEnd;
        fixture.AddButtons(1);
    }
    CUL2DWindow& Window() { return fixture.Window(); }

    void ShowFirst() {
        fixture.PumpUntil([] { return false; }, 0); // paints pending from before
        CUL2DDrawLockScope lock(Window().DrawLock());
        CClientDC screen(&Window());
        screen.BitBlt(0, 0, kScreenW, kScreenH, first.DC(), 0, 0, SRCCOPY);
    }
    COLORREF OnScreen(int x, int y) {
        CClientDC screen(&Window());
        return screen.GetPixel(x, y);
    }
    // The first sampled pixel of (x, y, w, h) that differs from `picture`
    // by more than `tolerance` in a channel, described; empty when none.
    std::string Mismatch(COLORREF (*picture)(int, int), int tolerance,
                         RECT area = {0, 0, 800, 480}) {
        for (int j = 0; j <= 8; ++j)
            for (int i = 0; i <= 10; ++i) {
                const int x = area.left + i * (area.right - area.left - 1) / 10;
                const int y = area.top + j * (area.bottom - area.top - 1) / 8;
                const COLORREF got = OnScreen(x, y), want = picture(x, y);
                if (std::abs(GetRValue(got) - GetRValue(want)) > tolerance ||
                    std::abs(GetGValue(got) - GetGValue(want)) > tolerance ||
                    std::abs(GetBValue(got) - GetBValue(want)) > tolerance) {
                    std::ostringstream out;
                    out << "(" << x << ", " << y << ") is " << std::hex << got << ", not " << want;
                    return out.str();
                }
            }
        return "";
    }
    // Runs the thread's messages until the window's end message reaches
    // the main window.
    bool WaitForEffectEnd() {
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < 5000) {
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (msg.message == kMsgEffectEnd && msg.hwnd == fixture.MainWindow())
                    return true;
                DispatchMessageW(&msg);
            }
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
        return false;
    }
    bool EndPosted() {
        MSG msg;
        return PeekMessageW(&msg, fixture.MainWindow(), kMsgEffectEnd, kMsgEffectEnd, PM_REMOVE);
    }

    CWindowFixture fixture;
    CTestSurface first, second;
};

bool IsFade(PixelEffect effect) {
    return effect == PixelEffect::kCrossFadeRows || effect == PixelEffect::kCrossFadeTable ||
           effect == PixelEffect::kFadeThroughBlack;
}

} // namespace

TEST_F(TransitionWindowTest, EveryStepTransitionEndsOnTheTarget) {
    for (int type = 0; type < kTransitionTypeCount; ++type) {
        ShowFirst();
        ASSERT_EQ(Mismatch(FirstPicture, 0), "") << "type " << type;
        CClientDC screen(&Window());
        RunTransition(&Window(), &screen, second.DC(), type, 0, 0, kScreenW, kScreenH, 4, 1);
        EXPECT_EQ(Mismatch(SecondPicture, 0), "") << "type " << type;
    }
}

TEST_F(TransitionWindowTest, EveryPixelEffectEndsOnTheTarget) {
    const PixelEffect effects[kPixelEffectCount] = {
        PixelEffect::kCrossFadeRows, PixelEffect::kCrossFadeTable, PixelEffect::kFadeThroughBlack,
        PixelEffect::kChequer,       PixelEffect::kIrisOpen,       PixelEffect::kIrisClose,
        PixelEffect::kSweep,         PixelEffect::kZoom,           PixelEffect::kRotation,
        PixelEffect::kZoomRotation};
    for (PixelEffect effect : effects) {
        ShowFirst();
        CClientDC screen(&Window());
        CUL2DLockedPacer pacer(&Window().DrawLock());
        ASSERT_EQ(RunPixelEffect(effect, screen.GetSafeHdc(), 0, 0, kScreenW, kScreenH,
                                 second.DC()->GetSafeHdc(), 0, 0, 3, 1, &pacer),
                  EffectResult::Done)
            << int(effect);
        // The fades' last weight of 255 leaves the picture 1/256 darker.
        EXPECT_EQ(Mismatch(SecondPicture, IsFade(effect) ? 1 : 0), "") << "effect " << int(effect);
    }
}

TEST_F(TransitionWindowTest, EverySlideEffectEndsOnTheTargetAndReports) {
    for (int type = kSlideFromBottomEffect; type <= kCrossFadeEffect; ++type) {
        ShowFirst();
        ASSERT_TRUE(StartSlideEffect(&Window(), second.DC(), 0, 0, kScreenW, kScreenH, 150.0f, 3, 1,
                                     type, 0, 0))
            << type;
        EXPECT_TRUE(Window().IsEffectRunning());
        ASSERT_TRUE(WaitForEffectEnd()) << "type " << type;
        EXPECT_FALSE(Window().IsEffectRunning());
        EXPECT_EQ(Mismatch(SecondPicture, type == kCrossFadeEffect ? 1 : 0), "") << "type " << type;
    }
}

TEST_F(TransitionWindowTest, ASlideOfPartOfTheWindowTakesTheSourceFromItsOrigin) {
    ShowFirst();
    const RECT area = {100, 50, 400, 250};
    ASSERT_TRUE(StartSlideEffect(&Window(), second.DC(), area.left, area.top, 300, 200, 70.0f, 4, 1,
                                 kSlideFromLeftEffect, area.left, area.top));
    ASSERT_TRUE(WaitForEffectEnd());
    EXPECT_EQ(Mismatch(SecondPicture, 0, area), "");
    EXPECT_EQ(Mismatch(FirstPicture, 0, RECT{0, 260, 800, 480}), "") << "below it";
    EXPECT_EQ(Mismatch(FirstPicture, 0, RECT{410, 0, 800, 250}), "") << "right of it";
}

TEST_F(TransitionWindowTest, AStopHalfwayLeavesTheTargetTheWindowRepaintableAndNoThread) {
    ShowFirst();
    const std::set<DWORD> before = Threads();
    // One pixel a frame: far longer than the test runs.
    ASSERT_TRUE(StartSlideEffect(&Window(), second.DC(), 0, 0, kScreenW, kScreenH, 1.0f, 100000, 20,
                                 kSlideFromBottomEffect, 0, 0));
    // The first frames: the bottom row shows the target's top row.
    ASSERT_TRUE(fixture.PumpUntil([&] { return OnScreen(400, 479) == SecondPicture(400, 0); }));
    std::set<DWORD> effectThreads;
    for (DWORD id : Threads())
        if (!before.count(id))
            effectThreads.insert(id);
    EXPECT_FALSE(effectThreads.empty()) << "the effect runs on a thread of its own";

    fixture.Tap(45, 45);
    EXPECT_TRUE(fixture.TakePosts().empty()) << "touches are ignored while it runs";

    StopSlideEffect(&Window());
    EXPECT_FALSE(Window().IsEffectRunning());
    EXPECT_FALSE(Window().m_slideEffect.IsRunning());
    for (DWORD id : effectThreads) {
        HANDLE thread = OpenThread(SYNCHRONIZE, FALSE, id);
        if (!thread)
            continue; // gone already
        EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0) << "thread " << id << " runs on";
        CloseHandle(thread);
    }
    EXPECT_EQ(Mismatch(SecondPicture, 0), "") << "the stop shows the target";
    EXPECT_FALSE(EndPosted()) << "a stopped effect posts no end";

    // The draw lock is free: a paint goes through and shows the window.
    Window().Invalidate(FALSE);
    Window().UpdateWindow();
    EXPECT_EQ(OnScreen(400, 300), ColourOf(kImageBackground));
    fixture.Tap(45, 45);
    const std::vector<Post> posts = fixture.TakePosts();
    EXPECT_FALSE(posts.empty()) << "touches reach the window again";
    EXPECT_EQ(posts.front(), (Post{UM_BUTTON_DOWN, 0, 0})) << Describe(posts);
}

TEST_F(TransitionWindowTest, AStopWhileTheUiThreadHoldsTheDrawLockEndsTheCrossFade) {
    ShowFirst();
    ASSERT_TRUE(StartSlideEffect(&Window(), second.DC(), 0, 0, kScreenW, kScreenH, 0, 100000, 20,
                                 kCrossFadeEffect, 0, 0));
    Window().Lock();
    StopSlideEffect(&Window());
    Window().Unlock();
    EXPECT_FALSE(Window().m_slideEffect.IsRunning());
    EXPECT_EQ(Mismatch(SecondPicture, 0), "");
}

TEST_F(TransitionWindowTest, StartingAgainStopsTheRunningEffectFirst) {
    ShowFirst();
    ASSERT_TRUE(StartSlideEffect(&Window(), first.DC(), 0, 0, kScreenW, kScreenH, 1.0f, 100000, 20,
                                 kSlideFromTopEffect, 0, 0));
    ASSERT_TRUE(StartSlideEffect(&Window(), second.DC(), 0, 0, kScreenW, kScreenH, 500.0f, 2, 1,
                                 kSlideFromRightEffect, 0, 0));
    ASSERT_TRUE(WaitForEffectEnd());
    EXPECT_EQ(Mismatch(SecondPicture, 0), "");
}

TEST_F(TransitionWindowTest, AnEffectOfNoKnownTypeEndsAtOnce) {
    ShowFirst();
    ASSERT_TRUE(
        StartSlideEffect(&Window(), second.DC(), 0, 0, kScreenW, kScreenH, 10.0f, 3, 1, 7, 0, 0));
    ASSERT_TRUE(WaitForEffectEnd());
    EXPECT_EQ(Mismatch(FirstPicture, 0), "") << "nothing drawn";
    EXPECT_FALSE(StartSlideEffect(&Window(), nullptr, 0, 0, 10, 10, 1.0f, 3, 1, 16, 0, 0));
    EXPECT_FALSE(StartSlideEffect(&Window(), second.DC(), 0, 0, 0, 10, 1.0f, 3, 1, 16, 0, 0));
    EXPECT_FALSE(Window().IsEffectRunning());
}

TEST_F(TransitionWindowTest, TheTintedSnapshotShowsTheScreenRecoloured) {
    ShowFirst();
    CClientDC screen(&Window());
    ASSERT_TRUE(TintedSnapshot(&screen, RGB(255, 255, 255), RGB(0, 0, 0), 100, &Window()));
    COLORREF table[kTintEntries];
    FillTintTable(RGB(255, 255, 255), RGB(0, 0, 0), table);
    for (POINT p : {POINT{0, 0}, POINT{300, 200}, POINT{799, 479}}) {
        const COLORREF c = FirstPicture(p.x, p.y);
        uint8_t pixel[4] = {GetBValue(c), GetGValue(c), GetRValue(c), 0};
        TintPixels32(pixel, 1, table, TintStrength(100));
        EXPECT_EQ(OnScreen(p.x, p.y), RGB(pixel[2], pixel[1], pixel[0])) << p.x << ", " << p.y;
    }
}
