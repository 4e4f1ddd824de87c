// The scrolling list element of the UI-library window: the rows of an
// attached item list (the program owns it) laid out by a row layout that
// the program fills in directly, with page arrows, a scroll bar with a
// thumb, optional header rows and a background. Touches turn pages, press
// rows and are reported by posting the ids the program stored in the list
// to the program's main window. The list also carries the media filter,
// the folder-first sort and a storage browser of its own.
//
// Its parts, one file each: page arithmetic, cell rectangles and hit
// testing (list_geometry.cpp, no DC), drawing (list_draw.cpp), touches,
// timers and notifications (list_input.cpp), selection and editing
// (list_editing.cpp), the media filter and browser (list_browse.cpp) and
// scrolling by pixels in scroll modes 1 and 2 (list_scroll.cpp).
//
// Every coordinate of the layout records is a window coordinate; when the
// list composes into a surface of its own size ("relative") it shifts them
// by (-x, -y). All of it runs on the program's UI thread.
#pragma once

#include "ui/element.h"
#include "ui/item_list.h"
#include "ui/list_host.h"
#include "ui/list_layout.h"
#include "ui/list_window_host.h"
#include "ui/mem_dc.h"
#include "ui/window_element_hook.h"

#include <afxwin.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class CUL2DImageTable;
class CUL2DText;

// What a point of the list is over (HitTest) and what a press holds.
enum ListRegion {
    kListRegionNone = -1,
    kListRegionIcon = 2001,       // an icon a row's record shows; sub-index: its column
    kListRegionHeaderIcon = 2002, // an icon of a group-header row; sub-index: its column
    kListRegionTopIcon = 2003,    // an icon of the top header; sub-index: its column
    kListRegionRow = 2004,
    kListRegionHeader = 2005, // a group-header row
    kListRegionTopHeader = 2006,
    kListRegionPrevArrow = 2007,
    kListRegionNextArrow = 2008,
    kListRegionTrack = 2009, // the item is the page under the point
};

// The item index that stands for the top header.
constexpr int kListTopHeaderItem = 30010;
// AddItem refuses items beyond this many.
constexpr int kListItemLimit = 30000;

// The list's timers on its host window.
constexpr UINT_PTR TID_LIST_NEXT = 4;       // next page, or one step toward the end
constexpr UINT_PTR TID_LIST_PREV = 5;       // previous page, or one step toward the start
constexpr UINT_PTR TID_LIST_COAST_END = 6;  // ends kinetic coasting
constexpr UINT_PTR TID_LIST_LONG_PRESS = 7; // a row held down
constexpr UINT kListPageTimerMs = 100;
constexpr UINT kListCoastMs = 1000;
constexpr UINT kListLongPressMs = 2000;
// Posted as timer messages, never run as timers: one step or one scroll
// handed to the UI thread by the Start*Thread operations.
constexpr UINT_PTR TID_LIST_STEP_NEXT_ONCE = 0x4C01;
constexpr UINT_PTR TID_LIST_STEP_PREV_ONCE = 0x4C02;
constexpr UINT_PTR TID_LIST_SCROLL_NEXT_ONCE = 0x4C03;
constexpr UINT_PTR TID_LIST_SCROLL_PREV_ONCE = 0x4C04;

// A finger further than this (vertically) from its press is no long press.
constexpr int kListLongPressSlop = 4;
// A kinetic drag starts once the finger is further than this from its press.
constexpr int kListDragThreshold = 20;
// The step velocity of kinetic scrolling when it starts.
constexpr int kListStartVelocity = 10;

// The window the page-change message goes to.
constexpr wchar_t kListPageWindowTitle[] = L"PHOTO_WINDOW";

// The comparison of SortItemsBy: negative, 0 or positive as qsort's.
using ListItemCompare = int (*)(const CUL2DListItem& a, const CUL2DListItem& b);
// Folders first, then by the first display text without regard to case.
int CompareFoldersFirst(const CUL2DListItem& a, const CUL2DListItem& b);

// A text cell of a row or header ends 10 pixels left of every icon whose
// left edge lies inside it and whose bottom is at or below its top.
RECT PullInBeforeIcons(RECT text, const std::vector<RECT>& icons);

