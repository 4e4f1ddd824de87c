#include "ui/element_build.h"

void BuildButton(CUL2DButton& button, const CUL2DButtonRow& row, COLORREF key) {
    button.SetPos(row.x, row.y);
    button.SetSize(row.width, row.height);
    button.SetTouchPos(row.touchX, row.touchY);
    button.SetTouchSize(row.width, row.height);
    button.SetStateCount(row.stateCount);
    for (int state = 0; state < kButtonStateCount; ++state) {
        const CUL2DStateImages& images = row.images[state];
        if (images.normal != kNoImage)
            button.SetStateImages(state, images.normal, images.pressed, images.selected);
    }
    if (row.disabledImage != kNoImage)
        button.SetDisabledImage(row.disabledImage);
    if (row.transparent) {
        button.SetTransparent(true);
        button.SetColourKey(key);
    }
}

void ShowPlainLabel(CUL2DButton& button, UINT format, bool bold, int height, COLORREF colour) {
    CUL2DButtonLabel& label = button.Label();
    button.SetLabelShown(true);
    label.SetFormat(format);
    label.SetStyleNormal(bold, height, colour);
    label.SetStylePressed(bold, height, colour);
    label.SetStyleSelected(bold, height, colour);
    label.SetRectSize(button.GetWidth(), button.GetHeight());
    label.SetOffset(0, 0);
}

void BuildImageItem(CUL2DImageItem& item, const CUL2DItemRow& row, COLORREF key) {
    item.SetImage(row.image);
    item.SetFrameCount(row.frames);
    item.SetPos(row.x, row.y);
    item.SetSize(row.width, row.height);
    if (row.transparent) {
        item.SetTransparent(true);
        item.SetColourKey(key);
    }
}
