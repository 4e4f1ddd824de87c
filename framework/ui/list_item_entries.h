// The entries of a list record's arrays: one display text per text column,
// one icon per icon column (or group-header icon) and one picture cell per
// picture column of the list view's row layout.
#pragma once

#include <afxwin.h>

#include <cstdint>

struct CUL2DListItemText {
    CString strText;
    BYTE bVisible = 1;
};

struct CUL2DListItemIcon {
    BYTE bVisible = 1;
    int32_t nImage = 0;
};

// A cell is copied from its surface when bFromSurface is set and the
// surface is not null; otherwise its image is drawn. The surface belongs
// to the program that stores it (the photo viewer's thumbnails).
struct CUL2DListItemPicture {
    CDC* pSurface = nullptr;
    int32_t nImage = 0;
    BYTE bFromSurface = 0;
    BYTE bVisible = 1;
};
