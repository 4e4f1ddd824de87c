// Drawing of the list view: background, rows (row image, pictures, texts,
// icons), header rows, the scroll bar with its thumb and the page arrows.
// A redraw composes the whole element in a memory surface of its size and
// copies it out in one SRCCOPY, so a half-drawn list is never seen.
#include "ui/list.h"

#include "ui/image_table.h"
#include "ui/text.h"

#include <algorithm>
#include <cwchar>

namespace {

// The horizontal and vertical move between two rectangles' corners.
POINT MoveBetween(const RECT& from, const RECT& to) {
    return POINT{to.left - from.left, to.top - from.top};
}

RECT Moved(RECT rect, const POINT& move) {
    ::OffsetRect(&rect, move.x, move.y);
    return rect;
}

int WidthOf(const RECT& rect) {
    return rect.right - rect.left;
}
int HeightOf(const RECT& rect) {
    return rect.bottom - rect.top;
}

int StateImage(const CUL2DStateImages& images, bool pressed, bool selected) {
    return pressed ? images.pressed : selected ? images.selected : images.normal;
}

COLORREF StateColour(const CUL2DListTextColumn& column, bool pressed, bool selected) {
    return pressed ? column.crPressed : selected ? column.crSelected : column.crNormal;
}

bool SameFont(const CUL2DFontDesc& a, const CUL2DFontDesc& b) {
    return a.height == b.height && a.weight == b.weight && a.format == b.format &&
           wcscmp(a.face, b.face) == 0;
}

// The picture cell from its surface when it has one, else its image.
void DrawPictureCell(CDC* dc, CUL2DImageTable* table, const CUL2DListItemPicture& picture,
                     const RECT& rect) {
    if (picture.bFromSurface && picture.pSurface) {
        table->BlitDC(dc, rect.left, rect.top, WidthOf(rect), HeightOf(rect), picture.pSurface, 0,
                      0, SRCCOPY, false);
        return;
    }
    if (picture.nImage != 0)
        table->DrawPart(dc, picture.nImage, rect.left, rect.top, WidthOf(rect), HeightOf(rect));
}

} // namespace

namespace {

template <class T> void AppendBytes(std::vector<uint8_t>* out, const T* data, size_t count) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + sizeof(T) * count);
}

template <class T>
void AppendColumns(std::vector<uint8_t>* out, const CUL2DListColumns<T>& columns) {
    if (columns.items && columns.count > 0)
        AppendBytes(out, columns.items, static_cast<size_t>(columns.count));
}

template <class T> void AppendValue(std::vector<uint8_t>* out, const T& value) {
    AppendBytes(out, &value, 1);
}

// The fields of an entry a draw reads.
void AppendFields(std::vector<uint8_t>* out, const CUL2DListItemText& text) {
    AppendValue(out, text.bVisible);
    AppendValue(out, text.strText.GetLength());
    AppendBytes(out, static_cast<LPCWSTR>(text.strText),
                static_cast<size_t>(text.strText.GetLength()));
}

void AppendFields(std::vector<uint8_t>* out, const CUL2DListItemIcon& icon) {
    AppendValue(out, icon.bVisible);
    AppendValue(out, icon.nImage);
}

void AppendFields(std::vector<uint8_t>* out, const CUL2DListItemPicture& picture) {
    AppendValue(out, picture.pSurface);
    AppendValue(out, picture.nImage);
    AppendValue(out, picture.bFromSurface);
    AppendValue(out, picture.bVisible);
}

// An entry missing from its array (a count set beyond it) draws nothing.
template <class Entry>
void AppendEntries(std::vector<uint8_t>* out, int32_t count,
                   Entry* (CUL2DListItem::*entry)(int) const, const CUL2DListItem& record) {
    AppendValue(out, count);
    for (int i = 0; i < count; ++i) {
        const Entry* found = (record.*entry)(i);
        AppendValue(out, static_cast<uint8_t>(found != nullptr));
        if (found)
            AppendFields(out, *found);
    }
}

