// The image table: look-up in a sparse, unordered table that ends in its
// terminating row, every draw form checked by sampled pixels, and loading
// from the images folder.
#include "ui/image_table.h"

#include "surface.h"

#include <bmp_bytes.h>
#include "testing/files.h"

#include <ce/transparent_image.h>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr COLORREF kBack = RGB(10, 20, 30);
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kFrameColours[4] = {RGB(250, 0, 0), RGB(0, 250, 0), RGB(0, 0, 250),
                                       RGB(250, 250, 0)};

constexpr int kSolid = 2, kMissing = 5, kStrip = 7, kHalves = 12, kGreenEdged = 30, kKeyed = 40;
constexpr int kLimit = 41;
constexpr int kBehindTerminator = 3;

COLORREF Solid(int, int) {
    return kRed;
}
COLORREF Strip(int x, int) {
    return kFrameColours[x / 50];
}
COLORREF Keyed(int x, int y) {
    return x >= 3 && x <= 6 && y >= 3 && y <= 6 ? kBlue : kImageKeyColour;
}
COLORREF Halves(int, int y) {
    return y < 5 ? kRed : kBlue;
}
COLORREF GreenEdged(int x, int y) {
    return x < 2 || y < 2 || x >= 8 || y >= 8 ? kGreen : kRed;
}

// Ids out of order and with gaps, a row without bitmap, and a row behind
// the terminating one that must never be seen.
class ImageTableTest : public ::testing::Test {
  protected:
    CUL2DImageRow rows[8] = {
        {kStrip, L"strip.bmp", nullptr},
        {kSolid, L"solid.bmp", nullptr},
        {kKeyed, L"keyed.bmp", nullptr},
        {kMissing, L"missing.bmp", nullptr},
        {kHalves, L"halves.bmp", nullptr},
        {kGreenEdged, L"edged.bmp", nullptr},
        {kLimit, L"", nullptr},
        {kBehindTerminator, L"behind.bmp", nullptr},
    };
    CUL2DImageTable table{rows, 8, kLimit};
    CTestSurface surface{300, 120, kBack};

    void SetUp() override {
        rows[0].bitmap = MakeBitmap(200, 20, Strip);
        rows[1].bitmap = MakeBitmap(10, 10, Solid);
        rows[2].bitmap = MakeBitmap(10, 10, Keyed);
        rows[4].bitmap = MakeBitmap(20, 10, Halves);
        rows[5].bitmap = MakeBitmap(10, 10, GreenEdged);
        rows[7].bitmap = MakeBitmap(10, 10, Solid);
    }
    void TearDown() override {
        for (CUL2DImageRow& row : rows)
            if (row.bitmap)
                DeleteObject(row.bitmap);
    }
    CDC* dc() { return surface.DC(); }
};

} // namespace

TEST_F(ImageTableTest, FindRowInSparseUnorderedTable) {
    EXPECT_EQ(table.FindRow(kStrip), &rows[0]);
    EXPECT_EQ(table.FindRow(kGreenEdged), &rows[5]);
    EXPECT_EQ(table.FindRow(kMissing), &rows[3]);
    for (int id : {kNoImage, kLimit, kBehindTerminator, 0, 1, 100}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(table.FindRow(id), nullptr);
    }
}

TEST_F(ImageTableTest, IdsWithoutBitmapDrawNothing) {
    for (int id : {kNoImage, kMissing, kLimit, kBehindTerminator, 99}) {
        SCOPED_TRACE(id);
        table.Draw(dc(), id, 0, 0);
        table.DrawRop(dc(), id, 0, 0, NOTSRCCOPY);
        table.DrawPart(dc(), id, 0, 0, 10, 10);
        table.DrawPartEx(dc(), id, 0, 0, 10, 10, 0, 0, SRCCOPY);
        table.DrawStretch(dc(), id, 0, 0, 50, 50);
        table.DrawFit(dc(), id, 0, 0, 50, 50);
        table.DrawFrame(dc(), id, 2, 1, 0, 0, SRCCOPY);
        table.DrawBackground(dc(), id);
        EXPECT_TRUE(surface.AllPixels(kBack));
    }
    table.DrawBitmap(dc(), nullptr, 0, 0, 10, 10);
    table.StretchBitmap(dc(), nullptr, 0, 0, 10, 10);
    EXPECT_TRUE(surface.AllPixels(kBack));
}

TEST_F(ImageTableTest, DrawCopiesTheWholeImage) {
    table.Draw(dc(), kSolid, 20, 30);
    EXPECT_EQ(surface.Pixel(20, 30), kRed);
    EXPECT_EQ(surface.Pixel(29, 39), kRed);
    EXPECT_EQ(surface.Pixel(30, 39), kBack);
    EXPECT_EQ(surface.Pixel(29, 40), kBack);
    EXPECT_EQ(surface.Pixel(19, 30), kBack);
}

