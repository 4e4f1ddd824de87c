// One entry of an item list (a song, a video, a folder, a channel, a
// picture): its type, the program's value and index for it, its path,
// counted arrays of display texts, icons, group-header icons and picture
// cells, its pressed and selected marks, its row images and a kind the
// program keeps (the media programs: the storage number).
//
// Records are stored and handed around by value. A copy shares the
// arrays of the record it was made from, so a text or icon changed through
// one copy shows in all; the arrays are freed with the last copy that
// refers to them, and an Alloc gives only the record it is called on a
// new array.
#pragma once

#include "ui/list_item_entries.h"
#include "ui/shared_array.h"
#include "ui/state_images.h"

#include <afxwin.h>

#include <cstddef>
#include <cstdint>

constexpr int32_t kListItemFile = 1;
constexpr int32_t kListItemFolder = 2;
constexpr int32_t kListItemNotIndexed = -1;

struct CUL2DListItem {
    CUL2DListItem();

    // Each sets the count to n and gives this record n new entries with
    // their defaults; the record lets go of its previous array, which
    // lives on in the copies that still share it. n <= 0, or memory that
    // cannot be had, leaves the count 0 and no array.
    void AllocTexts(int n);
    void AllocIcons(int n);
    void AllocPictures(int n);

    // Entry i, or null unless i lies below both the count and the length
    // of the array (a program may have set the count itself).
    CUL2DListItemText* GetText(int i) const;
    CUL2DListItemIcon* GetIcon(int i) const;
    CUL2DListItemIcon* GetHeaderIcon(int i) const;
    CUL2DListItemPicture* GetPicture(int i) const;

    int32_t nItemType = kListItemFile;
    int32_t nItemValue = 1; // returned with a tap on a folder row
    int32_t nItemIndex = 0; // kListItemNotIndexed: not indexed
    int32_t nTextCount = 0;
    CUL2DSharedArray<CUL2DListItemText> pTexts; // entry 0 is the item's name
    CString strPath;
    int32_t nIconCount = 0;
    CUL2DSharedArray<CUL2DListItemIcon> pIcons;
    int32_t nHeaderIconCount = 0;
    // Drawn in the group header above the item; no allocator: a program
    // that uses them makes the array itself (CUL2DSharedArray::Make).
    CUL2DSharedArray<CUL2DListItemIcon> pHeaderIcons;
    int32_t nPictureCount = 0;
    CUL2DSharedArray<CUL2DListItemPicture> pPictures;
    // For the program's own use; the library only copies them.
    int32_t nUser1 = 0;
    int32_t nUser2 = 0;
    int32_t nUser3 = 0;
    int32_t nUser4 = 0;
    BYTE bPressed = 0;
    BYTE bSelected = 0;
    CUL2DStateImages stateImages = {0, 0, 0}; // row image per state; 0 draws nothing
    int16_t nKind = 0;                        // for the program's own use
};

static_assert(sizeof(CUL2DListItem) == 84, "an item record is 84 bytes");
static_assert(offsetof(CUL2DListItem, nTextCount) == 12, "the text count follows the three ids");
static_assert(offsetof(CUL2DListItem, pTexts) == 16, "the texts follow their count");
static_assert(offsetof(CUL2DListItem, strPath) == 20, "the path follows the texts");
static_assert(offsetof(CUL2DListItem, pIcons) == 28, "the icons follow their count");
static_assert(offsetof(CUL2DListItem, pHeaderIcons) == 36, "the header icons follow theirs");
static_assert(offsetof(CUL2DListItem, pPictures) == 44, "the pictures follow their count");
static_assert(offsetof(CUL2DListItem, nUser1) == 48, "two pairs of program values follow");
static_assert(offsetof(CUL2DListItem, bPressed) == 64, "the marks follow the program values");
static_assert(offsetof(CUL2DListItem, bSelected) == 65, "the selected mark follows pressed");
static_assert(offsetof(CUL2DListItem, stateImages) == 68, "the row images are aligned");
static_assert(offsetof(CUL2DListItem, nKind) == 80, "the kind ends the record");