// Field by field, so the padding between them never counts: what a row,
// its group header and the next row's group test read from the record.
// The program's own values (nItemValue, the user values, nKind) and the
// path are not drawn.
void AppendRecord(std::vector<uint8_t>* out, const CUL2DListItem& record) {
    AppendValue(out, record.nItemType);
    AppendValue(out, record.bPressed);
    AppendValue(out, record.bSelected);
    AppendValue(out, record.stateImages);
    AppendEntries(out, record.nTextCount, &CUL2DListItem::GetText, record);
    AppendEntries(out, record.nIconCount, &CUL2DListItem::GetIcon, record);
    AppendEntries(out, record.nHeaderIconCount, &CUL2DListItem::GetHeaderIcon, record);
    AppendEntries(out, record.nPictureCount, &CUL2DListItem::GetPicture, record);
}

} // namespace

void CUL2DList::CopyDrawState(std::vector<uint8_t>* out) const {
    out->clear();
    AppendBytes(out, this, 1);
    AppendColumns(out, m_layout.iconColumns);
    AppendColumns(out, m_layout.textColumns);
    AppendColumns(out, m_layout.pictureColumns);
    AppendColumns(out, m_layout.groupHeader.icons);
    AppendColumns(out, m_layout.topHeader.icons);
    AppendColumns(out, m_decorations);
    // The records are written in place through the pointers the item list
    // hands out, at any time: the rows a draw shows, and the one above
    // them that tells whether the top row starts a group, are compared
    // rather than marked.
    if (!m_pItemList)
        return;
    AppendValue(out, m_pItemList->GetCount());
    AppendValue(out, m_pItemList->GetNumberBase());
    const int top = std::max(m_nTopIndex, 0);
    const int end = std::min(top + SlotsShown(), m_pItemList->GetCount());
    for (int item = std::max(top - 1, 0); item < end; ++item)
        AppendRecord(out, *m_pItemList->GetItem(item));
}

bool CUL2DList::CanDraw() const {
    return m_bVisible && m_width > 0 && m_height > 0;
}

RECT CUL2DList::Relative(RECT rect, bool relative) const {
    if (relative)
        ::OffsetRect(&rect, -m_x, -m_y);
    return rect;
}

void CUL2DList::DrawImage(CDC* dc, int image, const RECT& rect, bool transparent, COLORREF key) {
    if (image == 0 || !m_pImageTable)
        return;
    if (transparent)
        m_pImageTable->SetTransparent(TRUE, key);
    m_pImageTable->DrawPart(dc, image, rect.left, rect.top, WidthOf(rect), HeightOf(rect));
    if (transparent)
        m_pImageTable->SetTransparent(FALSE, 0);
}

void CUL2DList::DrawTo(CDC* dc, bool relative, bool withScrollBar) {
    if (!CanDraw() || !dc)
        return;
    DrawBackground(dc, relative);
    DrawRows(dc, relative);
    if (withScrollBar) {
        DrawScrollBar(dc, relative);
        DrawArrows(dc, relative);
    }
}

void CUL2DList::Redraw(CDC* target) {
    Redraw(target, nullptr);
}

void CUL2DList::Redraw(CDC* target, const std::function<void(CDC*)>& drawOver) {
    if (!CanDraw() || !target)
        return;
    // Kept between redraws; made anew only when the list's size changes.
    CUL2DMemDC& surface = m_redrawSurface;
    if (!surface.Fit(nullptr, m_width, m_height))
        return;
    // What the last redraw left must not show where the background does
    // not reach: there a surface holds black when it is new.
    if (m_nBackgroundImage != kNoImage &&
        !(m_pImageTable && m_pImageTable->Covers(m_nBackgroundImage, m_width, m_height)))
        surface.FillSolidRect(0, 0, m_width, m_height, RGB(0, 0, 0));
    DrawTo(&surface, true, true);
    if (drawOver) {
        const HDC dc = surface.GetSafeHdc();
        const int saved = ::SaveDC(dc);
        if (saved && ::SetViewportOrgEx(dc, -m_x, -m_y, nullptr))
            drawOver(&surface);
        if (saved)
            ::RestoreDC(dc, saved);
    }
    if (m_pImageTable)
        m_pImageTable->BlitDC(target, m_x, m_y, m_width, m_height, &surface, 0, 0, SRCCOPY, false);
    else
        target->BitBlt(m_x, m_y, m_width, m_height, &surface, 0, 0, SRCCOPY);
}