TEST_F(ImageTableTest, DrawBackgroundAtOrigin) {
    table.DrawBackground(dc(), kSolid);
    EXPECT_EQ(surface.Pixel(0, 0), kRed);
    EXPECT_EQ(surface.Pixel(9, 9), kRed);
    EXPECT_EQ(surface.Pixel(10, 10), kBack);
}

TEST_F(ImageTableTest, DrawRopAppliesTheRasterOperation) {
    table.DrawRop(dc(), kSolid, 0, 0, NOTSRCCOPY);
    EXPECT_EQ(surface.Pixel(5, 5), RGB(55, 255, 255));
}

TEST_F(ImageTableTest, TransparentModeSkipsTheTablesKey) {
    table.SetTransparent(TRUE, kImageKeyColour);
    table.Draw(dc(), kKeyed, 0, 0);
    EXPECT_EQ(surface.Pixel(0, 0), kBack);
    EXPECT_EQ(surface.Pixel(2, 5), kBack);
    EXPECT_EQ(surface.Pixel(3, 3), kBlue);
    EXPECT_EQ(surface.Pixel(6, 6), kBlue);

    // The key is the table's own: green this time, and magenta is ink.
    table.SetTransparent(TRUE, kGreen);
    table.Draw(dc(), kGreenEdged, 50, 0);
    EXPECT_EQ(surface.Pixel(50, 0), kBack);
    EXPECT_EQ(surface.Pixel(55, 5), kRed);
    table.Draw(dc(), kKeyed, 100, 0);
    EXPECT_EQ(surface.Pixel(100, 0), kImageKeyColour);

    table.SetTransparent(FALSE, 0);
    table.Draw(dc(), kKeyed, 150, 0);
    EXPECT_EQ(surface.Pixel(150, 0), kImageKeyColour);
    EXPECT_EQ(surface.Pixel(153, 3), kBlue);
}

TEST_F(ImageTableTest, BlitDCUsesMagentaWhateverTheTablesKey) {
    CTestSurface source(10, 10, kBack);
    table.SetTransparent(FALSE, 0);
    table.Draw(source.DC(), kKeyed, 0, 0);
    table.SetTransparent(TRUE, kGreen);

    table.BlitDC(dc(), 0, 0, 10, 10, source.DC(), 0, 0, SRCCOPY, true);
    EXPECT_EQ(surface.Pixel(0, 0), kBack);
    EXPECT_EQ(surface.Pixel(4, 4), kBlue);

    table.BlitDC(dc(), 20, 0, 10, 10, source.DC(), 0, 0, SRCCOPY, false);
    EXPECT_EQ(surface.Pixel(20, 0), kImageKeyColour);
    EXPECT_EQ(surface.Pixel(24, 4), kBlue);
}

TEST_F(ImageTableTest, DrawPartCopiesTopLeftAndDrawPartExFromAnOrigin) {
    table.DrawPart(dc(), kHalves, 0, 0, 20, 4);
    EXPECT_EQ(surface.Pixel(0, 3), kRed);
    EXPECT_EQ(surface.Pixel(0, 4), kBack);

    table.DrawPartEx(dc(), kHalves, 50, 0, 5, 3, 10, 6, SRCCOPY);
    EXPECT_EQ(surface.Pixel(50, 0), kBlue);
    EXPECT_EQ(surface.Pixel(54, 2), kBlue);
    EXPECT_EQ(surface.Pixel(55, 0), kBack);
    EXPECT_EQ(surface.Pixel(50, 3), kBack);
}

TEST_F(ImageTableTest, DrawFrameDrawsOneFrameOfTheStrip) {
    // Four frames on a 200-pixel strip are 50 pixels wide.
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        surface.Fill(kBack);
        table.DrawFrame(dc(), kStrip, 4, frame, 10, 10, SRCCOPY);
        EXPECT_EQ(surface.Pixel(10, 10), kFrameColours[frame]);
        EXPECT_EQ(surface.Pixel(59, 29), kFrameColours[frame]);
        EXPECT_EQ(surface.Pixel(60, 10), kBack);
        EXPECT_EQ(surface.Pixel(10, 30), kBack);
    }
}

TEST_F(ImageTableTest, DrawFrameEdgeCases) {
    table.DrawFrame(dc(), kStrip, 0, 0, 10, 10, SRCCOPY);
    EXPECT_TRUE(surface.AllPixels(kBack)) << "no frames, nothing drawn";

    table.DrawFrame(dc(), kStrip, 4, 1, -1, 70, SRCCOPY);
    EXPECT_EQ(surface.Pixel(0, 0), kFrameColours[1]) << "x = -1 draws at the origin";
    EXPECT_EQ(surface.Pixel(49, 19), kFrameColours[1]);
    EXPECT_EQ(surface.Pixel(0, 70), kBack);

    surface.Fill(kBack);
    table.DrawFrame(dc(), kStrip, 1, 0, 0, 50, SRCCOPY);
    EXPECT_EQ(surface.Pixel(0, 50), kFrameColours[0]) << "one frame is the whole strip";
    EXPECT_EQ(surface.Pixel(199, 50), kFrameColours[3]);
}

