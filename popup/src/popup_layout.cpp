#include "popup_layout.h"

using namespace popup_image;

namespace {

// The OK, YES and NO keys all have this size.
constexpr int kKeyWidth = 133;
constexpr int kKeyHeight = 46;
constexpr int kKeyTop = 304;
constexpr int kSingleKeyX = 325; // an OK alone
constexpr int kLeftKeyX = 267;   // YES beside NO
constexpr int kRightKeyX = 400;

// A key of 133x46 at x whose touch area is its drawing.
constexpr PopupButtonLayout Key(int x, int normal, int pressed, int selected, int disabled) {
    PopupButtonLayout key = {};
    key.x = x;
    key.y = kKeyTop;
    key.width = kKeyWidth;
    key.height = kKeyHeight;
    key.normalImage = normal;
    key.pressedImage = pressed;
    key.selectedImage = selected;
    key.disabledImage = disabled;
    key.touchable = true;
    return key;
}
constexpr PopupButtonLayout Ok(int disabledImage) {
    return Key(kSingleKeyX, kOkNormal, kOkPressed, kOkPressed, disabledImage);
}
constexpr PopupButtonLayout Yes() {
    return Key(kLeftKeyX, kYesNormal, kYesPressed, kYesNormal, kPopupNoImage);
}
constexpr PopupButtonLayout No() {
    return Key(kRightKeyX, kNoNormal, kNoPressed, kNoNormal, kPopupNoImage);
}

} // namespace

const PopupButtonLayout kPopupButtons[kPopupButtonCount] = {
    // 0: the notice panel of kinds 0-5, which cannot be pressed.
    {168, 200, 458, 100, kNaviNotice, kNaviNotice, kNaviNotice, kPopupNoImage, false},
    Ok(kOkNormal),     // 1: kinds 0-5
    Yes(),             // 2: kind 6, reset all settings
    No(),              // 3: kind 6
    Ok(kPopupNoImage), // 4: kind 6 once the reset is done
    Yes(),             // 5: kinds 7 and 8, ID_BTN_UPGRADE_YES
    No(),              // 6: kinds 7 and 8, ID_BTN_UPGRADE_NO
    Ok(kPopupNoImage), // 7: kinds 10 and 12, ID_BTN_UPGRADE_NOSDCARD_OK
    Ok(kPopupNoImage), // 8: kind 11, ID_BTN_UPGRADE_OK
    Ok(kOkNormal),     // 9: kind 13, the DMB warning
    Ok(kOkNormal),     // 10: kind 14, ID_BTN_MOVIE_OK
    Ok(kPopupNoImage), // 11: kind 15, ID_BTN_QARVI_REMOVE_OK
    Ok(kPopupNoImage), // 12: kinds 16-22
    Ok(kPopupNoImage), // 13: kind 23
};

const PopupItemLayout kPopupItems[kPopupItemCount] = {
    {0, 0, 0, 0, 0, 0},
    {kNoticeStrip, 4, 228, 200, 343, 81},
    {kQuestionStrip, 2, 228, 200, 343, 81},
    {kNoticeStrip, 4, 228, 180, 343, 81},
    {kNoticeStrip, 4, 228, 220, 343, 81},
    {kDrivingWarning, 1, 169, 200, 458, 100},
    {kNaviCardRemoved, 1, 169, 200, 458, 100},
    {kMovieNotice, 1, 169, 200, 458, 100},
};