bool CUL2DList::ComposeInto(CDC* target) {
    if (!CanDraw() || !target)
        return false;
    const HDC dc = target->GetSafeHdc();
    const int saved = ::SaveDC(dc);
    if (!saved)
        return false;
    if (::IntersectClipRect(dc, m_x, m_y, m_x + m_width, m_y + m_height) == ERROR) {
        ::RestoreDC(dc, saved);
        return false;
    }
    // Where the background does not reach, Redraw's surface shows black.
    if (m_nBackgroundImage != kNoImage &&
        !(m_pImageTable && m_pImageTable->Covers(m_nBackgroundImage, m_width, m_height)))
        target->FillSolidRect(m_x, m_y, m_width, m_height, RGB(0, 0, 0));
    DrawTo(target, false, true);
    ::RestoreDC(dc, saved);
    return true;
}

void CUL2DList::DrawOwn() {
    if (!CanDraw())
        return;
    if (!m_memDC.IsValid()) {
        // Without a host window the surface is made like the screen's.
        CClientDC reference(GetHostWindow() && GetHostWindow()->GetSafeHwnd() ? GetHostWindow()
                                                                               : nullptr);
        if (!reference.GetSafeHdc() || !m_memDC.Create(&reference, m_width, m_height))
            return;
    }
    DrawTo(&m_memDC, true, true);
}

void CUL2DList::RedrawOnHost() {
    if (CanDraw())
        m_pHost->DrawOnHost([this](CDC* dc) {
            Redraw(dc, [this](CDC* surface) { m_pHost->DrawOverList(surface, WindowRect()); });
        });
}

void CUL2DList::DrawArrowOnHost(bool next, ArrowLook look) {
    if (CanDraw())
        m_pHost->DrawOnHost([&](CDC* dc) {
            DrawArrow(dc, false, next, look);
            m_pHost->DrawOverList(dc, WindowRect());
        });
}

void CUL2DList::GotoPage(CDC* dc, bool relative, int page) {
    m_nTopIndex = page * m_layout.nItemsPerPage;
    DrawTo(dc, relative, true);
}

void CUL2DList::DrawBackground(CDC* dc, bool relative) {
    const RECT rect = Relative(RECT{m_x, m_y, m_x + m_width, m_y + m_height}, relative);
    if (m_nBackgroundImage == kNoImage)
        dc->FillSolidRect(&rect, m_crBackground);
    else if (m_pImageTable)
        m_pImageTable->DrawPartEx(dc, m_nBackgroundImage, rect.left, rect.top, m_width, m_height,
                                  0, 0, SRCCOPY);
}

void CUL2DList::DrawRowBackground(CDC* dc, bool relative, int slot) {
    if (!CanDraw() || !dc)
        return;
    const RECT rect = GetDrawRect(m_layout.rcRow, ItemOfSlot(slot), relative);
    if (m_nBackgroundImage == kNoImage) {
        dc->FillSolidRect(&rect, m_crBackground);
        return;
    }
    // The part of the element's background that lies under the slot.
    const int sx = rect.left - (relative ? 0 : m_x);
    const int sy = rect.top - (relative ? 0 : m_y);
    if (m_pImageTable)
        m_pImageTable->DrawPartEx(dc, m_nBackgroundImage, rect.left, rect.top, WidthOf(rect),
                                  HeightOf(rect), sx, sy, SRCCOPY);
}

