// Buttons and image items set up from their layout rows.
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
