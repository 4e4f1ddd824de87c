// The button's choice of image and label style, its state table and its
// touch rectangle.
#include "ui/button.h"

#include <gtest/gtest.h>

namespace {

constexpr int kNormal = 11, kPressed = 12, kSelected = 13, kDisabled = 14;

CUL2DButton& Configured(CUL2DButton& button) {
    button.SetStateCount(2);
    button.SetStateImages(0, kNormal, kPressed, kSelected);
    button.SetStateImages(1, 21, 22, 23);
    button.SetDisabledImage(kDisabled);
    return button;
}

} // namespace

TEST(Button, ImageFollowsDisabledThenPressedThenSelected) {
    struct Case {
        bool disabled, pressed, selected;
        UINT state;
        int image;
    };
    const Case cases[] = {
        {false, false, false, 0, kNormal},  {false, true, false, 0, kPressed},
        {false, false, true, 0, kSelected}, {false, true, true, 0, kPressed},
        {true, true, true, 0, kDisabled},   {true, false, false, 1, kDisabled},
        {false, false, false, 1, 21},       {false, true, true, 1, 22},
        {false, false, true, 1, 23},        {false, false, false, 12, kNoImage},
    };
    for (const Case& c : cases) {
        CUL2DButton button;
        Configured(button);
        button.SetDisabled(c.disabled);
        button.SetPressed(c.pressed);
        button.SetSelected(c.selected);
        button.SetCurrentState(c.state);
        EXPECT_EQ(button.CurrentImage(), c.image)
            << "disabled " << c.disabled << " pressed " << c.pressed << " selected " << c.selected
            << " state " << c.state;
    }
}

TEST(Button, StateImagesOutsideTheTwelveStatesAreIgnored) {
    CUL2DButton button;
    button.SetStateImages(12, 1, 2, 3);
    button.SetStateImages(-1, 1, 2, 3);
    button.SetStateImages(11, 4, 5, 6);
    for (int state = 0; state < 11; ++state) {
        EXPECT_EQ(button.GetStateImages(state).normal, kNoImage) << state;
        EXPECT_EQ(button.GetStateImages(state).selected, kNoImage) << state;
    }
    EXPECT_EQ(button.GetStateImages(11).pressed, 5);
}

TEST(Button, SettingTheStateCountResetsTheState) {
    CUL2DButton button;
    button.SetStateCount(4);
    button.SetCurrentState(2);
    button.SetStateCount(3);
    EXPECT_EQ(button.GetCurrentState(), 0u);
}

TEST(Button, TouchRectangleIsHalfOpenAndIndependentOfTheDrawing) {
    CUL2DButton button;
    button.SetPos(0, 0);
    button.SetSize(300, 300);
    button.SetTouchPos(10, 20);
    button.SetTouchSize(30, 40);
    struct Case {
        POINT point;
        bool inside;
    };
    const Case cases[] = {{{10, 20}, true},  {{39, 59}, true}, {{40, 20}, false},
                          {{10, 60}, false}, {{9, 30}, false}, {{5, 5}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(button.HitTest(c.point), c.inside) << c.point.x << "," << c.point.y;

    button.SetTouchSize(0, 0);
    EXPECT_FALSE(button.HitTest(POINT{10, 20})) << "no touch size, never hit";
}

TEST(ButtonLabel, StyleFollowsPressedThenSelectedThenDisabled) {
    EXPECT_EQ(LabelStateOf(true, true, true), kLabelPressed);
    EXPECT_EQ(LabelStateOf(false, true, true), kLabelSelected);
    EXPECT_EQ(LabelStateOf(false, false, true), kLabelDisabled);
    EXPECT_EQ(LabelStateOf(false, false, false), kLabelNormal);
}

TEST(ButtonLabel, FontOfEachStateAndSize) {
    CUL2DButtonLabel label;
    label.SetStyleNormal(false, 24, 0);
    label.SetStylePressed(true, 30, 0);
    label.SetStyleSelected(false, 28, 0);
    label.SetStyleDisabled(false, 27, 0);
    struct Case {
        LabelState state;
        int height;
        LONG weight;
        BYTE quality;
    };
    const Case cases[] = {{kLabelNormal, 24, FW_NORMAL, CLEARTYPE_QUALITY},
                          {kLabelPressed, 30, FW_BOLD, ANTIALIASED_QUALITY},
                          {kLabelSelected, 28, FW_NORMAL, ANTIALIASED_QUALITY},
                          {kLabelDisabled, 27, FW_NORMAL, CLEARTYPE_QUALITY}};
    for (const Case& c : cases) {
        const LOGFONTW font = LabelFont(label.Style(), c.state, kLabelClipPrecision, kLabelQuality,
                                        kLabelPitchAndFamily, kLabelFace);
        EXPECT_EQ(font.lfHeight, c.height) << c.state;
        EXPECT_EQ(font.lfWeight, c.weight) << c.state;
        EXPECT_EQ(font.lfQuality, c.quality) << c.state;
        EXPECT_EQ(font.lfWidth, 0) << c.state;
        EXPECT_EQ(font.lfEscapement, 0) << c.state;
        EXPECT_EQ(font.lfClipPrecision, CLIP_STROKE_PRECIS) << c.state;
        EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET) << c.state;
        EXPECT_STREQ(font.lfFaceName, L"Vexa") << c.state;
    }
    label.SetRotate(true, 900);
    const LOGFONTW turned = LabelFont(label.Style(), kLabelPressed, kLabelClipPrecision,
                                      kLabelQuality, kLabelPitchAndFamily, kLabelFace);
    EXPECT_EQ(turned.lfWidth, 15) << "half the height";
    EXPECT_EQ(turned.lfEscapement, 900);
    EXPECT_EQ(turned.lfOrientation, 0);
}