void CUL2DList::DrawRows(CDC* dc, bool relative) {
    if (!m_bVisible || GetItemCount() == 0)
        return;
    if (m_nTopIndex < 0)
        m_nTopIndex = 0;
    m_headerRects.clear();
    m_nHeaderShift = 0;
    const int rows = RowsToDraw();
    for (int r = 0; r < rows; ++r) {
        const int item = m_nTopIndex + r;
        const CUL2DListItem* record = GetItem(item);
        if (!record)
            break;
        DrawRow(dc, relative, item, record->bPressed != 0, record->bSelected != 0);
    }
    if (m_bTopHeader && (!m_layout.topHeader.bScrollsWithRows || m_nTopIndex == 0))
        DrawHeader(dc, relative, kListTopHeaderItem, m_layout.topHeader, false);
}

void CUL2DList::DrawItem(CDC* dc, bool relative, int item) {
    const CUL2DListItem* record = GetItem(item);
    if (record && dc)
        DrawRow(dc, relative, item, false, record->bSelected != 0);
}

void CUL2DList::DrawRow(CDC* dc, bool relative, int item, bool pressed, bool selected) {
    if (!m_bVisible || GetItemCount() == 0 || item == -1 || !m_pImageTable)
        return;
    const CUL2DListItem* record = GetItem(item);
    if (!record || item < m_nTopIndex || item - m_nTopIndex >= SlotsShown())
        return;
    if (m_layout.groupHeader.bEnabled && StartsGroup(item)) {
        DrawHeader(dc, relative, item, m_layout.groupHeader, true);
        if (item == m_nTopIndex)
            m_bHeaderOnTop = true;
    }
    const RECT cell = GetDrawRect(m_layout.rcRow, item, relative);
    const int image = StateImage(record->stateImages, pressed, selected);
    if (image != 0)
        m_pImageTable->DrawPartEx(dc, image, cell.left, cell.top, WidthOf(cell), HeightOf(cell), 0,
                                  0, SRCCOPY);
    DrawRowCells(dc, *record, item, MoveBetween(m_layout.rcRow, cell), pressed, selected);
}

void CUL2DList::DrawRowCells(CDC* dc, const CUL2DListItem& record, int item, const POINT& move,
                             bool pressed, bool selected) {
    const CUL2DListLayout& l = m_layout;
    const int pictures = std::min(l.pictureColumns.count, record.nPictureCount);
    for (int k = 0; k < pictures; ++k) {
        const CUL2DListItemPicture* picture = record.GetPicture(k);
        if (picture && picture->bVisible && l.pictureColumns.items[k].bVisible)
            DrawPictureCell(dc, m_pImageTable, *picture, Moved(l.pictureColumns.items[k].rect, move));
    }

    const int icons = std::min(l.iconColumns.count, record.nIconCount);
    std::vector<RECT> iconCells;
    for (int k = 0; k < icons; ++k) {
        const CUL2DListItemIcon* icon = record.GetIcon(k);
        if (icon && icon->bVisible && l.iconColumns.items[k].bVisible)
            iconCells.push_back(Moved(l.iconColumns.items[k].rect, move));
    }

    const int texts = std::min(l.textColumns.count, record.nTextCount);
    for (int j = 0; j < texts; ++j) {
        const CUL2DListItemText* text = record.GetText(j);
        const CUL2DListTextColumn& column = l.textColumns.items[j];
        if (!text || !text->bVisible || !column.bVisible)
            continue;
        const RECT rect = PullInBeforeIcons(Moved(column.rect, move), iconCells);
        CString shown = text->strText;
        if (j == 0 && l.bNumbering && record.nItemType == kListItemFile) {
            const int base = m_pItemList ? m_pItemList->GetNumberBase() : 0;
            shown.Format(L"%02d. %s", item - base + 1, static_cast<LPCWSTR>(text->strText));
        }
        DrawText(dc, static_cast<size_t>(j), column, rect, StateColour(column, pressed, selected),
                 shown);
    }

    DrawIconCells(dc, record, move, pressed, selected);
}

