#include "photo_view_window.h"

#include "photo_layout.h"
#include "photo_screen.h"

#include "ui/element_build.h"
#include "ui/image_table.h"
#include "ui/mem_dc.h"
#include "ui/window.h"
#include "ui/window_messages.h"

#include <ce/debug.h>
#include <ce/shared_surface.h>

#include <algorithm>
#include <memory>

namespace photo {

CUL2DWindow g_PhotoViewWnd;

namespace {

constexpr int kWindowButtonCount = static_cast<int>(kPhotoButtonCount);

// The full-screen picture, and what the draw callback puts over the screen.
CUL2DMemDC g_picture;
bool g_showPicture = false;
bool g_showLoading = false;
// What the list was last given, so that its own paging is not undone.
bool g_layoutApplied = false;
PhotoListMode g_appliedLayout = PhotoListMode::Folders;
int g_appliedTop = 0;
// Thumbnail surfaces alive: at most a page of them.
int g_thumbnails = 0;

RECT Rect(const PhotoRect& r) {
    return RECT{r.left, r.top, r.right, r.bottom};
}

void BuildText(CUL2DText& text, const PhotoTextLayout& desc) {
    text.SetVisible(desc.visible);
    text.SetTransparent(desc.transparent);
    text.SetRect(desc.x, desc.y, desc.width, desc.height);
    text.SetFont(kPhotoFontFace, desc.colour, desc.weight, desc.fontHeight, kPhotoTextFormat);
}

// One of the list's two layouts, given when its mode is entered.
void ApplyListLayout(CUL2DList& list, const PhotoListLayout& l) {
    list.SetRect(l.area.x, l.area.y, l.area.width, l.area.height);
    list.m_nBackgroundImage = l.background;
    list.SetItemGap(l.gapX, l.gapY);
    list.m_bGridExtraRow = l.gridExtraRow ? 1 : 0;
    CUL2DListLayout& layout = list.m_layout;
    layout.nItemsPerPage = l.itemsPerPage;
    layout.nItemsPerRow = l.itemsPerRow;
    layout.rcRow = Rect(l.row);
    layout.AllocTextColumns(1);
    SetListTextColumn(layout.textColumns.items[0], Rect(l.text), l.textNormal, l.textSelected,
                      kPhotoFontFace, l.textWeight, l.textHeight, l.textFormat);
    layout.AllocPictureColumns(l.picture ? 1 : 0);
    if (l.picture)
        layout.pictureColumns.items[0].rect = Rect(l.row);
    layout.AllocIconColumns(1);
    SetListIconColumn(layout.iconColumns.items[0], Rect(l.icon), kPhotoKeyColour);
    SetListScrollBar(list.m_scrollBar, l.scrollBar);
}

void BuildList(CUL2DList& list, CUL2DItemList* shown) {
    list.SetVisible(false);
    list.m_pItemList = shown;
    list.m_uiMsgFileTap = kFileTapMessage;
    list.m_uiMsgFolderTap = kFolderTapMessage;
    list.m_uiMsgPageChange = kPageChangeMessage;
    list.m_nDefaultMediaType = 3;
    list.m_bTopHeader = 0;
    list.m_layout.bNumbering = 0;
    list.m_layout.nScrollMode = kListScrollPaged;
    ApplyListLayout(list, kFolderListLayout);
}

// After every paint: the full-screen picture with its arrows and file
// name, and the loading picture.
void DrawOverScreen(CDC* surface) {
    CUL2DWindow& view = g_PhotoViewWnd;
    if (g_showPicture && g_picture.IsValid()) {
        surface->BitBlt(0, 0, kPhotoViewWidth, kPhotoViewHeight, &g_picture, 0, 0, SRCCOPY);
        for (int arrow : {kButtonPreviousPicture, kButtonNextPicture}) {
            if (view.m_buttonArray[arrow].IsVisible())
                view.DrawButton(surface, arrow);
        }
        view.DrawText(surface, kTextFileName);
    }
    if (g_showLoading) {
        if (CUL2DImageTable* images = view.GetImageTable())
            images->Draw(surface, photo_image::kLoading, kLoadingX, kLoadingY);
    }
}

// A full-screen arrow drawn on the screen over the picture under it: the
// window is frozen, so none of its own redraws would draw it.
void RedrawArrow(int arrow) {
    CUL2DWindow& view = g_PhotoViewWnd;
    if (view.m_hWnd == nullptr || !g_showPicture || !g_picture.IsValid())
        return;
    const PhotoButtonLayout& desc = kPhotoButtons[arrow];
    CUL2DDrawLockScope lock(view.DrawLock());
    CClientDC dc(&view);
    if (dc.GetSafeHdc() == nullptr)
        return;
    dc.BitBlt(desc.x, desc.y, desc.width, desc.height, &g_picture, desc.x, desc.y, SRCCOPY);
    view.DrawButton(&dc, arrow);
}

} // namespace

bool BuildPhotoViewWindow(CWnd* frame, CUL2DImageTable* images, CUL2DItemList* shown) {
    CUL2DWindow& view = g_PhotoViewWnd;
    view.m_uiMsgButtonDown = UM_BUTTON_DOWN;
    view.m_uiMsgButtonUp = UM_BUTTON_UP;
    view.m_uiMsgLButtonDown = UM_LBUTTON_DOWN;
    view.m_uiMsgLButtonUp = UM_LBUTTON_UP;
    view.m_uiMsgFreezeLButtonUp = UM_FREEZE_LBUTTON_UP;
    view.m_uiMsgFreezeLButtonDown = UM_FREEZE_LBUTTON_DOWN;
    view.m_crFreeze = kFreezeShowsScreen;
    view.SetImageTable(images);
    view.m_nBackgroundImage = photo_image::kListBackground;
    view.m_nButtonCount = kWindowButtonCount;
    for (size_t i = 0; i < kPhotoButtonCount; ++i) {
        CUL2DButton& button = view.m_buttonArray[i];
        BuildButton(button, kPhotoButtons[i], kPhotoKeyColour);
        button.SetVisible(kPhotoButtons[i].visible);
        button.SetDisabled(kPhotoButtons[i].disabled);
    }
    ShowPlainLabel(view.m_buttonArray[kButtonFm], kPhotoTextFormat, true, kFmLabelHeight,
                   kFmLabelColour);
    view.m_nImageCount = static_cast<int>(kPhotoItemCount);
    for (size_t i = 0; i < kPhotoItemCount; ++i) {
        BuildImageItem(view.m_imageArray[i], kPhotoItems[i], kPhotoKeyColour);
        view.m_imageArray[i].SetVisible(kPhotoItems[i].visible);
    }
    view.m_nTextCount = static_cast<int>(kPhotoTextCount);
    for (size_t i = 0; i < kPhotoTextCount; ++i)
        BuildText(view.m_textArray[i], kPhotoTexts[i]);
    BuildList(view.m_list, shown);
    view.m_pfnDraw = DrawOverScreen;
    view.m_bDrawCallback = TRUE;
    if (!view.Create(frame, 0, 0, kPhotoViewWidth, kPhotoViewHeight, kPhotoViewId))
        return false;
    CClientDC dc(&view);
    if (dc.GetSafeHdc() == nullptr || !g_picture.Create(&dc, kPhotoViewWidth, kPhotoViewHeight)) {
        NKDbgPrintfW(L"\nPHOTO___no surface for the full-screen picture");
        return false;
    }
    g_picture.FillSolidRect(0, 0, kPhotoViewWidth, kPhotoViewHeight, RGB(0, 0, 0));
    return true;
}

void ApplyPhotoScreen(const PhotoScreen& screen) {
    CUL2DWindow& view = g_PhotoViewWnd;
    for (size_t i = 0; i < kPhotoButtonCount; ++i) {
        CUL2DButton& button = view.m_buttonArray[i];
        const PhotoButtonState& state = screen.buttons[i];
        button.SetVisible(state.visible);
        button.SetDisabled(state.disabled);
        button.SetCurrentState(static_cast<UINT>(state.state));
        if (i == kButtonPreviousPicture || i == kButtonNextPicture)
            button.SetPressed(state.pressed);
    }
    view.m_buttonArray[kButtonFm].Label().SetText(screen.fmLabel.c_str());
    for (size_t i = 0; i < kPhotoTextCount; ++i) {
        view.m_textArray[i].SetVisible(screen.texts[i].visible);
        view.m_textArray[i].SetText(screen.texts[i].text.c_str());
    }
    for (size_t i = 0; i < kPhotoItemCount; ++i) {
        CUL2DImageItem& item = view.m_imageArray[i];
        item.SetVisible(screen.items[i].visible);
        item.SetFrame(screen.items[i].frame);
    }
    view.m_nBackgroundImage = screen.background;
    CUL2DList& list = view.m_list;
    if (!g_layoutApplied || screen.listMode != g_appliedLayout) {
        ApplyListLayout(list, screen.listMode == PhotoListMode::Thumbnails ? kThumbnailLayout
                                                                           : kFolderListLayout);
        g_layoutApplied = true;
        g_appliedLayout = screen.listMode;
        g_appliedTop = -1;
    }
    if (screen.listTop != g_appliedTop) {
        list.SetTopIndex(screen.listTop);
        g_appliedTop = screen.listTop;
    }
    list.SetVisible(screen.listVisible);
    view.m_bFreeze = screen.frozen;
    g_showPicture = screen.fullScreen;
    g_showLoading = screen.loading;
}

void RedrawPhotoScreen(const PhotoScreen& screen, PhotoRedraw what, int index) {
    ApplyPhotoScreen(screen);
    CUL2DWindow& view = g_PhotoViewWnd;
    if (view.m_hWnd == nullptr)
        return;
    switch (what) {
    case PhotoRedraw::Button:
        view.RedrawButton(index);
        break;
    case PhotoRedraw::Item:
        if (screen.items[index].visible)
            view.RedrawImageItem(index);
        break;
    case PhotoRedraw::Clock:
        view.RedrawTextOver(kTextClock, photo_image::kListBackground, kPhotoTexts[kTextClock].x,
                            kPhotoTexts[kTextClock].y);
        break;
    case PhotoRedraw::Arrow:
        RedrawArrow(index);
        break;
    case PhotoRedraw::Window:
        view.Invalidate(FALSE);
        view.UpdateWindow();
        break;
    }
}

bool StoreThumbnail(CUL2DListItemPicture& cell, uint32_t token) {
    ce::SharedSurfaceView answer;
    if (!answer.Open(token)) {
        NKDbgPrintfW(L"\nPHOTO___the thumbnail answer %08x does not open: %lu", token,
                     GetLastError());
        return false;
    }
    CClientDC dc(&g_PhotoViewWnd);
    auto surface = std::make_unique<CUL2DMemDC>();
    if (dc.GetSafeHdc() == nullptr || !surface->Create(&dc, kThumbnailWidth, kThumbnailHeight))
        return false;
    surface->FillSolidRect(0, 0, kThumbnailWidth, kThumbnailHeight, RGB(0, 0, 0));
    if (!::BitBlt(surface->GetSafeHdc(), 0, 0, std::min(answer.Width(), kThumbnailWidth),
                  std::min(answer.Height(), kThumbnailHeight), answer.GetDC(), 0, 0, SRCCOPY))
        NKDbgPrintfW(L"\nPHOTO___the thumbnail copy failed: %lu", GetLastError());
    cell.pSurface = surface.release();
    NKDbgPrintfW(L"\nPHOTO___ thumbnail surfaces: %d", ++g_thumbnails);
    return true;
}

void ReleaseThumbnail(CUL2DListItemPicture& cell) {
    delete cell.pSurface;
    cell.pSurface = nullptr;
    NKDbgPrintfW(L"\nPHOTO___ thumbnail surfaces: %d", --g_thumbnails);
}

void CopyPicture(uint32_t token) {
    if (!g_picture.IsValid())
        return;
    g_picture.FillSolidRect(0, 0, kPhotoViewWidth, kPhotoViewHeight, RGB(0, 0, 0));
    ce::SharedSurfaceView answer;
    if (!answer.Open(token)) {
        NKDbgPrintfW(L"\nPHOTO___the picture answer %08x does not open: %lu", token,
                     GetLastError());
        return;
    }
    if (!::BitBlt(g_picture.GetSafeHdc(), 0, 0, std::min(answer.Width(), kPhotoViewWidth),
                  std::min(answer.Height(), kPhotoViewHeight), answer.GetDC(), 0, 0, SRCCOPY))
        NKDbgPrintfW(L"\nPHOTO___the picture copy failed: %lu", GetLastError());
}

} // namespace photo
