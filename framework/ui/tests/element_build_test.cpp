// Buttons, image items and list columns set up from their layout rows.
#include "ui/element_build.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kKey = 0xFF00FF;

CUL2DButtonRow TwoStateRow() {
    CUL2DButtonRow row = {};
    row.x = 100;
    row.y = 404;
    row.width = 98;
    row.height = 76;
    row.touchX = 99;
    row.touchY = 400;
    row.stateCount = 2;
    row.images[0].Set(1, 2, 3);
    row.images[1].Set(4, 5, 6);
    row.disabledImage = 7;
    return row;
}

} // namespace

TEST(ElementRows, ButtonTakesItsRectangleTouchAndStates) {
    CUL2DButton button;
    BuildButton(button, TwoStateRow(), kKey);
    EXPECT_EQ(button.GetX(), 100);
    EXPECT_EQ(button.GetY(), 404);
    EXPECT_EQ(button.GetWidth(), 98);
    EXPECT_EQ(button.GetHeight(), 76);
    EXPECT_EQ(button.GetStateCount(), 2);
    EXPECT_EQ(button.GetStateImages(0).pressed, 2);
    EXPECT_EQ(button.GetStateImages(1).selected, 6);
    EXPECT_EQ(button.GetStateImages(2).normal, kNoImage);
    EXPECT_FALSE(button.IsTransparent());
    button.SetDisabled(true);
    EXPECT_EQ(button.CurrentImage(), 7);
    // The touch rectangle has its own corner and the drawing's size.
    struct Case {
        const char* name;
        POINT point;
        bool hit;
    };
    const Case cases[] = {
        {"touch corner", {99, 400}, true},     {"left of it", {98, 420}, false},
        {"above it", {120, 399}, false},       {"last pixel", {196, 475}, true},
        {"past the right", {197, 420}, false}, {"past the bottom", {120, 476}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(button.HitTest(c.point), c.hit) << c.name;
}

TEST(ElementRows, ButtonKeepsWhatTheRowLeavesUnset) {
    CUL2DButton button;
    button.SetDisabledImage(9);
    button.SetStateImages(1, 11, 12, 13);
    CUL2DButtonRow row = TwoStateRow();
    row.stateCount = 1;
    row.images[1] = CUL2DStateImages{};
    row.disabledImage = kNoImage;
    row.transparent = true;
    BuildButton(button, row, kKey);
    EXPECT_EQ(button.GetStateImages(1).normal, 11);
    button.SetDisabled(true);
    EXPECT_EQ(button.CurrentImage(), 9);
    EXPECT_TRUE(button.IsTransparent());
}

TEST(ElementRows, StatePastTheCountIsGiven) {
    CUL2DButton button;
    CUL2DButtonRow row = TwoStateRow();
    row.stateCount = 1;
    BuildButton(button, row, kKey);
    button.SetCurrentState(1);
    EXPECT_EQ(button.CurrentImage(), 4);
}

TEST(ElementRows, PlainLabelCoversTheButtonInOneStyle) {
    CUL2DButton button;
    BuildButton(button, TwoStateRow(), kKey);
    ShowPlainLabel(button, DT_CENTER | DT_VCENTER, true, 28, 0xE6E6DC);
    const CUL2DLabelStyle& style = button.Label().Style();
    EXPECT_TRUE(button.IsLabelShown());
    EXPECT_EQ(style.format, static_cast<UINT>(DT_CENTER | DT_VCENTER));
    EXPECT_EQ(style.width, 98);
    EXPECT_EQ(style.height, 76);
    EXPECT_EQ(style.offsetX, 0);
    for (LabelState state : {kLabelNormal, kLabelPressed, kLabelSelected}) {
        EXPECT_TRUE(style.bold[state]) << state;
        EXPECT_EQ(style.heights[state], 28) << state;
        EXPECT_EQ(style.colours[state], 0xE6E6DCu) << state;
    }
    EXPECT_EQ(style.heights[kLabelDisabled], 0);
}

TEST(ElementRows, ItemTakesItsRectangleImageAndFrames) {
    CUL2DImageItem item;
    BuildImageItem(item, CUL2DItemRow{347, 11, 40, 25, 21, 7, false}, kKey);
    EXPECT_EQ(item.GetX(), 347);
    EXPECT_EQ(item.GetY(), 11);
    EXPECT_EQ(item.GetWidth(), 40);
    EXPECT_EQ(item.GetHeight(), 25);
    EXPECT_EQ(item.GetImage(), 21);
    EXPECT_EQ(item.GetFrameCount(), 7);
    EXPECT_EQ(item.GetFrame(), 0);
}

TEST(ElementRows, ListColumnsAndScrollBar) {
    CUL2DListLayout layout;
    layout.AllocTextColumns(1);
    layout.AllocIconColumns(1);
    const RECT cell = {364, 96, 674, 120};
    SetListTextColumn(layout.textColumns.items[0], cell, 0x0E0E0E, 0xB89A00, L"Vexa", 700, 28,
                      DT_VCENTER);
    const CUL2DListTextColumn& text = layout.textColumns.items[0];
    EXPECT_TRUE(EqualRect(&text.rect, &cell));
    EXPECT_EQ(text.crNormal, 0x0E0E0Eu);
    EXPECT_EQ(text.crPressed, 0xB89A00u);
    EXPECT_EQ(text.crSelected, 0xB89A00u);
    EXPECT_EQ(text.font.colour, 0x0E0E0Eu) << "the font in the normal colour";
    EXPECT_EQ(text.font.weight, 700);
    EXPECT_EQ(text.font.height, 28);
    EXPECT_EQ(text.font.format, static_cast<UINT>(DT_VCENTER));
    EXPECT_STREQ(text.font.face, L"Vexa");

    SetListIconColumn(layout.iconColumns.items[0], RECT{350, 101, 360, 113}, kKey);
    const CUL2DListIconColumn& icon = layout.iconColumns.items[0];
    EXPECT_EQ(icon.rect.right, 360);
    EXPECT_EQ(icon.bUseItemIcon, 1);
    EXPECT_EQ(icon.bTransparent, 1);
    EXPECT_EQ(icon.crKey, kKey);

    CUL2DListScrollBar bar;
    const CUL2DScrollBarRow row = {{684, 94, 711, 356},
                                   {680, 90, 715, 360},
                                   {684, 94, 711, 149},
                                   {684, 100, 711, 350},
                                   31,
                                   32};
    SetListScrollBar(bar, row);
    EXPECT_EQ(bar.rcTrack.bottom, 356);
    EXPECT_EQ(bar.rcTrackTouch.left, 680);
    EXPECT_EQ(bar.rcThumb.bottom, 149);
    EXPECT_EQ(bar.rcThumbRange.top, 100);
    EXPECT_EQ(bar.nTrackImage, 31);
    EXPECT_EQ(bar.nThumbImages[0], 32);
    EXPECT_EQ(bar.nThumbImages[1], 32) << "held as when not";
}