void CUL2DList::DrawIconCells(CDC* dc, const CUL2DListItem& record, const POINT& move,
                              bool pressed, bool selected) {
    const CUL2DListColumns<CUL2DListIconColumn>& columns = m_layout.iconColumns;
    const int icons = std::min(columns.count, record.nIconCount);
    for (int k = 0; k < icons; ++k) {
        const CUL2DListItemIcon* icon = record.GetIcon(k);
        const CUL2DListIconColumn& column = columns.items[k];
        if (!icon || !icon->bVisible || !column.bVisible)
            continue;
        const int image = column.bUseItemIcon ? icon->nImage
                                              : StateImage(column.images, pressed, selected);
        DrawImage(dc, image, Moved(column.rect, move), column.bTransparent != 0, column.crKey);
    }
}

void CUL2DList::DrawHeader(CDC* dc, bool relative, int item, const CUL2DListHeader& header,
                           bool group) {
    const RECT cell = GetCellRect(header.rect, item);
    RECT rect;
    if (group || header.bScrollsWithRows)
        rect = Shifted(cell, relative, m_nHeaderShift);
    else
        rect = Relative(cell, relative);
    if (group)
        m_headerRects.push_back(HeaderRect{Shifted(cell, false, m_nHeaderShift), item});

    if (header.nBackgroundImage != 0)
        DrawImage(dc, header.nBackgroundImage, rect, false, 0);
    else
        dc->FillSolidRect(&rect, header.crFill);

    const POINT move = MoveBetween(header.rect, rect);
    const CUL2DListItem* record = group ? GetItem(item) : nullptr;
    std::vector<RECT> iconCells;
    for (int j = 0; j < header.icons.count; ++j) {
        const CUL2DListIconColumn& column = header.icons.items[j];
        const CUL2DListItemIcon* icon = record ? record->GetHeaderIcon(j) : nullptr;
        if (column.bVisible && (column.bUseOwnImage || (icon && icon->bVisible)))
            iconCells.push_back(Moved(column.rect, move));
    }

    const CString* key = group ? KeyText(item) : nullptr;
    if (header.text.bVisible) {
        // The header cells are cached after the rows' text cells.
        const size_t cell = static_cast<size_t>(m_layout.textColumns.count) + (group ? 0 : 1);
        DrawText(dc, cell, header.text, PullInBeforeIcons(Moved(header.text.rect, move), iconCells),
                 header.text.crNormal, key ? *key : CString());
    }

    const bool pressed = record && record->bPressed;
    const bool selected = record && record->bSelected;
    for (int j = 0; j < header.icons.count; ++j) {
        const CUL2DListIconColumn& column = header.icons.items[j];
        const CUL2DListItemIcon* icon = record ? record->GetHeaderIcon(j) : nullptr;
        if (!column.bVisible || !(column.bUseOwnImage || (icon && icon->bVisible)))
            continue;
        int image;
        if (column.bUseItemIcon)
            image = column.bUseOwnImage ? column.nOwnImage : icon->nImage;
        else
            image = StateImage(column.images, pressed, selected);
        DrawImage(dc, image, Moved(column.rect, move), column.bTransparent != 0, column.crKey);
    }

    if (group)
        m_nHeaderShift += HeightOf(header.rect);
}

