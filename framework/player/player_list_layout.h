// The list both players show: whole pages of six rows, turned so that the
// row of the title played is on the page shown, numbered, each with the
// file's or the folder's name, the played mark and the folder icon. Where
// each part sits and what it draws is the player's (PlayerListRows);
// player/player_list.h builds the list from it.
#pragma once

#include "ui/element_rows.h"

#include <windows.h>

#include <cstdint>

namespace player {

constexpr int kListRowsPerPage = 6;

// The first row of the page that shows `row`; the first page for -1.
constexpr int PageTop(int row) {
    return row < 0 ? 0 : row - row % kListRowsPerPage;
}

struct PlayerListRows {
    struct Place {
        int x, y, width, height;
    } place;
    RECT firstRow;   // the rows follow it down
    RECT name;       // text 0: the file's name
    RECT folderName; // text 1
    RECT mark;       // icon 0: the played mark
    RECT folderIcon; // icon 1
    CUL2DScrollBarRow scrollBar;
    int background; // image
    int mediaType;  // what the folder rows' media search looks for
    uint32_t key;   // the icons' key colour
    const wchar_t* fontFace;
    int fontWeight;
};

} // namespace player
