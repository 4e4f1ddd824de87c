// Image items draw one frame of their strip through the image table.
#include "ui/image_item.h"
#include "ui/image_table.h"

#include "surface.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kBack = RGB(1, 2, 3);
constexpr COLORREF kFrames[3] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200)};

// A 3-frame strip, 90 pixels wide; each frame has a magenta left column.
COLORREF Strip(int x, int) {
    return x % 30 == 0 ? kImageKeyColour : kFrames[x / 30];
}

class ImageItemTest : public ::testing::Test {
  protected:
    CUL2DImageRow rows[2] = {{6, L"strip.bmp", nullptr}, {7, L"", nullptr}};
    CUL2DImageTable table{rows};
    CTestSurface surface{200, 50, kBack};
    CUL2DImageItem item;

    void SetUp() override {
        rows[0].bitmap = MakeBitmap(90, 10, Strip);
        item.SetImage(6);
        item.SetPos(40, 20);
    }
    void TearDown() override { DeleteObject(rows[0].bitmap); }
};

} // namespace

TEST_F(ImageItemTest, WithoutFramesNothingIsDrawnEvenWhenShown) {
    item.Show();
    item.Draw(surface.DC(), &table);
    EXPECT_TRUE(surface.AllPixels(kBack));
}

TEST_F(ImageItemTest, DrawsTheChosenFrameAtItsPosition) {
    item.SetFrameCount(3);
    item.SetFrame(2);
    item.Draw(surface.DC(), &table);
    EXPECT_EQ(surface.Pixel(41, 20), kFrames[2]) << "frame 2 is the right-most 30 pixels";
    EXPECT_EQ(surface.Pixel(69, 29), kFrames[2]);
    EXPECT_EQ(surface.Pixel(70, 20), kBack);
    EXPECT_EQ(surface.Pixel(40, 20), kImageKeyColour) << "opaque item copies the key colour";

    item.SetFrameCount(1);
    item.SetFrame(0);
    surface.Fill(kBack);
    item.DrawAt(surface.DC(), 0, 0, &table);
    EXPECT_EQ(surface.Pixel(1, 0), kFrames[0]) << "one frame is the whole image";
    EXPECT_EQ(surface.Pixel(89, 0), kFrames[2]);
}

TEST_F(ImageItemTest, TransparentItemSkipsItsKeyAndLeavesTheTableOpaque) {
    item.SetFrameCount(3);
    item.SetFrame(1);
    item.SetTransparent(true);
    item.SetColourKey(kImageKeyColour);
    item.Draw(surface.DC(), &table);
    EXPECT_EQ(surface.Pixel(40, 20), kBack);
    EXPECT_EQ(surface.Pixel(41, 20), kFrames[1]);
    EXPECT_FALSE(table.IsTransparent());
}

TEST_F(ImageItemTest, HiddenItemDrawsNothing) {
    item.SetFrameCount(3);
    item.SetVisible(false);
    item.Draw(surface.DC(), &table);
    EXPECT_TRUE(surface.AllPixels(kBack));
}

TEST_F(ImageItemTest, SelectorDrawsTheAlternativeImage) {
    CUL2DImageRow more[3] = {
        {6, L"strip.bmp", rows[0].bitmap}, {8, L"alt.bmp", nullptr}, {9, L"", nullptr}};
    more[1].bitmap = MakeBitmap(90, 10, [](int, int) { return RGB(9, 9, 9); });
    CUL2DImageTable withAlternative(more);
    item.SetFrameCount(3);
    item.SetAlternativeImage(8);
    item.SetSelector(true);
    item.Draw(surface.DC(), &withAlternative);
    EXPECT_EQ(surface.Pixel(41, 20), RGB(9, 9, 9));
    DeleteObject(more[1].bitmap);
    more[0].bitmap = more[1].bitmap = nullptr;
}
