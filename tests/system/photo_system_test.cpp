// The photo viewer in the running unit with the device image's sample SD
// card: Pictures on the main menu lists the folders that hold pictures; a
// folder's thumbnails are the controller's renderings of its files; a
// second tap shows a picture full screen, fitted and turned as the
// settings say; the slide show moves on by itself at the slide time;
// delete takes the file off the card and its cell off the grid. Taking
// the card out while a folder is shown returns to an empty list. Paging
// through 200 thumbnails keeps no more than a page of surfaces, and the
// viewer's GDI objects stay those of one page.
//
// The screen is sampled where the viewer's window is and compared with
// what the controller's own rendering of the same file gives in this
// process.
#include "unit_run.h"

#include "main_menu_buttons.h"
#include "picture/picture_fit.h"
#include "picture/picture_render.h"
#include "picture_files.h"
#include "picture_samples.h"

#include "common/settings_record.h"
#include "common/storage_paths.h"
#include "common/window_titles.h"

#include "testing/files.h"
#include "testing/gdi_objects.h"
#include "testing/pixels.h"
#include "testing/wait.h"

#include <ce/shared_surface.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using system_test::IsShown;
using test_support::WaitFor;
namespace title = ipc::title;

constexpr DWORD kBootLimitMs = 20000;
constexpr DWORD kLimitMs = 20000;

const wchar_t kDebugLog[] = L"D:\\TEMP\\photo_system_test.log";
const wchar_t kSdRoot[] = L"D:\\SDMMC DISK";
const std::wstring kHoliday = L"D:\\SDMMC DISK\\Pictures\\Holiday";
// Folders of the test's own beside the samples, so the samples stay.
const std::wstring kTestFolder = L"D:\\SDMMC DISK\\Pictures\\Photo test";
const std::wstring kManyFolder = L"D:\\SDMMC DISK\\Pictures\\Many";

// Where the viewer draws: the folder rows (five a page, the folder icon at
// the row's left), the thumbnail cells (four a row, two rows) and keys.
constexpr int kRowTop = 136, kRowPitch = 46, kRowIconX = 226, kRowIconY = 159;
constexpr int kCellLeft = 156, kCellTop = 79, kCellPitchX = 142, kCellPitchY = 154;
constexpr int kCellWidth = 129, kCellHeight = 109;
// The cells of a page of thumbnails, two rows of four.
constexpr RECT kThumbnailPage = {kCellLeft, kCellTop, kCellLeft + 3 * kCellPitchX + kCellWidth,
                                 kCellTop + kCellPitchY + kCellHeight};
const POINT kSlideShowKey = {99, 442};
const POINT kDeleteKey = {299, 442};
const POINT kYesKey = {319, 320};
const POINT kNextPageKey = {747, 224};
const POINT kAwayFromTheArrows = {400, 100};
// The file name's band at the bottom of full screen.
constexpr int kFileNameTop = 430;
// The amber of the folder icon, and the face of the popup's keys.
constexpr COLORREF kFolderIconColour = RGB(0xE3, 0xA9, 0x4B);
constexpr COLORREF kKeyFace = RGB(0x33, 0x46, 0x5A);

// What the controller logs when a thumbnail's answer has gone out.
const char kThumbnailAnswered[] = "data22 va ket thuc";
const char kPictureShown[] = "Gia tri m_bActivateFullScreenUsingList";
const char kLoadingOff[] = "PHOTO___ loading picture off";

POINT RowCentre(int row) {
    return {400, kRowTop + row * kRowPitch + kRowPitch / 2};
}

POINT CellCorner(int cell) {
    return {kCellLeft + (cell % 4) * kCellPitchX, kCellTop + (cell / 4) * kCellPitchY};
}

POINT CellCentre(int cell) {
    const POINT corner = CellCorner(cell);
    return {corner.x + kCellWidth / 2, corner.y + kCellHeight / 2};
}

