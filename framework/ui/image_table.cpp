#include "ui/image_table.h"

#include "common/storage_paths.h"

#include "ui/drawing_changes.h"
#include "ui/keyed_image.h"
#include "ui/screen_bitmap.h"

#include <ce/load_bitmap.h>
#include <ce/transparent_image.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>

namespace {

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    if (!bitmap || GetObjectW(bitmap, sizeof info, &info) != sizeof info)
        return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}

} // namespace

CUL2DImageTable::CUL2DImageTable(CUL2DImageRow* rows, size_t rowCount, int idLimit,
                                 CUL2DImageLoadLog log)
    : m_rows(rows), m_rowCount(rowCount), m_idLimit(idLimit), m_log(log) {}

CUL2DImageTable::~CUL2DImageTable() {
    UnloadImages();
    m_keyed.clear();
}

CDC* CUL2DImageTable::SourceDC() {
    if (!m_sourceDc.GetSafeHdc() && !m_sourceDc.CreateCompatibleDC(nullptr))
        return nullptr;
    return &m_sourceDc;
}

const CUL2DKeyedImage* CUL2DImageTable::KeyedImageOf(const CUL2DImageRow& row, COLORREF key) {
    for (const KeyedRow& keyed : m_keyed)
        if (keyed.image->IsFor(row.bitmap, key))
            return keyed.image->IsValid() ? keyed.image.get() : nullptr;
    // A row given another bitmap drops what was made from the one before.
    const size_t index = static_cast<size_t>(&row - m_rows);
    m_keyed.erase(std::remove_if(m_keyed.begin(), m_keyed.end(),
                                 [&](const KeyedRow& keyed) {
                                     return keyed.row == index &&
                                            keyed.image->Source() != row.bitmap;
                                 }),
                  m_keyed.end());
    m_keyed.push_back(KeyedRow{index, std::make_unique<CUL2DKeyedImage>(row.bitmap, key)});
    const CUL2DKeyedImage* image = m_keyed.back().image.get();
    return image->IsValid() ? image : nullptr;
}

size_t CUL2DImageTable::UsedRows() const {
    size_t used = 0;
    while (used < m_rowCount && m_rows[used].id < m_idLimit)
        ++used;
    return used;
}

const CUL2DImageRow* CUL2DImageTable::RowOf(int id) const {
    if (id == kNoImage)
        return nullptr;
    const size_t used = UsedRows();
    for (size_t i = 0; i < used; ++i)
        if (m_rows[i].id == id)
            return &m_rows[i];
    return nullptr;
}

CUL2DImageRow* CUL2DImageTable::FindRow(int id) {
    CUL2DImageRow* row = const_cast<CUL2DImageRow*>(RowOf(id));
    if (!row)
        return nullptr;
    // The caller may draw into the row's bitmap without replacing it: the
    // keyed form made from its old pixels goes, and windows compose anew.
    const size_t index = static_cast<size_t>(row - m_rows);
    m_keyed.erase(std::remove_if(m_keyed.begin(), m_keyed.end(),
                                 [&](const KeyedRow& keyed) { return keyed.row == index; }),
                  m_keyed.end());
    MarkDrawingChanged();
    return row;
}

HBITMAP CUL2DImageTable::BitmapOf(int id) {
    const CUL2DImageRow* row = RowOf(id);
    return row ? row->bitmap : nullptr;
}

int CUL2DImageTable::LoadImages() {
    if (m_bLoaded)
        return 0;
    const DWORD start = GetTickCount();
    const size_t used = UsedRows();
    for (size_t i = 0; i < used; ++i) {
        CUL2DImageRow& row = m_rows[i];
        wchar_t path[MAX_PATH];
        // The name is bounded by its field even when a row lacks its zero.
        const int nameLength = static_cast<int>(wcsnlen(row.name, kImageNameLength - 1));
        _snwprintf(path, MAX_PATH, L"%ls%.*ls", storage::kImagesDir, nameLength, row.name);
        path[MAX_PATH - 1] = L'\0';
        if (m_log.row)
            wprintf(m_log.row, path);
        row.bitmap = SHLoadDIBitmap(path);
        // Converted once here, every draw of the row is a plain copy.
        if (const HBITMAP screen = MakeScreenCopy(row.bitmap)) {
            DeleteObject(row.bitmap);
            row.bitmap = screen;
        }
    }
    if (m_log.done)
        wprintf(m_log.done, static_cast<int>(GetTickCount() - start));
    m_bLoaded = true;
    MarkDrawingChanged();
    return 1;
}

void CUL2DImageTable::UnloadImages() {
    if (!m_bLoaded)
        return;
    m_keyed.clear();
    const size_t used = UsedRows();
    for (size_t i = 0; i < used; ++i) {
        if (m_rows[i].bitmap) {
            DeleteObject(m_rows[i].bitmap);
            m_rows[i].bitmap = nullptr;
        }
    }
    m_bLoaded = false;
    MarkDrawingChanged();
}

uint64_t CUL2DImageTable::BitmapsSignature() const {
    // FNV-1a over the handles: a row given another bitmap changes it.
    uint64_t signature = 14695981039346656037ull;
    const size_t used = UsedRows();
    for (size_t i = 0; i < used; ++i) {
        signature ^= static_cast<uint64_t>(reinterpret_cast<uintptr_t>(m_rows[i].bitmap));
        signature *= 1099511628211ull;
    }
    return signature;
}

