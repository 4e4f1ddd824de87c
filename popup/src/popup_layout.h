// The popup's page: its bitmaps, its fourteen buttons and its eight image
// items, where each sits and what it draws. Every element is built hidden;
// each kind of popup shows the ones it needs (popup_pages.h).
#pragma once

// The image ids, popup_image::, made by the build from tables/popup_images.inc.
#include "popup_image_ids.h"

#include <cstddef>
#include <cstdint>

// Frames of the notice strip (image 8) and of the question strip (image 9).
enum PopupNotice {
    kNoticeResetDone = 0,
    kNoticeNoUpgrade = 1,
    kNoticeUpgradeFailed = 2,
    kNoticeSdLocked = 3
};
enum PopupQuestion { kQuestionReset = 0, kQuestionUpgrade = 1 };

// Image ids are ints; kNoImage of the UI library draws nothing.
constexpr int kPopupNoImage = -1;

struct PopupButtonLayout {
    int x, y, width, height;
    int normalImage, pressedImage, selectedImage;
    int disabledImage; // kPopupNoImage: none
    bool touchable;    // the touch area is the drawing area; false: none
};

struct PopupItemLayout {
    int image;
    int frames; // equal frames side by side in the image
    int x, y;   // where it is built; some kinds move it
    int width, height;
};

constexpr size_t kPopupButtonCount = 14;
constexpr size_t kPopupItemCount = 8;

// A button's index is also the command its release runs.
extern const PopupButtonLayout kPopupButtons[kPopupButtonCount];
// Item 0 is declared and never shown.
extern const PopupItemLayout kPopupItems[kPopupItemCount];

// The image items draw white as transparent.
constexpr uint32_t kPopupItemKeyColour = 0xFFFFFF;

// The window's place on the frame and its control id.
constexpr int kPopupViewWidth = 800;
constexpr int kPopupViewHeight = 480;
constexpr unsigned kPopupViewId = 65010;
