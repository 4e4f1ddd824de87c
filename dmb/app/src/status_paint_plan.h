// What the DMB screen's draw callback paints over the composed window, as
// a plan without a DC: in the frozen layouts (full screen and the second
// split) it covers the whole area with the slide, the status message or
// the video's key colour; in the others it adds the dynamic label over
// the slide in DAB mode. A label is drawn twice, black and then white a
// little up and left, as its shadow.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace dmb {

struct StatusPaintInputs {
    int32_t layout = 0;
    bool dab = false; // the play mode is the DAB list
    int32_t panelMode = 0;
    int32_t status = 0;
    std::wstring statusText; // the status text's current text
    std::wstring label;      // the dynamic label
};

struct PaintedText {
    std::wstring text;
    RECT rect;
    int height;
    COLORREF colour;
    UINT format;
};

struct StatusPaintPlan {
    enum class Fill { kNone, kBlack, kVideoKey };
    enum class Picture { kNone, kSlide, kPanelSurface };
    Fill fill = Fill::kNone;
    RECT fillRect = {};
    // The 800 x 480 slide copy or the panel's 369 x 290 surface, stretched
    // into pictureRect (x, y, width, height).
    Picture picture = Picture::kNone;
    RECT pictureRect = {};
    std::vector<PaintedText> texts; // in this order
};

// The font of every painted text: "Vexa", weight 500, DEFAULT_CHARSET,
// quality 4, pitch and family 32, transparent.
constexpr int kPaintWeight = 500;
constexpr BYTE kPaintQuality = 4;
constexpr BYTE kPaintPitchAndFamily = 32;
constexpr UINT kLabelFormat = 25;  // centred, bottom, word break
constexpr UINT kStatusFormat = 21; // centred, vertically centred, word break

StatusPaintPlan PlanStatusPaint(const StatusPaintInputs& in);

// The frozen layouts' message of a status state; empty for state 6.
std::wstring FrozenStatusText(int32_t status, const std::wstring& statusText);

} // namespace dmb
