#include "dmb_view_window.h"

#include "dmb_frame_logic.h"
#include "dmb_layout.h"
#include "dmb_screen.h"
#include "slide_header.h"
#include "status_paint_plan.h"

#include "dmb/tdmb_ctrl.h"

#include "ui/element_build.h"
#include "ui/image_table.h"
#include "ui/item_list.h"
#include "ui/mem_dc.h"
#include "ui/panel.h"
#include "ui/window.h"
#include "ui/window_messages.h"

#include <ce/debug.h>

#include <vector>

namespace dmb {

CUL2DWindow g_DMBViewWnd;

static_assert(kPanelModePlain == kPanelPlain && kPanelModeVideo == kPanelVideo &&
                  kPanelModeSurface == kPanelSurface,
              "the screen model's panel modes are the UI library's");
static_assert(kDmbVideoKey == kPanelVideoKey, "the video shows through the panel's key colour");

namespace {

// The T-DMB and the DAB list's items.
CUL2DItemList g_channelLists[2];
// A full-size copy of the last slide, for the frozen layouts.
CUL2DMemDC g_slideSurface;
const DmbScreen* g_screen = nullptr;
CTDMBCtrl* g_tuner = nullptr;

constexpr UINT kDmbDefaultMediaType = 2; // never browses storage
constexpr UINT kListTextFormat = DT_VCENTER;

void BuildText(CUL2DText& text, const DmbTextLayout& desc) {
    text.SetTransparent(true);
    text.SetMultiLine(desc.multiLine);
    text.SetWrap(desc.multiLine);
    text.SetRect(desc.x, desc.y, desc.width, desc.height);
    text.SetFont(kDmbFace, desc.colour, desc.weight, desc.fontHeight, desc.format);
}

void BuildList(CUL2DList& list) {
    const DmbListGeometry& g = kDmbList;
    list.SetRect(g.element.left, g.element.top, g.element.right, g.element.bottom);
    list.SetVisible(true);
    list.m_pItemList = &g_channelLists[0];
    list.m_uiMsgFileTap = UM_DMB_LIST_TAP;
    list.m_nDefaultMediaType = kDmbDefaultMediaType;
    list.m_nBackgroundImage = dmb_image::kListBackground;
    CUL2DListLayout& layout = list.m_layout;
    layout.nItemsPerPage = kDmbRowsPerPage;
    layout.nScrollMode = kListScrollPaged;
    layout.bNumbering = 1;
    layout.rcRow = g.firstRow;
    layout.AllocTextColumns(1);
    SetListTextColumn(layout.textColumns.items[0], g.textCell, g.normalColour, g.markedColour,
                      kDmbFace, g.fontWeight, g.fontHeight, g.textFormat);
    layout.AllocIconColumns(1);
    SetListIconColumn(layout.iconColumns.items[0], g.iconCell, kDmbKeyColour);
    layout.iconColumns.items[0].nOwnImage = dmb_image::kListMark;
    SetListScrollBar(list.m_scrollBar, {g.track, g.track, g.thumb, g.track, dmb_image::kScrollTrack,
                                        dmb_image::kScrollThumb});
}

// A channel's row: its label and one hidden icon.
CUL2DListItem ChannelRow(const std::wstring& label) {
    CUL2DListItem item;
    item.AllocTexts(1);
    if (CUL2DListItemText* text = item.GetText(0))
        text->strText = label.c_str();
    item.AllocIcons(1);
    if (CUL2DListItemIcon* icon = item.GetIcon(0)) {
        icon->bVisible = 0;
        icon->nImage = dmb_image::kListMark;
    }
    return item;
}

void FillBlack(CDC* dc, int width, int height) {
    if (dc && dc->GetSafeHdc())
        dc->FillSolidRect(0, 0, width, height, RGB(0, 0, 0));
}

CUL2DItemList* ListOfKind(int32_t kind) {
    return &g_channelLists[kind == kDmbPlayModeDab ? kDmbPlayModeDab : kDmbPlayModeTdmb];
}

void ApplyList(CUL2DList& list, const DmbScreen& screen) {
    list.SetVisible(screen.list.visible);
    list.m_pItemList = ListOfKind(screen.list.kind);
    for (int i = 0; i < list.GetItemCount(); ++i) {
        CUL2DListItem* item = list.GetItem(i);
        item->bSelected = i == screen.list.marked ? 1 : 0;
        if (!item->bSelected)
            item->bPressed = 0;
    }
}

void ApplyText(CUL2DText& text, const DmbTextState& state, const DmbTextLayout& desc) {
    text.SetVisible(state.visible);
    text.SetText(state.text.c_str());
    const RECT& r = state.rect;
    text.SetRect(r.left, r.top, r.right, r.bottom);
    if (text.GetFontDesc().height != state.fontHeight)
        text.SetFont(kDmbFace, desc.colour, desc.weight, state.fontHeight, desc.format);
}

void ApplyPanel(CUL2DPanel& panel, const DmbPanelState& state) {
    const RECT& r = state.rect;
    panel.SetRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    panel.SetColours(kDmbVideoKey, RGB(0, 0, 0), r);
    panel.SetVisible(state.visible);
    panel.SetMode(state.mode, false);
}

// The status painter's text: "Vexa" at weight 500, transparent.
void PaintText(CDC* dc, const PaintedText& text) {
    HFONT font = CreateFontW(text.height, 0, 0, 0, kPaintWeight, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             kPaintQuality, kPaintPitchAndFamily, kDmbFace);
    if (font == nullptr)
        return;
    HDC hdc = dc->GetSafeHdc();
    HGDIOBJ old = SelectObject(hdc, font);
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(hdc, text.colour);
    RECT rect = text.rect;
    DrawTextW(hdc, text.text.c_str(), static_cast<int>(text.text.size()), &rect, text.format);
    SetTextColor(hdc, oldColour);
    SetBkMode(hdc, oldMode);
    SelectObject(hdc, old);
    DeleteObject(font);
}

void StretchSurface(CDC* dc, CDC* source, int sourceWidth, int sourceHeight, const RECT& to) {
    if (source == nullptr || source->GetSafeHdc() == nullptr)
        return;
    HDC hdc = dc->GetSafeHdc();
    const int oldMode = SetStretchBltMode(hdc, COLORONCOLOR);
    StretchBlt(hdc, to.left, to.top, to.right, to.bottom, source->GetSafeHdc(), 0, 0, sourceWidth,
               sourceHeight, SRCCOPY);
    SetStretchBltMode(hdc, oldMode);
}

// The window's draw callback: what the plan says over the composed window.
void StatusPainter(CDC* surface) {
    if (surface == nullptr || surface->GetSafeHdc() == nullptr || g_screen == nullptr)
        return;
    const DmbScreen& screen = *g_screen;
    StatusPaintInputs in;
    in.layout = screen.layout;
    in.dab = screen.playMode == kDmbPlayModeDab;
    in.panelMode = screen.panel.mode;
    in.status = screen.status;
    in.statusText = screen.texts[kTextStatus].text;
    in.label = screen.texts[kTextLabel].text;
    const StatusPaintPlan plan = PlanStatusPaint(in);
    switch (plan.fill) {
    case StatusPaintPlan::Fill::kBlack:
        surface->FillSolidRect(&plan.fillRect, RGB(0, 0, 0));
        break;
    case StatusPaintPlan::Fill::kVideoKey:
        surface->FillSolidRect(&plan.fillRect, kDmbVideoKey);
        break;
    case StatusPaintPlan::Fill::kNone:
        break;
    }
    if (plan.picture == StatusPaintPlan::Picture::kSlide)
        StretchSurface(surface, &g_slideSurface, kSlideSurfaceWidth, kSlideSurfaceHeight,
                       plan.pictureRect);
    else if (plan.picture == StatusPaintPlan::Picture::kPanelSurface)
        StretchSurface(surface, g_DMBViewWnd.m_panel.GetMemDC(), kPanelSurfaceWidth,
                       kPanelSurfaceHeight, plan.pictureRect);
    for (const PaintedText& text : plan.texts)
        PaintText(surface, text);
}

} // namespace

bool BuildDmbViewWindow(CWnd* frame, CUL2DImageTable* images, const DmbScreen* screen,
                        CTDMBCtrl* tuner) {
    g_screen = screen;
    g_tuner = tuner;
    CUL2DWindow& view = g_DMBViewWnd;
    view.m_uiMsgButtonDown = UM_BUTTON_DOWN;
    view.m_uiMsgButtonUp = UM_BUTTON_UP;
    view.m_uiMsgFreezeLButtonUp = UM_DMB_PANEL_TAP;
    view.SetImageTable(images);
    view.m_nBackgroundImage = dmb_image::kBackground;
    if (!view.Create(frame, 0, 0, kDmbViewWidth, kDmbViewHeight, kDmbViewId))
        return false;

    view.m_nButtonCount = static_cast<int>(kDmbButtonCount);
    for (size_t i = 0; i < kDmbButtonCount; ++i)
        BuildButton(view.m_buttonArray[i], kDmbButtons[i], kDmbKeyColour);
    ShowPlainLabel(view.m_buttonArray[kBtnFm], kFmLabelFormat, false, kFmLabelHeight,
                   kFmLabelColour);
    view.m_nImageCount = static_cast<int>(kDmbItemCount);
    for (size_t i = 0; i < kDmbItemCount; ++i)
        BuildImageItem(view.m_imageArray[i], kDmbItems[i], kDmbKeyColour);
    view.m_nTextCount = static_cast<int>(kDmbTextCount);
    for (size_t i = 0; i < kDmbTextCount; ++i)
        BuildText(view.m_textArray[i], kDmbTexts[i]);
    BuildList(view.m_list);

    CUL2DPanel& panel = view.m_panel;
    panel.SetParent(&view);
    panel.SetImageTable(images);
    panel.SetMessage(UM_DMB_PANEL_TAP);
    panel.SetColours(kDmbVideoKey, RGB(0, 0, 0), kDmbPanelRect);
    panel.SetVisible(false);
    FillBlack(panel.GetMemDC(), kPanelSurfaceWidth, kPanelSurfaceHeight);

    view.m_crFreeze = 0;
    view.m_pfnDraw = StatusPainter;

    CClientDC reference(&view);
    if (reference.GetSafeHdc() == nullptr ||
        !g_slideSurface.Create(&reference, kSlideSurfaceWidth, kSlideSurfaceHeight))
        NKDbgPrintfW(L"DMB___no slide surface of %d x %d\r\n", kSlideSurfaceWidth,
                     kSlideSurfaceHeight);
    FillBlack(&g_slideSurface, kSlideSurfaceWidth, kSlideSurfaceHeight);
    if (screen)
        ApplyDmbScreen(*screen);
    return true;
}

void ApplyDmbScreen(const DmbScreen& screen) {
    CUL2DWindow& view = g_DMBViewWnd;
    for (size_t i = 0; i < kDmbButtonCount; ++i) {
        CUL2DButton& button = view.m_buttonArray[i];
        const DmbButtonState& state = screen.buttons[i];
        button.SetVisible(state.visible);
        button.SetDisabled(state.disabled);
        button.SetCurrentState(static_cast<UINT>(state.state));
    }
    view.m_buttonArray[kBtnFm].Label().SetText(screen.fmLabel.c_str());
    for (size_t i = 0; i < kDmbTextCount; ++i)
        ApplyText(view.m_textArray[i], screen.texts[i], kDmbTexts[i]);
    for (size_t i = 0; i < kDmbItemCount; ++i) {
        CUL2DImageItem& item = view.m_imageArray[i];
        item.SetVisible(screen.items[i].visible);
        if (screen.items[i].frame >= 0 && screen.items[i].frame < item.GetFrameCount())
            item.SetFrame(screen.items[i].frame);
    }
    ApplyPanel(view.m_panel, screen.panel);
    ApplyList(view.m_list, screen);
    view.m_bFreeze = screen.freeze;
    view.m_crFreeze = screen.freezeShowsScreen ? kFreezeShowsScreen : 0;
    view.m_nBackgroundImage = screen.background;
    view.m_bDrawCallback = screen.drawCallback ? TRUE : FALSE;
}

void RepaintDmbScreen(const DmbScreen& screen, bool erase) {
    ApplyDmbScreen(screen);
    if (g_DMBViewWnd.m_hWnd == nullptr)
        return;
    g_DMBViewWnd.Invalidate(erase ? TRUE : FALSE);
    g_DMBViewWnd.UpdateWindow();
}

void RedrawDmbText(const DmbScreen& screen, int index) {
    ApplyDmbScreen(screen);
    if (g_DMBViewWnd.m_hWnd)
        g_DMBViewWnd.RedrawText(index);
}

void RedrawDmbButton(const DmbScreen& screen, int index) {
    ApplyDmbScreen(screen);
    if (g_DMBViewWnd.m_hWnd)
        g_DMBViewWnd.RedrawButton(index);
}

void RedrawDmbImageItem(const DmbScreen& screen, int index) {
    ApplyDmbScreen(screen);
    if (g_DMBViewWnd.m_hWnd)
        g_DMBViewWnd.RedrawImageItem(index);
}

void RebuildDmbList(const DmbScreen& screen) {
    for (int kind = 0; kind < 2; ++kind) {
        CUL2DItemList& list = g_channelLists[kind];
        list.Clear();
        for (const std::wstring& label : screen.list.labels[kind])
            list.AddItem(ChannelRow(label));
        list.BuildOrder(false);
    }
    CUL2DList& view = g_DMBViewWnd.m_list;
    view.m_pItemList = ListOfKind(screen.list.kind);
    view.ResetScroll();
    ApplyDmbScreen(screen);
}

void RedrawDmbList(const DmbScreen& screen) {
    ApplyDmbScreen(screen);
    if (g_DMBViewWnd.m_hWnd)
        g_DMBViewWnd.RedrawList();
}

void ScrollDmbListToMark(const DmbScreen& screen) {
    CUL2DList& list = g_DMBViewWnd.m_list;
    ApplyDmbScreen(screen);
    if (screen.list.marked < 0 || screen.list.marked >= list.GetItemCount())
        return;
    const int page = list.GetPage(screen.list.marked);
    if (page != list.GetPage(-1))
        list.SetTopIndex(list.GetPageTop(page));
}

void ClearSlideSurfaces() {
    FillBlack(g_DMBViewWnd.m_panel.GetMemDC(), kPanelSurfaceWidth, kPanelSurfaceHeight);
    FillBlack(&g_slideSurface, kSlideSurfaceWidth, kSlideSurfaceHeight);
}

bool DrawSlide() {
    if (g_tuner == nullptr)
        return false;
    std::vector<uint8_t> pixels;
    uint32_t width = 0;
    uint32_t height = 0;
    g_tuner->CopySlide(pixels, width, height);
    BITMAPINFO header;
    if (!MakeSlideHeader(width, height, pixels.size(), header))
        return false;
    const auto stretch = [&](CDC* dc, int w, int h) {
        if (dc == nullptr || dc->GetSafeHdc() == nullptr)
            return;
        const int oldMode = SetStretchBltMode(dc->GetSafeHdc(), COLORONCOLOR);
        StretchDIBits(dc->GetSafeHdc(), 0, 0, w, h, 0, 0, static_cast<int>(width),
                      static_cast<int>(height), pixels.data(), &header, DIB_RGB_COLORS, SRCCOPY);
        SetStretchBltMode(dc->GetSafeHdc(), oldMode);
    };
    stretch(g_DMBViewWnd.m_panel.GetMemDC(), kPanelSurfaceWidth, kPanelSurfaceHeight);
    stretch(&g_slideSurface, kSlideSurfaceWidth, kSlideSurfaceHeight);
    return true;
}

void FillNavigationHalf() {
    CUL2DWindow& view = g_DMBViewWnd;
    if (view.m_hWnd == nullptr)
        return;
    CUL2DDrawLockScope lock(view.DrawLock());
    CClientDC dc(&view);
    if (dc.GetSafeHdc())
        dc.FillSolidRect(&kDmbSplitFillRect, kDmbSplitFill);
}

} // namespace dmb
