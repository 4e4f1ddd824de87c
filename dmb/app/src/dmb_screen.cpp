#include "dmb_screen.h"

namespace dmb {

namespace {

void ApplyVisibility(DmbScreen& screen, int32_t layout) {
    for (size_t i = 0; i < kDmbButtonCount; ++i)
        screen.buttons[i].visible = ShownInLayout(kDmbButtons[i].shownIn, layout);
    for (size_t i = 0; i < kDmbTextCount; ++i)
        if (kDmbTexts[i].shownIn != DmbShownIn::kKept)
            screen.texts[i].visible = ShownInLayout(kDmbTexts[i].shownIn, layout);
    for (size_t i = 0; i < kDmbItemCount; ++i)
        screen.items[i].visible = ShownInLayout(kDmbItems[i].shownIn, layout);
    screen.list.visible = ShownInLayout(DmbShownIn::kNormal, layout);
}

} // namespace

DmbScreen BuiltDmbScreen() {
    DmbScreen screen;
    for (size_t i = 0; i < kDmbTextCount; ++i) {
        const DmbTextLayout& layout = kDmbTexts[i];
        DmbTextState& text = screen.texts[i];
        text.visible = layout.shown;
        text.text = layout.text;
        text.rect = {layout.x, layout.y, layout.width, layout.height};
        text.fontHeight = layout.fontHeight;
    }
    ApplyVisibility(screen, kLayoutNormal);
    return screen;
}

void ApplyLayoutToScreen(DmbScreen& screen, int32_t layout, bool tdmb) {
    const DmbLayoutGeometry& geometry = LayoutGeometry(layout);
    screen.layout = layout >= 0 && layout < static_cast<int32_t>(kDmbLayoutCount) ? layout
                                                                                    : kLayoutNormal;
    screen.freeze = geometry.freeze;
    if (geometry.freezeShowsScreenInTdmb && tdmb)
        screen.freezeShowsScreen = true;
    screen.background = geometry.background;
    ApplyVisibility(screen, screen.layout);
    for (int i = kTextChanging; i <= kTextStatus; ++i) {
        screen.texts[i].rect = geometry.statusRect;
        screen.texts[i].fontHeight = geometry.statusFontHeight;
    }
    screen.panel.rect = geometry.panelRect;
    screen.drawCallback = true;
}

const std::vector<std::wstring>& ShownLabels(const DmbScreen& screen) {
    static const std::vector<std::wstring> kNone;
    if (screen.list.kind != 0 && screen.list.kind != 1)
        return kNone;
    return screen.list.labels[screen.list.kind];
}

} // namespace dmb