bool Near(COLORREF a, COLORREF b, int tolerance) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// The controller's rendering of a file, made here as the controller makes it.
picture_test::SurfaceShot Render(const std::wstring& path, const picture::PictureRequest& request) {
    ce::SharedSurface surface;
    if (!picture::RenderPicture(path, request, surface))
        return {};
    return picture_test::TakeShot(surface.GetDC(), surface.Width(), surface.Height());
}

void RemoveFolder(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                DeleteFileW((folder + L"\\" + found.cFileName).c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

class PhotoSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const wchar_t* t : system_test::UnitWindowTitles())
            ASSERT_EQ(FindWindowW(nullptr, t), nullptr)
                << "a window of an earlier run is still there";
        ASSERT_TRUE(m_com.Ok());
        system_test::EmptyDataStorage();
        system_test::RestoreRoot(kSdRoot);
        RemoveFolder(kTestFolder);
        RemoveFolder(kManyFolder);
        ASSERT_TRUE(test_support::FileExists(kHoliday + L"\\Beach.jpg"))
            << "the device image has its sample pictures";
    }

    void TearDown() override {
        EXPECT_TRUE(m_unit.End()) << "every window of the unit went";
        system_test::EmptyDataStorage();
        RemoveFolder(kTestFolder);
        RemoveFolder(kManyFolder);
    }

    void StoreSettings(const ipc::SettingsRecord& record) {
        std::vector<uint8_t> bytes(sizeof record);
        std::memcpy(bytes.data(), &record, sizeof record);
        ASSERT_TRUE(
            test_support::WriteFileBytes(std::wstring(L"D:") + storage::kConfigFile, bytes));
    }

    // A folder of the test's own holding copies of sample pictures.
    void CopyPictures(const std::wstring& folder,
                      const std::vector<std::pair<std::wstring, std::wstring>>& copies) {
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr) ||
                    GetLastError() == ERROR_ALREADY_EXISTS);
        for (const auto& copy : copies)
            ASSERT_TRUE(
                CopyFileW(copy.first.c_str(), (folder + L"\\" + copy.second).c_str(), FALSE));
    }

    // Boots the unit, taps Pictures on the main menu and waits until the
    // folder map is shown.
    void OpenPictures() {
        ASSERT_TRUE(m_unit.Start());
        ASSERT_TRUE(WaitFor([] { return IsShown(title::MAINSCREEN); }, kBootLimitMs))
            << m_unit.DebugLog();
        HWND mainView =
            FindWindowExW(FindWindowW(nullptr, title::MAINSCREEN), nullptr, nullptr, L"ViewWindow");
        ASSERT_NE(mainView, nullptr);
        const MainMenuButton& pictures = kMainMenuButtons[4];
        ASSERT_TRUE(system_test::Tap(mainView, pictures.x + kMainMenuButtonWidth / 2,
                                     pictures.y + kMainMenuButtonHeight / 2));
        ASSERT_TRUE(
            WaitFor([] { return IsShown(title::PHOTO) && !IsShown(title::MAINSCREEN); }, kLimitMs))
            << m_unit.DebugLog();
        m_frame = FindWindowW(nullptr, title::PHOTO);
        m_view = FindWindowExW(m_frame, nullptr, nullptr, L"ViewWindow");
        ASSERT_NE(m_view, nullptr);
        ASSERT_TRUE(WaitForLog("PHOTO___ folder map of", 1)) << m_unit.DebugLog();
        ASSERT_TRUE(WaitForLog(kLoadingOff, 1));
    }

    bool WaitForLog(const std::string& text, size_t count, DWORD limitMs = kLimitMs) {
        return WaitFor([&] { return m_unit.CountInLog(text) >= count; }, limitMs);
    }

    void Tap(POINT at) { ASSERT_TRUE(system_test::Tap(m_view, at.x, at.y)); }

    // Opens the folder of that row and waits for its first page of
    // `thumbnails` and the loading picture to go.
    void OpenFolder(int row, size_t thumbnails) {
        const size_t answered = m_unit.CountInLog(kThumbnailAnswered);
        const size_t loadingOff = m_unit.CountInLog(kLoadingOff);
        Tap(RowCentre(row));
        ASSERT_TRUE(WaitForLog(kThumbnailAnswered, answered + thumbnails)) << m_unit.DebugLog();
        ASSERT_TRUE(WaitForLog(kLoadingOff, loadingOff + 1));
    }

    // Taps a thumbnail twice (select, open) and waits for full screen.
    void ShowFullScreen(int cell) {
        const size_t shown = m_unit.CountInLog(kPictureShown);
        Tap(CellCentre(cell));
        Tap(CellCentre(cell));
        ASSERT_TRUE(WaitForLog(kPictureShown, shown + 1)) << m_unit.DebugLog();
    }

    // Taps away from the arrows and waits for the grid: a tap posted while
    // the window is still frozen would reach the full-screen handler too.
    void LeaveFullScreen() {
        Tap(kAwayFromTheArrows);
        ASSERT_TRUE(WaitFor([&] { return ScreenAt(40, 100) != RGB(0, 0, 0); }, 5000))
            << "the grid is back";
    }

    COLORREF ScreenAt(int x, int y) {
        POINT at = {x, y};
        ClientToScreen(m_view, &at);
        return test_support::ScreenPixel(at);
    }

    // Samples a grid of points of the rendering against the screen at
    // (left, top) until they match, within a tolerance for the screen's
    // own colour rounding; skips rows from `skipFrom` down.
    bool ScreenShows(const picture_test::SurfaceShot& expected, POINT corner, int skipFrom,
                     std::string* mismatch) {
        return WaitFor(
            [&] {
                for (int gy = 1; gy < 8; ++gy) {
                    for (int gx = 1; gx < 8; ++gx) {
                        const int x = expected.width * gx / 8;
                        const int y = expected.height * gy / 8;
                        if (corner.y + y >= skipFrom)
                            continue;
                        const COLORREF shown = ScreenAt(corner.x + x, corner.y + y);
                        if (!Near(shown, expected.At(x, y), 24)) {
                            char line[128];
                            std::snprintf(line, sizeof line,
                                          "at %d,%d the screen shows %06lx, not %06lx", x, y,
                                          static_cast<unsigned long>(shown),
                                          static_cast<unsigned long>(expected.At(x, y)));
                            *mismatch = line;
                            return false;
                        }
                    }
                }
                return true;
            },
            5000);
    }

    void ExpectCell(int cell, const std::wstring& path, int32_t rotation) {
        SCOPED_TRACE(std::string(path.begin(), path.end()));
        const picture_test::SurfaceShot expected =
            Render(path, picture::ThumbnailRequest(rotation));
        ASSERT_EQ(expected.width, kCellWidth);
        std::string mismatch;
        EXPECT_TRUE(ScreenShows(expected, CellCorner(cell), kPhotoViewBottom, &mismatch))
            << "cell " << cell << ": " << mismatch;
    }

    void ExpectFullScreen(const std::wstring& path, int32_t rotation) {
        SCOPED_TRACE(std::string(path.begin(), path.end()));
        const picture_test::SurfaceShot expected =
            Render(path, picture::FullPictureRequest(rotation));
        ASSERT_EQ(expected.width, 800);
        std::string mismatch;
        EXPECT_TRUE(ScreenShows(expected, POINT{0, 0}, kFileNameTop, &mismatch)) << mismatch;
    }

    static constexpr int kPhotoViewBottom = 480;

    ce_test::ComThread m_com;
    system_test::UnitRun m_unit{kDebugLog};
    HWND m_frame = nullptr;
    HWND m_view = nullptr;
};

