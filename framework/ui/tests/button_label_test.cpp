// The button label keeps at most 39 characters; an empty text draws nothing.
#include "ui/button_label.h"
#include "ui/state_images.h"

#include <gtest/gtest.h>

TEST(ButtonLabel, KeepsAtMost39Characters) {
    CUL2DButtonLabel label;
    label.SetText(CString(L"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghi")); // 45
    EXPECT_STREQ(label.GetText(), L"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abc");
    EXPECT_EQ(label.Style().textLength, 39);
}

TEST(ButtonLabel, EmptyTextHasNothingToDrawEvenWhenShown) {
    CUL2DButtonLabel label;
    label.SetShown(true);
    label.SetText(CString(L"Music"));
    EXPECT_TRUE(label.HasText());
    label.SetText(CString(L""));
    EXPECT_EQ(label.Style().textLength, 0);
    EXPECT_FALSE(label.HasText());
}

TEST(ButtonLabel, DefaultsAndStyles) {
    CUL2DButtonLabel label;
    EXPECT_FALSE(label.IsShown());
    EXPECT_EQ(label.Style().format, static_cast<UINT>(DT_VCENTER));
    EXPECT_EQ(label.SecondStyle().format, static_cast<UINT>(DT_VCENTER));
    label.SetStylePressed(true, 30, RGB(1, 2, 3));
    EXPECT_TRUE(label.Style().bold[kLabelPressed]);
    EXPECT_EQ(label.Style().heights[kLabelPressed], 30);
    EXPECT_EQ(label.Style().colours[kLabelPressed], RGB(1, 2, 3));
    EXPECT_FALSE(label.Style().bold[kLabelNormal]);
}

TEST(StateImages, StartWithoutImages) {
    CUL2DStateImages images;
    EXPECT_EQ(images.normal, kNoImage);
    EXPECT_EQ(images.pressed, kNoImage);
    EXPECT_EQ(images.selected, kNoImage);
    images.Set(1, 2, 3);
    EXPECT_EQ(images.pressed, 2);
}