TEST_F(ImageTableTest, DrawStretchScalesTheWholeImage) {
    table.SetTransparent(TRUE, kRed); // stretching never honours transparency
    table.DrawStretch(dc(), kHalves, 0, 0, 40, 40);
    EXPECT_EQ(surface.Pixel(5, 5), kRed);
    EXPECT_EQ(surface.Pixel(35, 18), kRed);
    EXPECT_EQ(surface.Pixel(5, 22), kBlue);
    EXPECT_EQ(surface.Pixel(39, 39), kBlue);
    EXPECT_EQ(surface.Pixel(40, 39), kBack);
    EXPECT_EQ(surface.Pixel(39, 40), kBack);
}

TEST_F(ImageTableTest, DrawFitCopiesWhenOneSideMatchesElseStretches) {
    // The image's width with another height: a plain copy of w x h.
    table.DrawFit(dc(), kHalves, 0, 0, 20, 3);
    EXPECT_EQ(surface.Pixel(0, 2), kRed);
    EXPECT_EQ(surface.Pixel(0, 3), kBack);
    // The image's height with another width: also a copy.
    table.DrawFit(dc(), kHalves, 50, 0, 6, 10);
    EXPECT_EQ(surface.Pixel(55, 9), kBlue);
    EXPECT_EQ(surface.Pixel(56, 9), kBack);
    // Neither: the whole image stretched into the rectangle.
    table.DrawFit(dc(), kHalves, 100, 0, 60, 40);
    EXPECT_EQ(surface.Pixel(159, 18), kRed);
    EXPECT_EQ(surface.Pixel(159, 39), kBlue);
    EXPECT_EQ(surface.Pixel(160, 39), kBack);
}

TEST_F(ImageTableTest, DrawBitmapHonoursTransparentMode) {
    table.SetTransparent(TRUE, kImageKeyColour);
    table.DrawBitmap(dc(), rows[2].bitmap, 0, 0, 10, 10);
    EXPECT_EQ(surface.Pixel(0, 0), kBack);
    EXPECT_EQ(surface.Pixel(4, 4), kBlue);
}

// A pattern under the draws, so that what a keyed draw leaves untouched
// shows.
COLORREF Under(int x, int y) {
    return RGB(x % 256, y * 2, (x + y) % 256);
}
COLORREF KeyedRed(int x, int y) {
    return x >= 3 && x <= 6 && y >= 3 && y <= 6 ? kRed : kImageKeyColour;
}

struct KeyedCase {
    const char* name;
    int id;
    COLORREF key;
    int x, y, w, h, sx, sy;
};

TEST_F(ImageTableTest, KeyedDrawsGiveWhatTransparentImageGives) {
    const KeyedCase cases[] = {
        {"the whole image", kKeyed, kImageKeyColour, 0, 0, 10, 10, 0, 0},
        {"a part from an origin", kKeyed, kImageKeyColour, 20, 5, 5, 5, 3, 3},
        {"another key", kGreenEdged, kGreen, 40, 0, 10, 10, 0, 0},
        {"a frame of a strip keyed by its colour", kStrip, kFrameColours[1], 60, 0, 100, 20, 50,
         0},
        {"past the image's edge", kKeyed, kImageKeyColour, 170, 0, 20, 20, 0, 0},
        {"a key the image lacks", kSolid, kBlue, 200, 30, 10, 10, 0, 0},
    };
    CTestSurface expected{300, 120, kBack};
    surface.Paint(Under);
    expected.Paint(Under);
    for (const KeyedCase& c : cases) {
        table.SetTransparent(TRUE, c.key);
        table.DrawPartEx(dc(), c.id, c.x, c.y, c.w, c.h, c.sx, c.sy, SRCCOPY);
        // Twice: the second draw takes the keyed form made by the first.
        table.DrawPartEx(dc(), c.id, c.x, c.y + 50, c.w, c.h, c.sx, c.sy, SRCCOPY);
        const HBITMAP bitmap = table.FindRow(c.id)->bitmap;
        for (int y : {c.y, c.y + 50})
            TransparentImage(expected.DC()->GetSafeHdc(), c.x, y, c.w, c.h, bitmap, c.sx, c.sy,
                             c.w, c.h, c.key);
        int differ = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 300; ++x)
                differ += surface.Pixel(x, y) != expected.Pixel(x, y);
        EXPECT_EQ(differ, 0) << c.name;
    }
}

