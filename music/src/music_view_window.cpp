#include "music_view_window.h"

#include "album_art_picture.h"
#include "music_layout.h"
#include "music_screen.h"

#include "player/player_list.h"
#include "ui/element_build.h"
#include "ui/image_table.h"
#include "ui/mem_dc.h"
#include "ui/window.h"
#include "ui/window_messages.h"

namespace music {

CUL2DWindow g_MusicViewWnd;

namespace {

constexpr COLORREF kTimeColour = 0x545454;
constexpr int kSeekTimeFormatHours = 2;

PictureDrawer* g_albumArt = nullptr;
bool g_showAlbumArt = false;
CUL2DMemDC g_albumArtSurface;

void BuildText(CUL2DText& text, const MusicTextLayout& desc) {
    text.SetVisible(true);
    text.SetTransparent(true);
    text.SetRect(desc.x, desc.y, desc.width, desc.height);
    text.SetFont(kMusicFontFace, desc.colour, kMusicFontWeight, desc.fontHeight, desc.format);
    text.SetEllipsis(desc.ellipsis);
}

void BuildSeekBar(CUL2DSeekBar& bar, CUL2DImageTable* images) {
    bar.SetImageTable(images);
    bar.SetRect(kSeekBarX, kSeekBarY, kSeekBarWidth, kSeekBarHeight);
    bar.SetVisible(true);
    bar.SetMessage(kSeekMessage);
    bar.SetTransparent(true);
    bar.SetColourKey(kMusicKeyColour);
    bar.SetTimeText(true, kSeekTimeFormatHours, RECT{98, 359, 188, 381}, RECT{203, 359, 293, 381},
                    kTimeColour, kTimeColour, DT_VCENTER, DT_RIGHT | DT_VCENTER, kMusicFontFace, 26,
                    kMusicFontWeight);
    bar.SetImages(RECT{98, 342, 293, 350}, RECT{88, 332, 303, 360}, music_image::kTimeBar,
                  music_image::kTimeBarFill, music_image::kTimeBarThumb);
}

// The default picture, the album art scaled over it when there is one,
// copied to the album-art area of `target`.
void DrawAlbumArtArea(CDC* target) {
    if (target == nullptr || g_MusicViewWnd.m_list.GetInputLock())
        return;
    if (!g_albumArtSurface.IsValid() &&
        !g_albumArtSurface.Create(target, kAlbumArtWidth, kAlbumArtHeight))
        return;
    if (CUL2DImageTable* images = g_MusicViewWnd.GetImageTable())
        images->Draw(&g_albumArtSurface, music_image::kNoAlbumArt, 0, 0);
    if (g_showAlbumArt && g_albumArt)
        g_albumArt->Draw(g_albumArtSurface.GetSafeHdc(),
                         RECT{0, 0, kAlbumArtWidth, kAlbumArtHeight});
    target->BitBlt(kAlbumArtX, kAlbumArtY, kAlbumArtWidth, kAlbumArtHeight, &g_albumArtSurface, 0,
                   0, SRCCOPY);
}

void RedrawAlbumArt() {
    CUL2DWindow& view = g_MusicViewWnd;
    if (view.m_hWnd == nullptr || view.IsEffectRunning() || view.m_bFreeze)
        return;
    CUL2DDrawLockScope lock(view.DrawLock());
    CClientDC dc(&view);
    if (dc.GetSafeHdc())
        DrawAlbumArtArea(&dc);
}

} // namespace

bool BuildMusicViewWindow(CWnd* frame, CUL2DImageTable* images, CUL2DItemList* songs,
                          PictureDrawer* albumArt) {
    CUL2DWindow& view = g_MusicViewWnd;
    g_albumArt = albumArt;
    view.m_uiMsgButtonDown = UM_BUTTON_DOWN;
    view.m_uiMsgButtonUp = UM_BUTTON_UP;
    view.SetImageTable(images);
    view.m_nBackgroundImage = music_image::kBackground;
    view.m_nButtonCount = kWindowButtonCount;
    for (size_t i = 0; i < kMusicButtonCount; ++i)
        BuildButton(view.m_buttonArray[i], kMusicButtons[i], kMusicKeyColour);
    for (int i = static_cast<int>(kMusicButtonCount); i < kWindowButtonCount; ++i)
        view.m_buttonArray[i].SetVisible(false);
    ShowPlainLabel(view.m_buttonArray[kButtonFm], DT_CENTER | DT_VCENTER, false, 27, 0xFFFFFF);
    view.m_nImageCount = static_cast<int>(kMusicItemCount);
    for (size_t i = 0; i < kMusicItemCount; ++i) {
        BuildImageItem(view.m_imageArray[i], kMusicItems[i], kMusicKeyColour);
        view.m_imageArray[i].SetVisible(kMusicItems[i].visible);
    }
    view.m_nTextCount = static_cast<int>(kMusicTextCount);
    for (size_t i = 0; i < kMusicTextCount; ++i)
        BuildText(view.m_textArray[i], kMusicTexts[i]);
    BuildSeekBar(view.m_seekBar, images);
    player::BuildPlayerList(view.m_list, songs, kMusicList, kFileTapMessage, kFolderTapMessage);
    view.m_pfnDraw = DrawAlbumArtArea;
    view.m_bDrawCallback = TRUE;
    return view.Create(frame, 0, 0, kMusicViewWidth, kMusicViewHeight, kMusicViewId);
}

void ApplyMusicScreen(const MusicScreen& screen) {
    CUL2DWindow& view = g_MusicViewWnd;
    for (size_t i = 0; i < kMusicButtonCount; ++i) {
        CUL2DButton& button = view.m_buttonArray[i];
        const MusicButtonLayout& desc = kMusicButtons[i];
        button.SetCurrentState(static_cast<UINT>(screen.buttons[i].state));
        button.SetDisabled(screen.buttons[i].disabled);
        button.SetTouchSize(screen.buttons[i].touchable ? desc.width : 0,
                            screen.buttons[i].touchable ? desc.height : 0);
    }
    view.m_buttonArray[kButtonFm].Label().SetText(screen.fmLabel.c_str());
    for (size_t i = 0; i < kMusicTextCount; ++i)
        view.m_textArray[i].SetText(screen.texts[i].c_str());
    const MusicTextLayout& volume = kMusicTexts[kTextVolume];
    view.m_textArray[kTextVolume].SetRect(screen.volumeTextX, volume.y, volume.width,
                                          volume.height);
    for (size_t i = 0; i < kMusicItemCount; ++i) {
        CUL2DImageItem& item = view.m_imageArray[i];
        item.SetVisible(screen.items[i].visible);
        item.SetFrame(screen.items[i].frame);
    }
    view.m_seekBar.SetCurrentTime(screen.seekPosition);
    view.m_seekBar.SetTotalTime(screen.seekDuration);
    view.m_seekBar.SetTouchDisabled(screen.seekTouchDisabled);
    view.m_list.SetTopIndex(screen.listTop);
    view.m_list.SetInputLock(screen.listLocked);
    g_showAlbumArt = screen.albumArt;
}

void RedrawMusicScreen(const MusicScreen& screen, MusicRedraw what, int index) {
    ApplyMusicScreen(screen);
    CUL2DWindow& view = g_MusicViewWnd;
    if (view.m_hWnd == nullptr)
        return;
    switch (what) {
    case MusicRedraw::Button:
        view.RedrawButton(index);
        break;
    case MusicRedraw::Text:
        view.RedrawText(index);
        break;
    case MusicRedraw::Item:
        if (screen.items[index].visible)
            view.RedrawImageItem(index);
        break;
    case MusicRedraw::List:
        view.RedrawList();
        break;
    case MusicRedraw::SeekArea:
        view.RedrawSeekBarOver(music_image::kBackground, kSeekArea);
        break;
    case MusicRedraw::AlbumArt:
        RedrawAlbumArt();
        break;
    case MusicRedraw::Window:
        view.Invalidate(TRUE);
        view.UpdateWindow();
        break;
    }
}

} // namespace music