TEST_F(PhotoSystemTest, FoldersThumbnailsFullScreenSlideShowAndDelete) {
    constexpr int32_t kRotation = 2; // a quarter turn
    ipc::SettingsRecord record;
    record.nPhotoRotation = kRotation;
    record.nSlideTime = 5000;
    record.bPhotoFileName = 1;
    StoreSettings(record);
    CopyPictures(kTestFolder, {{kHoliday + L"\\Beach.jpg", L"Beach.jpg"},
                               {kHoliday + L"\\Boats.png", L"Boats.png"},
                               {kHoliday + L"\\Lighthouse.jpg", L"Lighthouse.jpg"}});
    ASSERT_NO_FATAL_FAILURE(OpenPictures());

    // The folders that hold pictures, by name: "Day trip", "Family",
    // "Holiday", "Photo test" and the card's root; "Pictures" holds only
    // folders and is not among them.
    for (const char* folder : {"Folder Map =Day trip", "Folder Map =Family", "Folder Map =Holiday",
                               "Folder Map =Photo test"})
        EXPECT_EQ(m_unit.CountInLog(folder), 1u) << folder;
    EXPECT_EQ(m_unit.CountInLog("Folder Map =Pictures"), 0u);
    EXPECT_EQ(m_unit.CountInLog("PHOTO___ folder map of 5 folders"), 1u) << m_unit.DebugLog();
    for (int row = 0; row < 5; ++row)
        EXPECT_TRUE(WaitFor(
            [&] { return ScreenAt(kRowIconX, kRowIconY + row * kRowPitch) == kFolderIconColour; },
            5000))
            << "row " << row << " shows its folder";

    // "Photo test", the fourth row: its three pictures by name.
    ASSERT_NO_FATAL_FAILURE(OpenFolder(3, 3));
    ExpectCell(0, kTestFolder + L"\\Beach.jpg", kRotation);
    ExpectCell(1, kTestFolder + L"\\Boats.png", kRotation);
    ExpectCell(2, kTestFolder + L"\\Lighthouse.jpg", kRotation);
    // A paint of the whole window shows the thumbnails as they were drawn.
    EXPECT_EQ(test_support::PixelsARepaintChanges(m_view, kThumbnailPage), 0u);

    // The portrait lighthouse full screen, turned a quarter: 1024x768
    // fitted into 640x480 in the middle, black on both sides.
    ASSERT_NO_FATAL_FAILURE(ShowFullScreen(2));
    ExpectFullScreen(kTestFolder + L"\\Lighthouse.jpg", kRotation);
    EXPECT_EQ(ScreenAt(40, 100), RGB(0, 0, 0));
    EXPECT_NE(ScreenAt(400, 100), RGB(0, 0, 0));
    ASSERT_NO_FATAL_FAILURE(LeaveFullScreen());

    // The slide show from the lighthouse on: the next slide, the beach,
    // comes by itself after the slide time.
    const size_t shown = m_unit.CountInLog(kPictureShown);
    Tap(kSlideShowKey);
    ASSERT_TRUE(WaitForLog(kPictureShown, shown + 1));
    const DWORD first = GetTickCount();
    ExpectFullScreen(kTestFolder + L"\\Lighthouse.jpg", kRotation);
    ASSERT_TRUE(WaitForLog(kPictureShown, shown + 2, 15000));
    const DWORD interval = GetTickCount() - first;
    EXPECT_GE(interval + test_support::kTickStepMs, 5000u);
    EXPECT_LT(interval, 9000u);
    ExpectFullScreen(kTestFolder + L"\\Beach.jpg", kRotation);
    ASSERT_NO_FATAL_FAILURE(LeaveFullScreen());

    // Delete the beach, the current picture: the file goes from the card,
    // the boats move into its cell.
    Tap(kDeleteKey);
    ASSERT_TRUE(WaitFor([&] { return ScreenAt(kYesKey.x - 45, kYesKey.y - 12) == kKeyFace; }, 5000))
        << "the delete popup is up";
    Tap(kYesKey);
    EXPECT_TRUE(
        WaitFor([] { return !test_support::FileExists(kTestFolder + L"\\Beach.jpg"); }, kLimitMs))
        << m_unit.DebugLog();
    ExpectCell(0, kTestFolder + L"\\Boats.png", kRotation);
    ExpectCell(1, kTestFolder + L"\\Lighthouse.jpg", kRotation);
    EXPECT_EQ(test_support::PixelsARepaintChanges(m_view, kThumbnailPage), 0u)
        << "the cells after the delete";
    EXPECT_TRUE(test_support::FileExists(kTestFolder + L"\\Boats.png"));
}