void CUL2DImageTable::Blit(CDC* dst, int x, int y, int w, int h, CDC* src, int sx, int sy,
                           DWORD rop) {
    m_hdcLast = dst->GetSafeHdc();
    // A zero-width frame (an image item without frames) draws nothing.
    if (w <= 0 || h <= 0)
        return;
    if (m_bTransparent)
        TransparentImage(dst->GetSafeHdc(), x, y, w, h, src->GetSafeHdc(), sx, sy, w, h, m_crKey);
    else
        dst->BitBlt(x, y, w, h, src, sx, sy, rop);
}

void CUL2DImageTable::DrawBitmap(CDC* dc, HBITMAP bmp, int x, int y, int w, int h) {
    DrawBitmapPart(dc, bmp, x, y, w, h, 0, 0, SRCCOPY);
}

void CUL2DImageTable::DrawBackground(CDC* dc, int id) {
    if (RowOf(id))
        DrawRop(dc, id, 0, 0, SRCCOPY);
}

void CUL2DImageTable::Draw(CDC* dc, int id, int x, int y) {
    DrawRop(dc, id, x, y, SRCCOPY);
}

void CUL2DImageTable::DrawRop(CDC* dc, int id, int x, int y, DWORD rop) {
    const HBITMAP bitmap = BitmapOf(id);
    const SIZE size = BitmapSize(bitmap);
    DrawPartEx(dc, id, x, y, size.cx, size.cy, 0, 0, rop);
}

void CUL2DImageTable::DrawPart(CDC* dc, int id, int x, int y, int w, int h) {
    DrawPartEx(dc, id, x, y, w, h, 0, 0, SRCCOPY);
}

void CUL2DImageTable::DrawPartEx(CDC* dc, int id, int x, int y, int w, int h, int sx, int sy,
                                 DWORD rop) {
    const CUL2DImageRow* row = RowOf(id);
    if (!row || !row->bitmap)
        return;
    if (m_bTransparent && w > 0 && h > 0) {
        const CUL2DKeyedImage* keyed = KeyedImageOf(*row, m_crKey);
        if (keyed && keyed->Holds(sx, sy, w, h)) {
            m_hdcLast = dc->GetSafeHdc();
            keyed->Draw(dc->GetSafeHdc(), x, y, w, h, sx, sy);
            return;
        }
    }
    DrawBitmapPart(dc, row->bitmap, x, y, w, h, sx, sy, rop);
}

void CUL2DImageTable::DrawBitmapPart(CDC* dc, HBITMAP bmp, int x, int y, int w, int h, int sx,
                                     int sy, DWORD rop) {
    CDC* source = SourceDC();
    CUL2DSelectedBitmap selected(source ? source->GetSafeHdc() : nullptr, bmp);
    if (selected.IsValid())
        Blit(dc, x, y, w, h, source, sx, sy, rop);
}

void CUL2DImageTable::StretchBitmap(CDC* dc, HBITMAP bmp, int x, int y, int w, int h) {
    const SIZE size = BitmapSize(bmp);
    CDC* source = SourceDC();
    CUL2DSelectedBitmap selected(source ? source->GetSafeHdc() : nullptr, bmp);
    if (!selected.IsValid())
        return;
    m_hdcLast = dc->GetSafeHdc();
    dc->StretchBlt(x, y, w, h, source, 0, 0, size.cx, size.cy, SRCCOPY);
}

void CUL2DImageTable::DrawStretch(CDC* dc, int id, int x, int y, int w, int h) {
    StretchBitmap(dc, BitmapOf(id), x, y, w, h);
}

void CUL2DImageTable::DrawFit(CDC* dc, int id, int x, int y, int w, int h) {
    const SIZE size = BitmapSize(BitmapOf(id));
    if (size.cx == 0)
        return;
    // Either side matching is enough for a plain copy.
    if (w == size.cx || h == size.cy)
        DrawPart(dc, id, x, y, w, h);
    else
        DrawStretch(dc, id, x, y, w, h);
}

void CUL2DImageTable::Reserved() {}

void CUL2DImageTable::BlitDC(CDC* dst, int x, int y, int w, int h, CDC* src, int sx, int sy,
                             DWORD rop, bool transparent) {
    m_hdcLast = dst->GetSafeHdc();
    if (transparent)
        TransparentImage(dst->GetSafeHdc(), x, y, w, h, src->GetSafeHdc(), sx, sy, w, h,
                         kImageKeyColour);
    else
        dst->BitBlt(x, y, w, h, src, sx, sy, rop);
}

void CUL2DImageTable::SetTransparent(BOOL on, COLORREF key) {
    m_bTransparent = on;
    m_crKey = key;
}

void CUL2DImageTable::DrawFrame(CDC* dc, int id, int frameCount, int frame, int x, int y,
                                DWORD rop) {
    const SIZE size = BitmapSize(BitmapOf(id));
    const int frameWidth = frameCount != 0 ? size.cx / frameCount : 0;
    if (x == -1 || y == -1)
        x = y = 0;
    DrawPartEx(dc, id, x, y, frameWidth, size.cy, frame * frameWidth, 0, rop);
}

BITMAP* CUL2DImageTable::GetImageInfo(BITMAP* out, int id) {
    if (!out)
        return out;
    *out = BITMAP{};
    const HBITMAP bitmap = BitmapOf(id);
    if (bitmap)
        GetObjectW(bitmap, sizeof *out, out);
    return out;
}

bool CUL2DImageTable::Covers(int id, int w, int h) {
    const SIZE size = BitmapSize(BitmapOf(id));
    return size.cx >= w && size.cy >= h;
}