// Where the thumb of the scroll bar goes (see GetThumb).
struct ListThumb {
    bool shown = false;
    bool image = false; // drawn from the first thumb image, else a plain bar
    RECT rect = {};
};

class CUL2DList : public CUL2DElement, public CUL2DWindowElementHook {
  public:
    CUL2DList();
    ~CUL2DList();
    CUL2DList(const CUL2DList&) = delete;
    CUL2DList& operator=(const CUL2DList&) = delete;

    // Setup.
    void SetHostWindow(CWnd* host);
    CWnd* GetHostWindow() const { return m_windowHost.GetWindow(); }
    // Replaces the host window's services (tests); null restores them.
    void SetHost(CUL2DListHost* host) { m_pHost = host ? host : &m_windowHost; }
    void SetImageTable(CUL2DImageTable* table) { m_pImageTable = table; }
    CUL2DImageTable* GetImageTable() const { return m_pImageTable; }
    void SetRect(int x, int y, int w, int h) {
        SetPos(x, y);
        SetSize(w, h);
    }
    void SetTopIndex(int top) { m_nTopIndex = top; }
    int GetTopIndex() const { return m_nTopIndex; }
    // Offsets added to every row, header and cell; also re-clamps the scroll
    // position.
    void SetPadding(int offsetX, int offsetY);
    // Added to the row rectangle's width and height to give the column and
    // row pitch.
    void SetItemGap(int gapX, int gapY) {
        m_nGapX = gapX;
        m_nGapY = gapY;
    }
    void SetScrollMode(int mode) { m_layout.nScrollMode = mode; }
    // While set every touch is ignored.
    void SetInputLock(bool on) { m_bInputLock = on; }
    bool GetInputLock() const { return m_bInputLock; }
    // Takes a flag and does nothing.
    void SetFlagNoOp(bool) {}
    int GetOffsetX() const { return m_nOffsetX; }
    int GetOffsetY() const { return m_nOffsetY; }
    int GetGapX() const { return m_nGapX; }
    int GetGapY() const { return m_nGapY; }
    // Decorations drawn over the scroll bar: n new ones, every field 0 but
    // visible.
    void AllocDecorations(int n) { m_decorations.Alloc(n); }

    CUL2DItemList* GetItemList() const { return m_pItemList; }
    int GetItemCount() const { return m_pItemList ? m_pItemList->GetCount() : 0; }
    CUL2DListItem* GetItem(int i) const { return m_pItemList ? m_pItemList->GetItem(i) : nullptr; }
    // The element's own drawing surface (DrawOwn).
    CUL2DMemDC* GetMemDC() { return &m_memDC; }
    // Scroll position, top index, partial-row shift and header shift to 0.
    void ResetScroll();

    // Forwarded to the attached item list (nothing, or -1, without one).
    void SetCurrentIndex(int position);
    int GetCurrentIndex() const;
    int GetCurrentOrder() const;
    int NextItem();
    int PrevItem();
    void BuildOrder(bool shuffle);

    // Page arithmetic (list_geometry.cpp).
    // ceil((count + reserved first row) / items per page), one more when
    // the count is exactly a page and header rows or a y offset push the
    // last item down; 0 without items per page.
    int GetPageCount() const;
    // Rows of cells: ceil((count + reserved first row) / items per row).
    int GetRowCount() const;
    // The page of an item; -1: of the first item shown.
    int GetPage(int index = -1) const;
    bool IsFirstPage(int index = -1) const { return GetPage(index) == 0; }
    bool IsLastPage(int index = -1) const;
    // The first item of a page: page x items per page, one less past the
    // first page with the reserved first row.
    int GetPageTop(int page) const;
    // The page under a point of the track, -1 outside it.
    int GetPageAtPoint(int x, int y) const;
    int GetRowPitch() const { return m_layout.RowHeight() + m_nGapY; }
    int GetColumnPitch() const { return m_layout.RowWidth() + m_nGapX; }
    // The cell of `item` for a rectangle of the first row (the row
    // rectangle or a column's own): moved right and down by the item's
    // slot. kListTopHeaderItem sits in slot 0. In window coordinates,
    // without the drawing shifts.
    RECT GetCellRect(const RECT& firstRowRect, int item) const;
    // As GetCellRect, with the shifts of drawing: by (-x, -y) when
    // relative, the partial-row shift in scroll modes 1 and 2, the header
    // shift of the pass so far and the offsets.
    RECT GetDrawRect(const RECT& firstRowRect, int item, bool relative) const;
    // The region under a window point; the item (or page, for the track)
    // and sub-index are written when given.
    int HitTest(int x, int y, int* item, int* sub) const;
    // The thumb of the scroll bar for the page shown.
    ListThumb GetThumb() const;
    // The element's rectangle in window pixels.
    RECT WindowRect() const { return RECT{m_x, m_y, m_x + m_width, m_y + m_height}; }