void CUL2DList::DrawText(CDC* dc, size_t cell, const CUL2DListTextColumn& column,
                         const RECT& rect, COLORREF colour, const CString& text) {
    // The cells are set up anew for every row they draw.
    CUL2DUncountedChanges scratch;
    if (m_textCells.size() <= cell)
        m_textCells.resize(cell + 1);
    std::unique_ptr<CUL2DText>& element = m_textCells[cell];
    if (!element) {
        element = std::make_unique<CUL2DText>();
        element->SetEllipsis(true);
        element->SetTransparent(true);
    }
    // File names may hold "&", which DrawText would take for a prefix.
    CUL2DFontDesc font = column.font;
    font.format |= DT_NOPREFIX;
    if (!SameFont(element->GetFontDesc(), font) || !element->GetFont()->GetSafeHandle())
        element->SetFont(font.face, colour, font.weight, font.height, font.format);
    element->SetTextColour(colour);
    element->SetRect(rect.left, rect.top, WidthOf(rect), HeightOf(rect));
    element->SetText(text);
    element->Draw(dc, false);
}

void CUL2DList::DrawScrollBar(CDC* dc, bool relative) {
    const CUL2DListScrollBar& bar = m_scrollBar;
    const RECT track = Relative(bar.rcTrack, relative);
    if (bar.nTrackImage == kNoImage)
        dc->FillSolidRect(&track, bar.crTrack);
    else
        DrawImage(dc, bar.nTrackImage, track, false, 0);

    const ListThumb thumb = GetThumb();
    if (thumb.shown) {
        const RECT rect = Relative(thumb.rect, relative);
        if (thumb.image)
            DrawImage(dc, bar.nThumbImages[0], rect, true, kImageKeyColour);
        else
            dc->FillSolidRect(&rect, m_crBar);
    }

    for (int i = 0; i < m_decorations.count; ++i) {
        const CUL2DListIconColumn& decoration = m_decorations.items[i];
        if (decoration.bVisible && decoration.bUseItemIcon)
            DrawImage(dc, decoration.nOwnImage, Relative(decoration.rect, relative),
                      decoration.bTransparent != 0, decoration.crKey);
    }
}

CUL2DList::ArrowLook CUL2DList::LookOf(bool next) const {
    const int region = next ? kListRegionNextArrow : kListRegionPrevArrow;
    const bool stepping = m_nSteppingArrow == (next ? 1 : -1) && !m_bDecelerating;
    if (m_press.region == region || stepping)
        return kArrowPressed;
    if (next ? IsLastPage(-1) : IsFirstPage(-1))
        return kArrowDisabled;
    return kArrowNormal;
}

void CUL2DList::DrawArrows(CDC* dc, bool relative) {
    DrawArrow(dc, relative, false, LookOf(false));
    DrawArrow(dc, relative, true, LookOf(true));
}

void CUL2DList::DrawArrow(CDC* dc, bool relative, bool next, ArrowLook look) {
    const CUL2DListArrow& arrow = next ? m_nextArrow : m_prevArrow;
    const int image = look == kArrowPressed    ? arrow.nPressedImage
                      : look == kArrowDisabled ? arrow.nDisabledImage
                                               : arrow.nNormalImage;
    DrawImage(dc, image, Relative(arrow.rcDraw, relative), arrow.bTransparent != 0,
              next ? m_crNextArrowKey : m_crPrevArrowKey);
}

void CUL2DList::DrawPicture(CDC* dc, int item, bool popped) {
    const CUL2DListItem* record = GetItem(item);
    if (!record || !dc || !m_pImageTable)
        return;
    const CUL2DListLayout& l = m_layout;
    const RECT row = GetDrawRect(l.rcRow, item, false);
    POINT move = MoveBetween(l.rcRow, row);
    if (popped) {
        move.x -= 175;
        move.y -= 100;
    }
    const CUL2DListItemPicture* picture = record->GetPicture(0);
    if (l.pictureColumns.count > 0 && picture && picture->bVisible &&
        l.pictureColumns.items[0].bVisible)
        DrawPictureCell(dc, m_pImageTable, *picture, Moved(l.pictureColumns.items[0].rect, move));
    DrawIconCells(dc, *record, move, record->bPressed != 0, record->bSelected != 0);
}

void CUL2DList::DrawPictureToHost(int item) {
    m_pHost->DrawOnHost([&](CDC* dc) { DrawPicture(dc, item, false); });
}
