#include "movie_view_window.h"

#include "movie_layout.h"
#include "movie_screen.h"

#include "player/player_list.h"
#include "ui/element_build.h"
#include "ui/image_table.h"
#include "ui/window.h"
#include "ui/window_messages.h"

namespace movie {

CUL2DWindow g_MovieViewWnd;

namespace {

constexpr COLORREF kTimeColour = 0x000000;
constexpr int kSeekTimeFormatHours = 2;
constexpr UINT kCentred = DT_CENTER | DT_VCENTER;

void BuildText(CUL2DText& text, const MovieTextLayout& desc) {
    text.SetVisible(desc.shown);
    text.SetTransparent(true);
    text.SetRect(desc.x, desc.y, desc.width, desc.height);
    text.SetFont(kMovieFontFace, desc.colour, kMovieFontWeight, desc.fontHeight,
                 desc.multiLine ? DT_CENTER : kCentred);
    text.SetMultiLine(desc.multiLine);
}

void BuildPanel(CUL2DPanel& panel, CWnd* host) {
    panel.SetParent(host);
    panel.SetRect(kPanelX, kPanelY, kPanelWidth, kPanelHeight);
    panel.SetColours(kVideoKeyColour, 0,
                     RECT{kNormalVideoRect.left, kNormalVideoRect.top, kNormalVideoRect.right,
                          kNormalVideoRect.bottom});
    panel.SetMessage(kPanelTapMessage);
    panel.SetVisible(true);
}

void BuildSeekBar(CUL2DSeekBar& bar, CUL2DImageTable* images) {
    bar.SetImageTable(images);
    bar.SetRect(kSeekBarX, kSeekBarY, kSeekBarWidth, kSeekBarHeight);
    bar.SetVisible(true);
    bar.SetMessage(kSeekMessage);
    bar.SetTransparent(true);
    bar.SetColourKey(kMovieKeyColour);
    // "00:00:00" in the unit's font is wider than the times' boxes: the
    // times reach past them (still inside the strip the bar is composed in)
    // rather than lose their first or last digit.
    bar.SetTimeText(true, kSeekTimeFormatHours, RECT{94, 364, 184, 386}, RECT{373, 364, 463, 386},
                    kTimeColour, kTimeColour, DT_VCENTER | DT_NOCLIP,
                    DT_RIGHT | DT_VCENTER | DT_NOCLIP, kMovieFontFace, 26, kMovieFontWeight);
    bar.SetImages(RECT{94, 347, 463, 355}, RECT{84, 337, 473, 365}, movie_image::kTimeBar,
                  movie_image::kTimeBarFill, movie_image::kTimeBarThumb);
}

// The full-screen painter, after the window has painted itself (enabled
// only in full screen): the key colour over the whole window while the
// video shows, black otherwise, and the full-screen subtitle over it. In
// the normal view the window draws the subtitle with its other texts.
void PaintFullScreen(CDC* surface) {
    CUL2DWindow& view = g_MovieViewWnd;
    if (surface == nullptr || !view.m_bFreeze || view.m_crFreeze == kFreezeShowsScreen)
        return;
    const COLORREF fill = view.m_panel.GetMode() == kPanelVideo ? kVideoKeyColour : 0;
    surface->FillSolidRect(0, 0, kMovieViewWidth, kMovieViewHeight, fill);
    view.DrawText(surface, kTextFullScreenSubtitle);
}

// The video area with the subtitle over it.
void RedrawPanel() {
    CUL2DWindow& view = g_MovieViewWnd;
    if (view.m_hWnd == nullptr || view.IsEffectRunning())
        return;
    if (view.m_bFreeze) {
        view.Invalidate(FALSE);
        return;
    }
    view.RedrawPanel();
    CUL2DDrawLockScope lock(view.DrawLock());
    CClientDC dc(&view);
    if (dc.GetSafeHdc())
        view.DrawText(&dc, kTextSubtitle);
}

} // namespace

bool BuildMovieViewWindow(CWnd* frame, CUL2DImageTable* images, CUL2DItemList* movies) {
    CUL2DWindow& view = g_MovieViewWnd;
    view.m_uiMsgButtonDown = UM_BUTTON_DOWN;
    view.m_uiMsgButtonUp = UM_BUTTON_UP;
    view.m_uiMsgFreezeLButtonUp = kPanelTapMessage;
    view.SetImageTable(images);
    view.m_nBackgroundImage = movie_image::kBackground;
    view.m_crFreeze = 0;
    view.m_nButtonCount = static_cast<int>(kMovieButtonCount);
    for (size_t i = 0; i < kMovieButtonCount; ++i) {
        BuildButton(view.m_buttonArray[i], kMovieButtons[i], kMovieKeyColour);
        view.m_buttonArray[i].SetVisible(kMovieButtons[i].shown);
    }
    ShowPlainLabel(view.m_buttonArray[kButtonFm], kCentred, false, 27, 0xFFFFFF);
    view.m_nImageCount = static_cast<int>(kMovieItemCount);
    for (size_t i = 0; i < kMovieItemCount; ++i) {
        CUL2DImageItem& item = view.m_imageArray[i];
        BuildImageItem(item, kMovieItems[i], kMovieKeyColour);
        item.SetVisible(kMovieItems[i].shown);
        item.SetFrame(kMovieItems[i].frame);
    }
    view.m_nTextCount = static_cast<int>(kMovieTextCount);
    for (size_t i = 0; i < kMovieTextCount; ++i)
        BuildText(view.m_textArray[i], kMovieTexts[i]);
    BuildPanel(view.m_panel, &view);
    BuildSeekBar(view.m_seekBar, images);
    player::BuildPlayerList(view.m_list, movies, kMovieList, kFileTapMessage, kFolderTapMessage);
    view.m_pfnDraw = PaintFullScreen;
    view.m_bDrawCallback = FALSE;
    return view.Create(frame, 0, 0, kMovieViewWidth, kMovieViewHeight, kMovieViewId);
}

void ApplyMovieScreen(const MovieScreen& screen) {
    CUL2DWindow& view = g_MovieViewWnd;
    view.m_nBackgroundImage = screen.background;
    for (size_t i = 0; i < kMovieButtonCount; ++i) {
        CUL2DButton& button = view.m_buttonArray[i];
        const MovieButtonLayout& desc = kMovieButtons[i];
        const MovieButtonState& state = screen.buttons[i];
        button.SetVisible(state.shown);
        button.SetCurrentState(static_cast<UINT>(state.state));
        button.SetDisabled(state.disabled);
        button.SetTouchSize(state.touchable ? desc.width : 0, state.touchable ? desc.height : 0);
    }
    view.m_buttonArray[kButtonFm].Label().SetText(screen.fmLabel.c_str());
    for (size_t i = 0; i < kMovieTextCount; ++i) {
        view.m_textArray[i].SetText(screen.texts[i].text.c_str());
        view.m_textArray[i].SetVisible(screen.texts[i].shown);
    }
    const MovieTextLayout& volume = kMovieTexts[kTextVolume];
    view.m_textArray[kTextVolume].SetRect(screen.volumeTextX, volume.y, volume.width,
                                          volume.height);
    for (size_t i = 0; i < kMovieItemCount; ++i) {
        CUL2DImageItem& item = view.m_imageArray[i];
        item.SetVisible(screen.items[i].shown);
        item.SetFrame(screen.items[i].frame);
    }
    view.m_panel.SetVisible(screen.panelShown);
    if (view.m_panel.GetMode() != screen.panelMode)
        view.m_panel.SetMode(screen.panelMode, false);
    view.m_seekBar.SetVisible(screen.seekShown);
    view.m_seekBar.SetCurrentTime(screen.seekPosition);
    view.m_seekBar.SetTotalTime(screen.seekDuration);
    view.m_seekBar.SetTouchDisabled(screen.seekTouchDisabled);
    view.m_list.SetVisible(screen.listShown);
    view.m_list.SetTopIndex(screen.listTop);
    view.m_list.SetInputLock(screen.listLocked);
    view.m_bFreeze = screen.frozen;
    view.m_crFreeze = screen.freezeShowsScreen ? kFreezeShowsScreen : 0;
    view.m_bDrawCallback = screen.drawCallback ? TRUE : FALSE;
}

void RedrawMovieScreen(const MovieScreen& screen, MovieRedraw what, int index) {
    ApplyMovieScreen(screen);
    CUL2DWindow& view = g_MovieViewWnd;
    if (view.m_hWnd == nullptr)
        return;
    switch (what) {
    case MovieRedraw::Button:
        view.RedrawButton(index);
        break;
    case MovieRedraw::Text:
        view.RedrawText(index);
        break;
    case MovieRedraw::Item:
        if (screen.items[index].shown)
            view.RedrawImageItem(index);
        break;
    case MovieRedraw::List:
        view.RedrawList();
        break;
    case MovieRedraw::Panel:
        RedrawPanel();
        break;
    case MovieRedraw::SeekArea:
        // Frozen, the full screen shows and the bar is not on it.
        if (!view.m_bFreeze)
            view.RedrawSeekBarOver(movie_image::kBackground, kSeekArea);
        break;
    case MovieRedraw::Window:
        view.Invalidate(TRUE);
        view.UpdateWindow();
        break;
    }
}

} // namespace movie
