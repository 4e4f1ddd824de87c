// The font record of a text element: height, weight, DrawText format,
// colour and face.
#pragma once

#include <windows.h>

#include <cwchar>

struct CUL2DFontDesc {
    int height = 16;
    int weight = FW_NORMAL;
    UINT format = 0;
    COLORREF colour = RGB(0, 0, 0);
    // A copy of the face name, so the caller's string need not outlive it.
    wchar_t face[LF_FACESIZE] = {};

    void Set(const wchar_t* faceName, COLORREF textColour, int fontWeight, int fontHeight,
             UINT drawFormat) {
        face[0] = L'\0';
        if (faceName)
            wcsncat(face, faceName, LF_FACESIZE - 1);
        colour = textColour;
        weight = fontWeight;
        height = fontHeight;
        format = drawFormat;
    }
};
