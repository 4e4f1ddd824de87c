#include "ui/image_table.h"

#include "common/storage_paths.h"

#include <ce/load_bitmap.h>
#include <ce/transparent_image.h>

#include <cstdio>
#include <cwchar>

namespace {

// A memory DC compatible with the destination, with one bitmap selected
// for the length of a draw; nothing is kept between draws.
class CBitmapSource {
  public:
    CBitmapSource(CDC* destination, HBITMAP bitmap) {
        if (!bitmap || !m_dc.CreateCompatibleDC(destination))
            return;
        m_old = m_dc.SelectObject(static_cast<HGDIOBJ>(bitmap));
        if (!m_old)
            m_dc.DeleteDC();
    }
    ~CBitmapSource() {
        if (m_old)
            m_dc.SelectObject(m_old);
    }
    CBitmapSource(const CBitmapSource&) = delete;
    CBitmapSource& operator=(const CBitmapSource&) = delete;

    bool IsValid() const { return m_old != nullptr; }
    CDC* DC() { return &m_dc; }

  private:
    CDC m_dc;
    HGDIOBJ m_old = nullptr;
};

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
}

size_t CUL2DImageTable::UsedRows() const {
    size_t used = 0;
    while (used < m_rowCount && m_rows[used].id < m_idLimit)
        ++used;
    return used;
}

CUL2DImageRow* CUL2DImageTable::FindRow(int id) {
    if (id == kNoImage)
        return nullptr;
    const size_t used = UsedRows();
    for (size_t i = 0; i < used; ++i)
        if (m_rows[i].id == id)
            return &m_rows[i];
    return nullptr;
}

HBITMAP CUL2DImageTable::BitmapOf(int id) {
    const CUL2DImageRow* row = FindRow(id);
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
    }
    if (m_log.done)
        wprintf(m_log.done, static_cast<int>(GetTickCount() - start));
    m_bLoaded = true;
    return 1;
}

void CUL2DImageTable::UnloadImages() {
    if (!m_bLoaded)
        return;
    const size_t used = UsedRows();
    for (size_t i = 0; i < used; ++i) {
        if (m_rows[i].bitmap) {
            DeleteObject(m_rows[i].bitmap);
            m_rows[i].bitmap = nullptr;
        }
    }
    m_bLoaded = false;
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
    CBitmapSource source(dc, bmp);
    if (source.IsValid())
        Blit(dc, x, y, w, h, source.DC(), 0, 0, SRCCOPY);
}

void CUL2DImageTable::DrawBackground(CDC* dc, int id) {
    if (FindRow(id))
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
    CBitmapSource source(dc, BitmapOf(id));
    if (source.IsValid())
        Blit(dc, x, y, w, h, source.DC(), sx, sy, rop);
}

void CUL2DImageTable::StretchBitmap(CDC* dc, HBITMAP bmp, int x, int y, int w, int h) {
    CBitmapSource source(dc, bmp);
    if (!source.IsValid())
        return;
    const SIZE size = BitmapSize(bmp);
    m_hdcLast = dc->GetSafeHdc();
    dc->StretchBlt(x, y, w, h, source.DC(), 0, 0, size.cx, size.cy, SRCCOPY);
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
