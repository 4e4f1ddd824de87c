#include "telmo_view.h"

#include "telmo_controller_codes.h"

#include "ui/image_row.h"
#include "ui/image_table.h"
#include "ui/window.h"
#include "ui/window_messages.h"

#include "telmo_image_ids.h"

CUL2DWindow TelmoView;

bool BuildTelmoView(CWnd* frame, CUL2DImageTable* images) {
    TelmoView.m_uiMsgLButtonDown = UM_LBUTTON_DOWN;
    TelmoView.m_uiMsgButtonDown = UM_BUTTON_DOWN;
    TelmoView.m_uiMsgButtonUp = UM_BUTTON_UP;
    TelmoView.m_uiMsgLButtonUp = UM_LBUTTON_UP;
    TelmoView.SetImageTable(images);
    TelmoView.m_nBackgroundImage = kNoImage;
    TelmoView.m_crBackground = kTelmoStartColour;
    if (!TelmoView.Create(frame, 0, 0, 800, 480, kTelmoViewId))
        return false;

    TelmoView.m_nButtonCount = 1;
    CUL2DButton& close = TelmoView.m_buttonArray[kTelmoCloseButton];
    close.SetVisible(true);
    close.SetPos(kTelmoCloseX, kTelmoCloseY);
    close.SetSize(kTelmoCloseSize, kTelmoCloseSize);
    close.SetTouchPos(kTelmoCloseX, kTelmoCloseY);
    close.SetTouchSize(kTelmoCloseSize, kTelmoCloseSize);
    close.SetTransparent(true);
    close.SetColourKey(kImageKeyColour);
    close.SetStateCount(1);
    close.SetStateImages(0, telmo_image::kCloseNormal, telmo_image::kClosePressed, telmo_image::kCloseNormal);
    return true;
}

void ShowTelmoVideo() {
    TelmoView.m_nBackgroundImage = kNoImage;
    TelmoView.m_crBackground = kTelmoVideoKeyColour;
    TelmoView.Invalidate(TRUE);
    TelmoView.UpdateWindow();
}

void ShowTelmoCloseButton() {
    TelmoView.m_buttonArray[kTelmoCloseButton].SetVisible(true);
    TelmoView.RedrawButton(kTelmoCloseButton);
}

void HideTelmoCloseButton() {
    TelmoView.m_buttonArray[kTelmoCloseButton].SetVisible(false);
    TelmoView.Invalidate(TRUE);
    TelmoView.UpdateWindow();
}
