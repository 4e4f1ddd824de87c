// The system volume's number in the status row of every screen that shows
// it (music, movie, pictures, DMB), in the running unit at the loudest
// volume: "10" must show whole, as wide as the unit's font draws it, and
// between the mute icon's badge and the clock.
#include "settings_unit_test.h"
#include "unit_run.h"

#include "common/message_codes.h"
#include "common/message_names.h"
#include "common/settings_record.h"
#include "common/storage_paths.h"
#include "common/window_titles.h"

#include "testing/files.h"
#include "testing/pixels.h"
#include "testing/wait.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using system_test::IsShown;
using test_support::WaitFor;
namespace g2c = ipc::gui_to_controller;
namespace title = ipc::title;

constexpr DWORD kLimitMs = system_test::SettingsUnitTest::kLimitMs;

const wchar_t kDebugLog[] = L"D:\\TEMP\\status_volume_test.log";

// Between the mute icon's badge (to x 527) and the clock's box (from x
// 555), over the status row's text line.
constexpr RECT kVolumeBand = {528, 11, 555, 32};

// White text over the dark status row; its antialiased edge counts from
// half brightness.
bool IsInk(COLORREF c) {
    return std::max({GetRValue(c), GetGValue(c), GetBValue(c)}) > 0x80;
}

// The first and last column with ink of a block of pixels, row by row;
// {-1, -1} without ink.
struct InkSpan {
    int first = -1;
    int last = -1;
    int Width() const { return first < 0 ? 0 : last - first + 1; }
};

InkSpan SpanOf(const std::vector<COLORREF>& pixels, int width, int left) {
    InkSpan span;
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (!IsInk(pixels[i]))
            continue;
        const int x = left + static_cast<int>(i % static_cast<size_t>(width));
        span.first = span.first < 0 ? x : std::min(span.first, x);
        span.last = std::max(span.last, x);
    }
    return span;
}

InkSpan ScreenSpan() {
    return SpanOf(test_support::ScreenPixels(kVolumeBand), kVolumeBand.right - kVolumeBand.left,
                  kVolumeBand.left);
}

// "10" drawn whole in the font the screens give the number ("Vexa", height
// 26, weight 400), white on black: the width of its ink.
int WholeTenInkWidth() {
    constexpr int kWidth = 80;
    constexpr int kHeight = 40;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HFONT font = CreateFontW(26, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 2,
                             CLEARTYPE_QUALITY, 0, L"Vexa");
    if (!dc || !bitmap || !bits || !font)
        return -1;
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, font);
    RECT all = {0, 0, kWidth, kHeight};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    RECT box = {10, 5, kWidth - 10, 5 + 21};
    DrawTextW(dc, L"10", 2, &box, DT_CENTER | DT_VCENTER | DT_NOCLIP);
    GdiFlush();
    std::vector<COLORREF> pixels;
    const auto* rgb = static_cast<const DWORD*>(bits);
    for (int i = 0; i < kWidth * kHeight; ++i)
        pixels.push_back(RGB((rgb[i] >> 16) & 0xFF, (rgb[i] >> 8) & 0xFF, rgb[i] & 0xFF));
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(font);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return SpanOf(pixels, kWidth, 0).Width();
}

class StatusVolumeTest : public system_test::SettingsUnitTest {
  protected:
    StatusVolumeTest() : SettingsUnitTest(kDebugLog) {}

    // The loudest volume, and the movie and the DMB without their driving
    // warning first.
    void BeforeStart() override {
        ipc::SettingsRecord record;
        record.nSystemVolume = 10;
        record.bWarnScreen = 0;
        ASSERT_TRUE(test_support::WriteFileBytes(storage::kConfigFile, &record, sizeof record));
    }

    void PostToController(uint32_t code) {
        HWND controller = FindWindowW(nullptr, title::CONTROLLER);
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(PostMessageW(controller, m_guiToController, code, 0));
    }

    const UINT m_guiToController = RegisterWindowMessageW(ipc::message_name::GUI_TO_CONTROLLER_MSG);
};

TEST_F(StatusVolumeTest, TenShowsWholeOnEveryScreenWithTheStatusRow) {
    const int whole = WholeTenInkWidth();
    ASSERT_GT(whole, 12) << "two digits of the unit's font";
    ASSERT_LE(whole, kVolumeBand.right - kVolumeBand.left);

    const struct Case {
        const char* name;
        uint32_t open;
        uint32_t back;
        const wchar_t* window;
    } cases[] = {
        {"music", g2c::MAINSCREEN_TO_MUSIC, g2c::MUSIC_TO_MAINSCREEN, title::MUSIC},
        {"movie", g2c::MAINSCREEN_TO_MOVIE, g2c::MOVIE_TO_MAINSCREEN, title::MOVIE},
        {"pictures", g2c::MAINSCREEN_TO_PHOTO, g2c::PHOTO_TO_MAINSCREEN, title::PHOTO},
        {"DMB", g2c::MAINSCREEN_TO_DMB, g2c::DMB_TO_MAINSCREEN, title::DMB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PostToController(c.open);
        InkSpan seen;
        const bool whole10 = WaitFor(
            [&] {
                if (!IsShown(c.window) || IsShown(title::MAINSCREEN))
                    return false;
                seen = ScreenSpan();
                return seen.Width() == whole;
            },
            kLimitMs);
        EXPECT_TRUE(whole10) << "the number's ink spans x " << seen.first << " to " << seen.last
                             << ", " << seen.Width() << " columns of " << whole << "; screen "
                             << system_test::SaveScreen("status_volume") << "\n"
                             << m_run.DebugLog();
        PostToController(c.back);
        ASSERT_TRUE(
            WaitFor([&] { return IsShown(title::MAINSCREEN) && !IsShown(c.window); }, kLimitMs))
            << "back to the main menu\n"
            << m_run.DebugLog();
    }
}

} // namespace