TEST_F(ImageTableTest, ARowGivenAnotherBitmapDrawsTheNewOne) {
    table.SetTransparent(TRUE, kImageKeyColour);
    table.Draw(dc(), kKeyed, 0, 0);
    EXPECT_EQ(surface.Pixel(4, 4), kBlue);

    DeleteObject(rows[2].bitmap);
    rows[2].bitmap = MakeBitmap(10, 10, KeyedRed);
    table.Draw(dc(), kKeyed, 20, 0);
    EXPECT_EQ(surface.Pixel(24, 4), kRed) << "not the keyed form of the bitmap before";
    EXPECT_EQ(surface.Pixel(20, 0), kBack);
    table.SetTransparent(FALSE, 0);
    table.Draw(dc(), kKeyed, 40, 0);
    EXPECT_EQ(surface.Pixel(44, 4), kRed);
    EXPECT_EQ(surface.Pixel(40, 0), kImageKeyColour);
}

TEST_F(ImageTableTest, GetImageInfoFillsOrZeroes) {
    BITMAP info;
    EXPECT_EQ(table.GetImageInfo(&info, kStrip), &info);
    EXPECT_EQ(info.bmWidth, 200);
    EXPECT_EQ(info.bmHeight, 20);
    info.bmWidth = 77;
    table.GetImageInfo(&info, kMissing);
    EXPECT_EQ(info.bmWidth, 0);
    EXPECT_EQ(info.bmHeight, 0);
}

namespace {

const wchar_t kTestFolder[] = L"\\ResidentFlash\\System\\Images\\FrameworkTest";

std::wstring ImagePath(const wchar_t* name) {
    return std::wstring(kTestFolder) + L"\\" + name;
}

uint32_t Magenta(int, int) {
    return 0xFF00FF;
}
uint32_t Teal(int, int) {
    return 0x008080;
}

} // namespace

TEST(ImageTableLoad, LoadsOnceFromTheImagesFolderAndMissingFilesStayNull) {
    CreateDirectoryW(kTestFolder, nullptr);
    ASSERT_TRUE(test_support::WriteFileBytes(ImagePath(L"teal.bmp"), ce_test::MakeBmp24(6, 4, Teal)));
    ASSERT_TRUE(test_support::WriteFileBytes(ImagePath(L"Key.bmp"), ce_test::MakeBmp24(3, 3, Magenta)));
    CUL2DImageRow rows[] = {
        {9, L"FrameworkTest\\teal.bmp", nullptr},
        {4, L"FrameworkTest\\absent.bmp", nullptr},
        {1, L"frameworktest\\KEY.BMP", nullptr}, // the unit's file system ignores case
        {10, L"", nullptr},
    };
    {
        CUL2DImageTable table(rows);
        EXPECT_EQ(table.LoadImages(), 1);
        EXPECT_TRUE(table.IsLoaded());
        ASSERT_NE(rows[0].bitmap, nullptr);
        EXPECT_EQ(rows[1].bitmap, nullptr);
        ASSERT_NE(rows[2].bitmap, nullptr);
        const HBITMAP first = rows[0].bitmap;
        EXPECT_EQ(table.LoadImages(), 0) << "a second load does nothing";
        EXPECT_EQ(rows[0].bitmap, first);

        BITMAP info;
        table.GetImageInfo(&info, 9);
        EXPECT_EQ(info.bmWidth, 6);
        EXPECT_EQ(info.bmHeight, 4);
        HDC screen = GetDC(nullptr);
        EXPECT_EQ(info.bmBitsPixel, GetDeviceCaps(screen, BITSPIXEL))
            << "converted to the screen's format once, at load";
        ReleaseDC(nullptr, screen);

        CTestSurface surface(10, 10, kBack);
        table.Draw(surface.DC(), 9, 0, 0);
        EXPECT_EQ(surface.Pixel(5, 3), RGB(0, 0x80, 0x80));
        table.Draw(surface.DC(), 4, 0, 0); // the missing file draws nothing
        EXPECT_EQ(surface.Pixel(5, 3), RGB(0, 0x80, 0x80));

        table.UnloadImages();
        EXPECT_FALSE(table.IsLoaded());
        EXPECT_EQ(rows[0].bitmap, nullptr);
        EXPECT_EQ(rows[2].bitmap, nullptr);
        EXPECT_EQ(table.LoadImages(), 1) << "unloaded, it loads again";
    }
    EXPECT_EQ(rows[0].bitmap, nullptr) << "the destructor unloads";
    DeleteFileW(ImagePath(L"teal.bmp").c_str());
    DeleteFileW(ImagePath(L"Key.bmp").c_str());
    RemoveDirectoryW(kTestFolder);
}
