#include "song_list.h"

#include "ui/button.h"

#include "list_demo_image_rows.h"

namespace {

constexpr COLORREF kTextColour = RGB(0xE9, 0xEE, 0xF3);
constexpr COLORREF kAccentColour = RGB(0x6C, 0xC8, 0xE0);

namespace image = list_demo_image;

} // namespace

CUL2DImageTable& SongListImages() {
    static CUL2DImageTable table(list_demo_image::g_rows);
    return table;
}

void LayOutSongList(CUL2DList& list) {
    list.SetRect(40, 70, 560, 360);
    list.m_uiMsgFileTap = kSongFileTap;
    list.m_uiMsgFolderTap = kSongFolderTap;
    list.m_uiMsgPageChange = kSongPageChange;
    list.m_nBackgroundImage = image::kPanel;

    CUL2DListLayout& l = list.m_layout;
    l.nItemsPerPage = 6;
    l.bNumbering = 1;
    l.rcRow = RECT{40, 70, 560, 130};
    l.AllocTextColumns(1);
    CUL2DListTextColumn& text = l.textColumns.items[0];
    text.rect = RECT{60, 82, 546, 118};
    text.crNormal = kTextColour;
    text.crPressed = text.crSelected = kAccentColour;
    text.font.Set(kLabelFace, kTextColour, FW_NORMAL, 26, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    l.AllocIconColumns(1);
    CUL2DListIconColumn& mark = l.iconColumns.items[0];
    mark.rect = RECT{516, 85, 546, 115};
    mark.bUseItemIcon = 1;
    mark.bTransparent = 1;
    mark.crKey = kImageKeyColour;

    list.m_prevArrow = {{560, 70, 600, 110}, {560, 70, 600, 110}, image::kUpNormal, image::kUpPressed,
                        image::kUpDisabled, 0};
    list.m_nextArrow = {{560, 390, 600, 430}, {560, 390, 600, 430}, image::kDownNormal,
                        image::kDownPressed, image::kDownDisabled, 0};
    CUL2DListScrollBar& bar = list.m_scrollBar;
    bar.rcTrack = RECT{568, 110, 592, 390};
    bar.rcTrackTouch = RECT{560, 110, 600, 390};
    bar.nTrackImage = image::kTrack;
    bar.rcThumb = RECT{570, 110, 590, 150};
    bar.rcThumbRange = RECT{570, 110, 590, 390};
    bar.nThumbImages[0] = bar.nThumbImages[1] = image::kThumb;
}

void FillSongs(CUL2DItemList& songs, int count) {
    const wchar_t* const folders[kSongFolders] = {L"Albums", L"Live", L"Podcasts"};
    for (int i = 0; i < count; ++i) {
        CUL2DListItem record;
        const bool folder = i < kSongFolders;
        record.nItemType = folder ? kListItemFolder : kListItemFile;
        record.stateImages = {image::kRowNormal, image::kRowPressed, image::kRowSelected};
        record.AllocTexts(1);
        CString name;
        if (folder)
            name = folders[i];
        else if (i == 10)
            name = L"Rock & Roll.mp3";
        else
            name.Format(L"Track %03d.mp3", i - kSongFolders + 1);
        record.GetText(0)->strText = name;
        record.AllocIcons(1);
        record.GetIcon(0)->nImage = image::kFolderMark;
        record.GetIcon(0)->bVisible = folder ? 1 : 0;
        record.strPath = L"\\SDMMC DISK\\Music\\" + name;
        record.nKind = 1;
        songs.AddItem(record);
    }
    // The files are numbered from 1, after the folders.
    songs.SetNumberBase(kSongFolders);
}
