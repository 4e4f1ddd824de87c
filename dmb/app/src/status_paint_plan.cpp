#include "status_paint_plan.h"

#include "dmb_layout.h"
#include "dmb_status.h"

namespace dmb {

namespace {

constexpr COLORREF kShadow = RGB(0, 0, 0);
constexpr COLORREF kLabelColour = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kStatusColour = RGB(0xFF, 0, 0);

void AddLabel(StatusPaintPlan& plan, const std::wstring& label, int height, RECT shadow,
              RECT text) {
    plan.texts.push_back({label, shadow, height, kShadow, kLabelFormat});
    plan.texts.push_back({label, text, height, kLabelColour, kLabelFormat});
}

bool PictureMode(int32_t panelMode) {
    return panelMode == kPanelModeVideo || panelMode == kPanelModeSurface;
}

} // namespace

std::wstring FrozenStatusText(int32_t status, const std::wstring& statusText) {
    switch (status) {
    case kStatusChanging:
        return status_text::kChanging;
    case kStatusNoChannel:
        return status_text::kFrozenNoChannel;
    case kStatusScanning:
        return status_text::kFrozenScanning;
    case kStatusProgress:
        return statusText;
    case kStatusScanDone:
        return status_text::kFrozenScanDone;
    case kStatusWeakSignal:
        return status_text::kFrozenWeakSignal;
    default:
        return {};
    }
}

StatusPaintPlan PlanStatusPaint(const StatusPaintInputs& in) {
    StatusPaintPlan plan;
    const bool frozen = LayoutGeometry(in.layout).freeze;
    if (frozen) {
        const bool narrow = in.layout == kLayoutSplit2;
        const int width = narrow ? 600 : 800;
        if (in.dab && PictureMode(in.panelMode)) {
            plan.picture = StatusPaintPlan::Picture::kSlide;
            plan.pictureRect = {0, 0, width, 480};
            if (narrow)
                AddLabel(plan, in.label, 34, {0, 0, 600, 400}, {0, 0, 598, 398});
            else
                AddLabel(plan, in.label, 40, {0, 0, 800, 400}, {0, 0, 798, 398});
            return plan;
        }
        if (in.dab || in.panelMode == kPanelModePlain || in.panelMode == 1) {
            plan.fill = StatusPaintPlan::Fill::kBlack;
            plan.fillRect = {0, 0, width, 480};
            const std::wstring message = FrozenStatusText(in.status, in.statusText);
            if (!message.empty())
                plan.texts.push_back(
                    {message, {0, 0, width, 480}, 40, kStatusColour, kStatusFormat});
            return plan;
        }
        plan.fill = StatusPaintPlan::Fill::kVideoKey;
        plan.fillRect = {0, 0, 800, 480};
        return plan;
    }
    if (!in.dab || in.panelMode <= 1)
        return plan;
    if (in.layout == kLayoutSplit) {
        plan.picture = StatusPaintPlan::Picture::kPanelSurface;
        plan.pictureRect = {4, 107, 392, 287};
        AddLabel(plan, in.label, 28, {4, 107, 390, 392}, {4, 107, 390, 390});
    } else {
        AddLabel(plan, in.label, 28, {94, 79, 463, 369}, {94, 79, 461, 367});
    }
    return plan;
}

} // namespace dmb