    // Drawing (list_draw.cpp). `relative`: into a surface of the element's
    // size whose origin is the element's corner.
    // Background, rows and, when asked, the scroll bar and both arrows.
    void DrawTo(CDC* dc, bool relative, bool withScrollBar);
    // Composes everything into a surface of the element's size and copies
    // it to `target` at (x, y) in one SRCCOPY.
    void Redraw(CDC* target);
    // As Redraw, with `drawOver` drawing into the surface, in window
    // pixels, before the copy: what lies over the list reaches the screen
    // with it in the one copy.
    void Redraw(CDC* target, const std::function<void(CDC*)>& drawOver);
    // As Redraw; the top index given is not used.
    void RedrawAt(CDC* target, int topIndex) { Redraw(target); }
    // The pixels Redraw puts in the element's rectangle, drawn straight
    // into `target` (a surface off the screen) clipped to it, without a
    // surface between; every pixel of the rectangle is drawn. False, having
    // drawn nothing, when the list cannot draw or the DC cannot clip.
    bool ComposeInto(CDC* target);
    // Composes everything into the element's own surface.
    void DrawOwn();
    // Draws one row with the record's selected flag as its state.
    void DrawItem(CDC* dc, bool relative, int item);
    // Fills a row slot with the background colour or the background
    // image's part under it.
    void DrawRowBackground(CDC* dc, bool relative, int slot);
    // The record's first picture cell (when it and the first picture
    // column are visible) and its icons, in the record's state, without
    // the relative shift; `popped` moves it by (-175, -100).
    void DrawPicture(CDC* dc, int item, bool popped);
    // DrawPicture into the host window's client area.
    void DrawPictureToHost(int item);
    // Turns to a page and redraws rows, scroll bar and arrows into `dc`.
    void GotoPage(CDC* dc, bool relative, int page);

    // Touches and timers (list_input.cpp), in window coordinates. Ignored
    // while the list is hidden or locked.
    void OnLButtonDown(CPoint point);
    void OnLButtonUp(CPoint point);
    void OnMouseMove(CPoint point);
    void OnLButtonDblClk(CPoint point);
    void OnTimer(UINT_PTR id);

    // Selection and editing (list_editing.cpp); without an item list they
    // do nothing. `redraw` redraws through the host window.
    void SelectItem(int i, bool redraw);
    int GetSelectedIndex() const; // the only selected record, -1 for none or several
    int CountSelected() const;
    void ClearMarks(bool redraw);
    void SelectAllFiles(bool redraw);
    bool AreAllFilesSelected() const;
    bool HasSameName(const CUL2DListItem& record) const;
    // 0 when the list holds kListItemLimit items already; else appends and
    // redraws when the new item lands on the page shown.
    int AddItem(const CUL2DListItem& record, bool redraw);
    void RemoveItem(int i, bool redraw);
    void Clear(bool redraw);
    // i < 0 means the only selected record; 1 when moved.
    int MoveItemUp(int i);
    int MoveItemDown(int i);
    // Shows the current item `row` rows below the first row.
    void ScrollToCurrent(int row, bool redraw);
    bool IsCurrentVisible() const;
    // True without an item list, false for an empty one, else true when
    // no record has an index.
    static bool IsUnindexed(const CUL2DItemList* list);