TEST_F(PhotoSystemTest, TakingTheCardOutWhileAFolderIsShownLeavesAnEmptyList) {
    ASSERT_NO_FATAL_FAILURE(OpenPictures());
    // "Holiday", the third row: two pages of pictures.
    ASSERT_NO_FATAL_FAILURE(OpenFolder(2, 8));
    const size_t maps = m_unit.CountInLog("PHOTO___ folder map of");
    {
        system_test::TakenOut card(kSdRoot);
        ASSERT_TRUE(card.Out());
        EXPECT_TRUE(WaitForLog("PHOTO___ folder map of 0 folders", 1)) << m_unit.DebugLog();
        EXPECT_GT(m_unit.CountInLog("PHOTO___ folder map of"), maps);
        DWORD_PTR ignored = 0;
        EXPECT_NE(SendMessageTimeoutW(m_frame, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored), 0)
            << "the viewer still answers";
        EXPECT_TRUE(WaitForLog("PHOTO___ thumbnail surfaces: 0", 1)) << "the thumbnails went";
        EXPECT_TRUE(
            WaitFor([&] { return ScreenAt(kRowIconX, kRowIconY) != kFolderIconColour; }, 5000))
            << "no folder is listed";
    }
    EXPECT_TRUE(IsWindow(m_frame));
}

