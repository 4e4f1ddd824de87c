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

void SetListTextColumn(CUL2DListTextColumn& column, const RECT& cell, COLORREF normal,
                       COLORREF marked, const wchar_t* face, int weight, int height, UINT format) {
    column.rect = cell;
    column.crNormal = normal;
    column.crPressed = column.crSelected = marked;
    column.font.Set(face, normal, weight, height, format);
}

void SetListIconColumn(CUL2DListIconColumn& column, const RECT& cell, COLORREF key) {
    column.rect = cell;
    column.bUseItemIcon = 1;
    column.bTransparent = 1;
    column.crKey = key;
}

void SetListScrollBar(CUL2DListScrollBar& bar, const CUL2DScrollBarRow& row) {
    bar.rcTrack = row.track;
    bar.rcTrackTouch = row.trackTouch;
    bar.nTrackImage = row.trackImage;
    bar.rcThumb = row.thumb;
    bar.rcThumbRange = row.thumbRange;
    bar.nThumbImages[0] = bar.nThumbImages[1] = row.thumbImage;
}
