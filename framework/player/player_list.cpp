#include "player/player_list.h"

#include "ui/element_build.h"

namespace player {

namespace {

constexpr COLORREF kTextColour = 0x0E0E0E;
constexpr COLORREF kMarkedTextColour = 0xB89A00;
constexpr int kTextHeight = 28;

} // namespace

void BuildPlayerList(CUL2DList& list, CUL2DItemList* items, const PlayerListRows& rows,
                     UINT fileTap, UINT folderTap) {
    list.SetRect(rows.place.x, rows.place.y, rows.place.width, rows.place.height);
    list.SetVisible(true);
    list.m_pItemList = items;
    list.m_uiMsgFileTap = fileTap;
    list.m_uiMsgFolderTap = folderTap;
    list.m_nBackgroundImage = rows.background;
    list.m_nDefaultMediaType = rows.mediaType;
    list.m_bTopHeader = 0;
    CUL2DListLayout& layout = list.m_layout;
    layout.bNumbering = 1;
    layout.nScrollMode = kListScrollPaged;
    layout.nItemsPerPage = kListRowsPerPage;
    layout.rcRow = rows.firstRow;
    layout.AllocTextColumns(2);
    const auto setText = [&rows](CUL2DListTextColumn& column, const RECT& cell) {
        SetListTextColumn(column, cell, kTextColour, kMarkedTextColour, rows.fontFace,
                          rows.fontWeight, kTextHeight, DT_VCENTER);
    };
    setText(layout.textColumns.items[0], rows.name);
    setText(layout.textColumns.items[1], rows.folderName);
    layout.AllocIconColumns(2);
    SetListIconColumn(layout.iconColumns.items[0], rows.mark, rows.key);
    SetListIconColumn(layout.iconColumns.items[1], rows.folderIcon, rows.key);
    SetListScrollBar(list.m_scrollBar, rows.scrollBar);
}

} // namespace player