TEST_F(PhotoSystemTest, PagingThrough200ThumbnailsKeepsAPageOfSurfaces) {
    std::vector<std::pair<std::wstring, std::wstring>> copies;
    for (int i = 0; i < 200; ++i) {
        wchar_t name[32];
        std::swprintf(name, 32, L"P%03d.jpg", i);
        copies.push_back({kHoliday + L"\\Pier.jpg", name});
    }
    CopyPictures(kManyFolder, copies);
    ASSERT_NO_FATAL_FAILURE(OpenPictures());

    // "Many", the fourth row.
    ASSERT_NO_FATAL_FAILURE(OpenFolder(3, 8));
    DWORD processId = 0;
    ASSERT_NE(GetWindowThreadProcessId(m_frame, &processId), 0u);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    ASSERT_NE(process, nullptr);
    // The viewer's GDI objects once a page's eight thumbnails are stored
    // (the controller's answers go out before the viewer copies them).
    auto gdiWithAFullPage = [&](size_t fullPages) {
        EXPECT_TRUE(WaitForLog("PHOTO___ thumbnail surfaces: 8", fullPages));
        return test_support::GdiHandleTableCount(process);
    };
    const std::optional<uint64_t> gdiAtFirstPage = gdiWithAFullPage(1);
    for (int page = 1; page < 25; ++page) {
        const size_t answered = m_unit.CountInLog(kThumbnailAnswered);
        Tap(kNextPageKey);
        ASSERT_TRUE(WaitForLog(kThumbnailAnswered, answered + 8)) << "page " << page;
    }
    ASSERT_TRUE(WaitForLog("PHOTO___ thumbnail surfaces: 8", 25));
    // The last page's thumbnails, as drawn, are what a paint shows.
    EXPECT_EQ(test_support::PixelsARepaintChanges(m_view, kThumbnailPage), 0u);
    const std::optional<uint64_t> gdiAtLastPage = gdiWithAFullPage(25);
    CloseHandle(process);
    EXPECT_EQ(m_unit.CountInLog("PHOTO___ thumbnail surfaces: 9"), 0u)
        << "never more than a page of thumbnail surfaces";
    EXPECT_GE(m_unit.CountInLog("PHOTO___ thumbnail surfaces: 8"), 25u);
    // Both counts hold one page of thumbnails, each a memory DC and its
    // bitmap; the slack is for an answer's view of the controller's
    // rendering (a DC and a bitmap) still open at either count. The 192
    // thumbnails paged past would add 384 objects had they been kept.
    ASSERT_TRUE(gdiAtFirstPage && gdiAtLastPage) << "the viewer's GDI handle table is read";
    EXPECT_LE(*gdiAtLastPage, *gdiAtFirstPage + 4)
        << "the thumbnails paged past were freed: " << *gdiAtFirstPage << " GDI objects at the "
        << "first page, " << *gdiAtLastPage << " at the last";
}

} // namespace