    // Media filter, sort and browser (list_browse.cpp).
    // A negative type is the list's default media type.
    bool IsMediaFile(const CString& name, int type) const;
    static bool MatchExtension(const CString& name, const wchar_t* extension);
    // Sets *found when a media file of the default type lies in the folder
    // or below it.
    void HasMediaFile(const CString& folder, bool* found) const;
    static bool IsSkippedFolder(const CString& path, const CString& name);
    static bool IsBarredPath(const CString& path);
    // Sorts the records folders first, then by first text; 1.
    int SortItems();
    int SortItemsBy(ListItemCompare compare);
    void SetRoots(bool sd, bool usb) {
        m_bSdRoot = sd;
        m_bUsbRoot = usb;
    }
    // Lists a folder, or the storage roots for an empty path; 1.
    int ScanFolder(const CString& path, bool newRoot, bool redraw);
    // Lists every media file below the path; 1.
    int ScanAllMedia(const CString& path, bool redraw);
    bool AddFolderItem(const CString& name);
    bool AddFileItem(const CString& name);
    static CString MakeChildPath(const CString& folder, const CString& name);
    static bool PathExists(const CString& path);
    int FindItem(const CString& text, bool noCase) const;
    CString GetFolder() const { return m_strFolder; }
    bool IsRootPath(const CString& path) const { return path == m_strRootPath; }
    bool IsAtRoot() const { return m_strFolder == m_strRootPath; }
    bool IsMediaFolder(const CString& path) const;
    void RemoveMediaFolder(const CString& path);
    void AddMediaFolder(const CString& path) { m_mediaFolders.push_back(path); }

    // Scrolling by pixels, scroll modes 1 and 2 (list_scroll.cpp).
    void StepPrev();
    void StepNext();
    void ScrollPrevBy(int pixels); // pixels <= 0
    void ScrollNextBy(int pixels); // pixels >= 0
    void StopScroll();
    void StartCoast();
    void ClampScroll(bool extras);
    void UpdateTopFromScroll(bool afterStep);
    // The scroll position for a touch on the track, -1 outside it.
    int64_t GetScrollAtPoint(int x, int y) const;
    // Run one step or scroll later on the UI thread (callable from any
    // thread).
    void StartStepNextThread();
    void StartStepPrevThread();
    void StartScrollNextThread(int step);
    void StartScrollPrevThread(int step);
    int64_t GetScrollPosition() const { return m_nScrollPos; }
    void SetScrollPosition(int64_t position) { m_nScrollPos = position; }
    int GetPartialRowShift() const { return m_nPartialShift; }
    int GetStepVelocity() const { return m_nVelocity; }
    bool IsDragging() const { return m_bDragging; }
    bool IsDecelerating() const { return m_bDecelerating; }

    // State of a press, for tests and the program.
    int GetPressedRegion() const { return m_press.region; }
    int GetPressedItem() const { return m_press.item; }
    int GetLongPressItem() const { return m_nLongPressItem; }
    int GetHeaderShift() const { return m_nHeaderShift; }

    // As an element of its window: drawn with the window, and handed its
    // touches and timers.
    // Picture cells are copied from the program's surfaces, whose pixels
    // change in place without a mark.
    bool DrawsProgramSurfaces() const { return m_layout.pictureColumns.count > 0; }
    // The bytes of everything a draw of the list reads: its members, the
    // column arrays of its layout, the count and number base of its
    // records and what the rows it shows read from their records. What the
    // image table holds marks its own changes.
    void CopyDrawState(std::vector<uint8_t>* out) const;

    bool IsShown() const override { return IsVisible(); }
    void DrawOnWindow(CDC* dc) override { Redraw(dc); }
    void OnWindowLButtonDown(CPoint point) override { OnLButtonDown(point); }
    void OnWindowLButtonUp(CPoint point) override { OnLButtonUp(point); }
    void OnWindowMouseMove(CPoint point) override { OnMouseMove(point); }
    void OnWindowLButtonDblClk(CPoint point) override { OnLButtonDblClk(point); }
    void OnWindowTimer(UINT_PTR id) override { OnTimer(id); }

    // What the program sets while it builds its screen.
    CUL2DItemList* m_pItemList = nullptr; // the attached records (the program's); null: empty
    CUL2DListLayout m_layout;
    CUL2DListArrow m_prevArrow;
    COLORREF m_crPrevArrowKey = 0;
    CUL2DListArrow m_nextArrow;
    COLORREF m_crNextArrowKey = 0;
    CUL2DListScrollBar m_scrollBar;
    COLORREF m_crBar = 0; // the thumb as a plain bar
    CUL2DListColumns<CUL2DListIconColumn> m_decorations;
    // Images of the rows the browser makes itself.
    CUL2DStateImages m_folderImages = {0, 0, 0};
    CUL2DStateImages m_fileImages = {0, 0, 0};
    COLORREF m_crBackground = 0;
    int32_t m_nBackgroundImage = -1; // -1: a fill with m_crBackground
    int32_t m_nDefaultMediaType = 0;
    BYTE m_bTopHeader = 0;      // draw and hit-test the top header
    BYTE m_bExtended = 0;       // the row-press, leave and header notifications
    BYTE m_bGridExtraRow = 0;   // draw one more row of cells than a page holds
    BYTE m_bNoFolderPress = 0;  // a folder press sets its flag without a redraw

