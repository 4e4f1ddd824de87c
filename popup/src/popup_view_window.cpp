#include "popup_view_window.h"

#include "popup_layout.h"
#include "popup_screen.h"

#include "ui/window.h"
#include "ui/window_messages.h"

CUL2DWindow g_PopupViewWnd;

namespace {

void BuildButton(CUL2DButton& button, const PopupButtonLayout& desc) {
    button.SetVisible(false);
    button.SetPos(desc.x, desc.y);
    button.SetSize(desc.width, desc.height);
    if (desc.touchable) {
        button.SetTouchPos(desc.x, desc.y);
        button.SetTouchSize(desc.width, desc.height);
    }
    button.SetStateCount(1);
    button.SetStateImages(0, desc.normalImage, desc.pressedImage, desc.selectedImage);
    button.SetDisabledImage(desc.disabledImage);
}

void BuildItem(CUL2DImageItem& item, const PopupItemLayout& desc) {
    item.SetVisible(false);
    item.SetImage(desc.image);
    item.SetFrameCount(desc.frames);
    item.SetPos(desc.x, desc.y);
    item.SetSize(desc.width, desc.height);
    item.SetTransparent(true);
    item.SetColourKey(kPopupItemKeyColour);
}

} // namespace

bool BuildPopupViewWindow(CWnd* frame, CUL2DImageTable* images) {
    CUL2DWindow& view = g_PopupViewWnd;
    view.m_uiMsgButtonDown = UM_BUTTON_DOWN;
    view.m_uiMsgButtonUp = UM_BUTTON_UP;
    view.SetImageTable(images);
    view.m_nBackgroundImage = popup_image::kBackground;
    view.m_nButtonCount = static_cast<int>(kPopupButtonCount);
    view.m_nImageCount = static_cast<int>(kPopupItemCount);
    for (size_t i = 0; i < kPopupButtonCount; ++i)
        BuildButton(view.m_buttonArray[i], kPopupButtons[i]);
    for (size_t i = 0; i < kPopupItemCount; ++i)
        BuildItem(view.m_imageArray[i], kPopupItems[i]);
    return view.Create(frame, 0, 0, kPopupViewWidth, kPopupViewHeight, kPopupViewId);
}

void ApplyPopupScreen(const PopupScreen& screen) {
    for (size_t i = 0; i < kPopupButtonCount; ++i) {
        CUL2DButton& button = g_PopupViewWnd.m_buttonArray[i];
        button.SetVisible(screen.buttons[i].visible);
        button.SetDisabled(screen.buttons[i].disabled);
    }
    for (size_t i = 0; i < kPopupItemCount; ++i) {
        CUL2DImageItem& item = g_PopupViewWnd.m_imageArray[i];
        item.SetVisible(screen.items[i].visible);
        item.SetPos(screen.items[i].x, screen.items[i].y);
        item.SetFrame(screen.items[i].frame);
    }
}

void RedrawPopupPage(const PopupScreen& screen) {
    ApplyPopupScreen(screen);
    if (g_PopupViewWnd.m_hWnd == nullptr)
        return;
    g_PopupViewWnd.Invalidate(TRUE);
    g_PopupViewWnd.UpdateWindow();
}
