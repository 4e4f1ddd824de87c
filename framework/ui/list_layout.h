// The layout records of the list view (CUL2DList), which a program fills
// in directly while it builds its screen: the row layout with its icon,
// text and picture columns and its two header rows, the page arrows and
// the scroll bar. Every rectangle is in window coordinates.
//
// Image ids of 0 draw nothing (a program's id 0 is usually its screen
// background, never a list image).
#pragma once

#include "ui/font_desc.h"
#include "ui/state_images.h"

#include <afxwin.h>

#include <cstdint>
#include <memory>

// One icon column of the rows; also a header's icons and the scroll bar's
// decorations.
struct CUL2DListIconColumn {
    CUL2DStateImages images = {0, 0, 0}; // the column's own image per row state
    RECT rect = {};
    BYTE bUseItemIcon = 0; // draw the record's icon instead of the column's images
    BYTE bTransparent = 0; // keyed by crKey
    COLORREF crKey = 0;
    BYTE bVisible = 1;
    int32_t nOwnImage = 0;
    BYTE bUseOwnImage = 0; // header icons: nOwnImage instead of the record's header icon
};

// One text column: its cell, a colour per row state and its font (the
// font record's colour is replaced by the state's colour when drawn).
struct CUL2DListTextColumn {
    RECT rect = {};
    COLORREF crNormal = 0;
    COLORREF crPressed = 0;
    COLORREF crSelected = 0;
    CUL2DFontDesc font;
    BYTE bVisible = 1;
};

// One picture column (thumbnails).
struct CUL2DListPictureColumn {
    RECT rect = {};
    BYTE bVisible = 1;
};

// An array of columns that the layout owns; a new allocation of the same
// kind replaces the previous array.
template <class T> struct CUL2DListColumns {
    int32_t count = 0;
    T* items = nullptr;

    // n entries with their defaults (none for n <= 0).
    void Alloc(int n) {
        m_owner.reset(n > 0 ? new T[static_cast<size_t>(n)]() : nullptr);
        items = m_owner.get();
        count = items ? n : 0;
    }
    // Entry i, or null outside the array.
    T* At(int i) const { return i >= 0 && i < count ? items + i : nullptr; }

  private:
    std::unique_ptr<T[]> m_owner;
};

// A header row: the group header goes before every item whose key text
// differs from the previous item's, the top header above the first item.
struct CUL2DListHeader {
    BYTE bEnabled = 0;
    RECT rect = {};         // placed as a cell of the row it goes before
    int32_t nKeyColumn = -1; // the text column whose text groups the items
    int32_t nBackgroundImage = 0; // 0: a fill with crFill
    COLORREF crFill = 0;
    CUL2DListTextColumn text;
    CUL2DListColumns<CUL2DListIconColumn> icons;
    BYTE bScrollsWithRows = 0;

    void AllocIconColumns(int n) { icons.Alloc(n); }
};

// A page arrow: where it is drawn and touched and its images. The key
// colour for drawing it transparently is a member of the list.
struct CUL2DListArrow {
    RECT rcDraw = {};
    RECT rcTouch = {};
    int32_t nNormalImage = 0;
    int32_t nPressedImage = 0;
    int32_t nDisabledImage = 0;
    BYTE bTransparent = 0;
};

// The scroll bar: its track and the thumb, which moves within the thumb
// range by the page shown. The thumb is drawn from its first image when
// its first two images are both set, else as a plain bar.
struct CUL2DListScrollBar {
    RECT rcTrack = {};
    RECT rcTrackTouch = {};
    int32_t nTrackImage = -1; // -1: a fill with crTrack
    COLORREF crTrack = 0;
    RECT rcThumb = {};      // its left edge and size are used
    RECT rcThumbRange = {}; // its top and height are the thumb's travel
    int32_t nThumbImages[3] = {0, 0, 0};
    RECT rcUnused = {};
};

enum ListScrollMode {
    kListScrollPaged = 0,   // whole pages by the arrows and the track
    kListScrollLine = 1,    // one row pitch per step
    kListScrollKinetic = 2, // accelerating steps, dragging and coasting
};

struct CUL2DListLayout {
    int32_t nReservedFirstRow = 0; // 1: the first row slot of the first page stays empty
    int32_t nItemsPerPage = 0;
    int32_t nItemsPerRow = 1; // cells side by side; 0 counts as 1
    BYTE bNumbering = 0;      // number the first text of file rows "%02d. %s"
    int32_t nScrollMode = kListScrollPaged;
    RECT rcRow = {1, 1, 1, 1}; // the first cell
    CUL2DListColumns<CUL2DListIconColumn> iconColumns;
    CUL2DListColumns<CUL2DListTextColumn> textColumns;
    CUL2DListColumns<CUL2DListPictureColumn> pictureColumns;
    CUL2DListHeader groupHeader;
    CUL2DListHeader topHeader;

    // Each gives the layout n new columns: icon columns with every field 0
    // but visible; text columns with an empty rectangle and face, visible
    // (colours and font values are the program's); picture columns with an
    // empty rectangle, visible.
    void AllocIconColumns(int n) { iconColumns.Alloc(n); }
    void AllocTextColumns(int n) { textColumns.Alloc(n); }
    void AllocPictureColumns(int n) { pictureColumns.Alloc(n); }

    // Cells side by side, at least 1.
    int ItemsPerRow() const { return nItemsPerRow > 0 ? nItemsPerRow : 1; }
    int RowWidth() const { return rcRow.right - rcRow.left; }
    int RowHeight() const { return rcRow.bottom - rcRow.top; }
};