    // Notification ids posted to the main window; 0 posts nothing.
    UINT m_uiMsgFolderTap = 0;       // (item, nItemValue)
    UINT m_uiMsgRowLeave = 0;        // (pressed item, 0), extended
    UINT m_uiMsgRowPress = 0;        // (item, 0), extended
    UINT m_uiMsgFileTap = 0;         // (pressed item, current index)
    UINT m_uiMsgHeaderLeave = 0;     // (pressed item, 0), extended
    UINT m_uiMsgHeaderPress = 0;     // (item, 0), extended
    UINT m_uiMsgHeaderRelease = 0;   // (item, current index), extended
    UINT m_uiMsgTopHeaderLeave = 0;  // (pressed item, 0), extended
    UINT m_uiMsgTopHeaderPress = 0;  // (0, 0), extended
    UINT m_uiMsgTopHeaderRelease = 0; // (0, 0)
    UINT m_uiMsgIconPress = 0;       // (item, icon column)
    UINT m_uiMsgIconRelease = 0;
    UINT m_uiMsgHeaderIconPress = 0; // (item, header icon column)
    UINT m_uiMsgHeaderIconRelease = 0;
    UINT m_uiMsgTopIconPress = 0; // (item, header icon column)
    UINT m_uiMsgTopIconRelease = 0;
    // Posted to the window titled kListPageWindowTitle: (first item of the
    // new page, 1 next / -1 previous / 0 track).
    UINT m_uiMsgPageChange = 0;
    UINT m_uiMsgNextArrowPress = 0; // (0, 0)
    UINT m_uiMsgPrevArrowPress = 0; // (0, 0)
    UINT m_uiMsgTrackPress = 0;     // (0, 0)
    UINT m_uiMsgPageChanged = 0;    // (0, 0)
    UINT m_uiMsgDoubleClick = 0;    // (item, 0)
    UINT m_uiMsgLongPress = 0;      // (item, 0)
    UINT m_uiMsgScrollEnd = 0;      // (0, 0), scroll modes 1 and 2

  private:
    struct Press {
        int region = kListRegionNone;
        int item = -1;
        int sub = -1;
    };
    struct HeaderRect {
        RECT rect;
        int item;
    };
    enum ArrowLook { kArrowNormal, kArrowPressed, kArrowDisabled };

    // Geometry helpers.
    int SlotOf(int item) const;
    int ItemOfSlot(int slot) const;
    int RowsToDraw() const;
    int SlotsShown() const;
    int HitIcons(const POINT& p, int* item, int* sub) const;
    int HitRows(const POINT& p, int* item) const;
    bool RecordShowsIcon(int item, int column) const;
    const CString* KeyText(int item) const;
    bool StartsGroup(int item) const;
    // The shifts of drawing applied to a window rectangle, with the given
    // header shift.
    RECT Shifted(RECT rect, bool relative, int headerShift) const;
    // The heights of the group headers drawn before and at `item`.
    int HeaderShiftAt(int item) const;
    RECT TopHeaderRect(bool relative) const;
    bool TopHeaderHittable() const;

    // Drawing helpers.
    bool CanDraw() const;
    void DrawBackground(CDC* dc, bool relative);
    void DrawRows(CDC* dc, bool relative);
    void DrawRow(CDC* dc, bool relative, int item, bool pressed, bool selected);
    void DrawRowCells(CDC* dc, const CUL2DListItem& record, int item, const POINT& move,
                      bool pressed, bool selected);
    void DrawIconCells(CDC* dc, const CUL2DListItem& record, const POINT& move, bool pressed,
                       bool selected);
    void DrawHeader(CDC* dc, bool relative, int item, const CUL2DListHeader& header,
                    bool group);
    void DrawText(CDC* dc, size_t cell, const CUL2DListTextColumn& column, const RECT& rect,
                  COLORREF colour, const CString& text);
    void DrawImage(CDC* dc, int image, const RECT& rect, bool transparent, COLORREF key);
    void DrawScrollBar(CDC* dc, bool relative);
    void DrawArrows(CDC* dc, bool relative);
    void DrawArrow(CDC* dc, bool relative, bool next, ArrowLook look);
    ArrowLook LookOf(bool next) const;
    RECT Relative(RECT rect, bool relative) const;
    // Recomposes the whole element onto the host window.
    void RedrawOnHost();
    void DrawArrowOnHost(bool next, ArrowLook look);

    // Input helpers.
    void Notify(UINT id, WPARAM wParam, LPARAM lParam) const;
    void NotifyExtended(UINT id, WPARAM wParam, LPARAM lParam) const;
    void NotifyPageWindow(int top, int direction);
    bool IsValidItem(int item) const;
    bool IsInside(const POINT& p) const;
    bool IsInRowsArea(const POINT& p) const;
    void PressRegion(int region, int item, int sub);
    void ReleaseRegion(int region, int item, int sub, const POINT& p);
    void ReleaseArrow(bool next);
    void TurnPage(bool next);
    void JumpToPage(int page);
    void ReportLeave();
    void ResetPressedIcon();
    // Clears the pressed flag of a pressed folder row and redraws it.
    void UnpressFolder();
    void ClearPress();

    // The list's own timers on the host; OnTimer takes no other.
    void StartListTimer(UINT_PTR id, UINT periodMs);
    void StopListTimer(UINT_PTR id);
    bool IsListTimerRunning(UINT_PTR id) const;

    // Scroll helpers.
    int64_t TotalHeight(bool extras) const;
    int64_t PageHeight() const;
    void UpdateVelocity();
    void Drag(const POINT& p);

    // Browser helpers.
    void ListMediaBelow(const CString& folder);

    // Editing helpers.
    void RedrawIf(bool redraw) {
        if (redraw)
            RedrawOnHost();
    }

    int m_nTopIndex = 0;
    Press m_press;
    bool m_bSdRoot = false;
    bool m_bUsbRoot = false;
    CString m_strRootPath;
    CString m_strFolder;
    int64_t m_nScrollPos = 0;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    int m_nGapX = 0;
    int m_nGapY = 0;
    int m_nPartialShift = 0; // <= 0
    int m_nHeaderShift = 0;
    int m_nVelocity = kListStartVelocity;
    int m_nDragDelta = 0;
    std::vector<HeaderRect> m_headerRects;
    bool m_bHeaderOnTop = false;
    POINT m_ptPrevious = {};
    POINT m_ptPress = {};
    POINT m_ptCurrent = {};
    bool m_bMovingDown = false;
    bool m_bMovingUp = false;
    bool m_bDecelerating = false;
    bool m_bLeaveReported = false;
    bool m_bDoubleClickPending = false;
    int m_nLongPressItem = -1;
    bool m_bInputLock = false;
    int m_nPageCountAtRelease = 0;
    int m_nPageAtRelease = 0;
    bool m_bDragging = false;
    // The press went down on the rows in kinetic mode: moves may drag.
    bool m_bDragArmed = false;
    // Which arrow a running step draws pressed: 0 none, -1 previous, 1 next.
    int m_nSteppingArrow = 0;
    // The y of the last press and the first index last sent with the
    // page-change message.
    int m_nPressY = 0;
    int m_nLastPageSent = 0;
    // Bit (id - TID_LIST_NEXT) for each of the list's timers that runs.
    unsigned m_runningTimers = 0;
    // The step a posted scroll runs with.
    std::atomic<int> m_nPendingScroll{0};

    CUL2DListWindowHost m_windowHost;
    CUL2DListHost* m_pHost = &m_windowHost;
    CUL2DImageTable* m_pImageTable = nullptr;
    CUL2DMemDC m_memDC;
    // Where Redraw composes the list, in the screen's format.
    CUL2DMemDC m_redrawSurface;
    std::vector<CString> m_mediaFolders;
    // One text element per text column (and per header), so a cell's font
    // is made once rather than at every draw.
    std::vector<std::unique_ptr<CUL2DText>> m_textCells;
};
