// The program's bitmaps: loaded once from its table of rows, then drawn by
// id. Everything the UI library draws from a file goes through here.
//
// A program's rows come from its X-macro table file, ending in the
// terminating row whose id is the id limit; the build makes them into
// <program>_image_rows.h (device/artwork):
//
//     #include "hubdeck_image_rows.h"
//     CUL2DImageTable g_imageTable(hubdeck_image::g_rows);
//
// Drawing and loading happen on the UI thread only; the object has no lock.
#pragma once

#include "ui/image_row.h"

#include <afxwin.h>

#include <cstdint>
#include <memory>
#include <vector>

class CUL2DKeyedImage;

// Every button bitmap keys its transparent parts with this colour.
constexpr COLORREF kImageKeyColour = RGB(0xFF, 0x00, 0xFF);

// The log lines LoadImages prints; a program may word them its own way.
struct CUL2DImageLoadLog {
    const wchar_t* row = L"\n\n%ls";            // each path before it is loaded; NULL prints none
    const wchar_t* done = L"\n LoadImages: %d"; // the elapsed milliseconds
};

class CUL2DImageTable {
  public:
    // `rowCount` counts every row of the array including the terminating
    // one; nothing past it is ever touched.
    CUL2DImageTable(CUL2DImageRow* rows, size_t rowCount, int idLimit,
                    CUL2DImageLoadLog log = CUL2DImageLoadLog());
    // The id limit is the id of the array's last row, the terminating row.
    template <size_t N>
    explicit CUL2DImageTable(CUL2DImageRow (&rows)[N], CUL2DImageLoadLog log = CUL2DImageLoadLog())
        : CUL2DImageTable(rows, N, rows[N - 1].id, log) {}
    virtual ~CUL2DImageTable();
    CUL2DImageTable(const CUL2DImageTable&) = delete;
    CUL2DImageTable& operator=(const CUL2DImageTable&) = delete;

    virtual void DrawBitmap(CDC* dc, HBITMAP bmp, int x, int y, int w, int h);
    virtual void DrawBackground(CDC* dc, int id);
    virtual void Draw(CDC* dc, int id, int x, int y);
    virtual void DrawRop(CDC* dc, int id, int x, int y, DWORD rop);
    virtual void DrawPart(CDC* dc, int id, int x, int y, int w, int h);
    virtual void DrawPartEx(CDC* dc, int id, int x, int y, int w, int h, int sx, int sy, DWORD rop);
    virtual void StretchBitmap(CDC* dc, HBITMAP bmp, int x, int y, int w, int h);
    virtual void DrawStretch(CDC* dc, int id, int x, int y, int w, int h);
    virtual void DrawFit(CDC* dc, int id, int x, int y, int w, int h);
    virtual void Reserved();
    virtual void BlitDC(CDC* dst, int x, int y, int w, int h, CDC* src, int sx, int sy, DWORD rop,
                        bool transparent);
    virtual void SetTransparent(BOOL on, COLORREF key);
    virtual void DrawFrame(CDC* dc, int id, int frameCount, int frame, int x, int y, DWORD rop);
    // Fills *out for an id with a loaded bitmap, zeroes it otherwise;
    // returns out.
    virtual BITMAP* GetImageInfo(BITMAP* out, int id);
    // Whether the id's bitmap is at least w x h.
    bool Covers(int id, int w, int h);

    // Loads every row's bitmap from the images folder: 1, or 0 when the
    // table was loaded already. A missing or unreadable file leaves its row
    // NULL, and every draw of that id draws nothing.
    int LoadImages();
    void UnloadImages();
    // The row of an id, or NULL; only rows before the terminating row count.
    // For a caller that may replace the row's bitmap or draw into it in
    // place: every window composes anew at its next paint, so take the row
    // again for every change instead of keeping it.
    CUL2DImageRow* FindRow(int id);
    void Blit(CDC* dst, int x, int y, int w, int h, CDC* src, int sx, int sy, DWORD rop);

    bool IsLoaded() const { return m_bLoaded; }
    // Changes when a row gets another bitmap, loaded, unloaded or set by
    // the program.
    uint64_t BitmapsSignature() const;
    bool IsTransparent() const { return m_bTransparent != FALSE; }
    COLORREF GetKey() const { return m_crKey; }

  private:
    // A colour-keyed form of a row's bitmap, made on its first transparent
    // draw with a key and kept until the table unloads or the row gets
    // another bitmap.
    struct KeyedRow {
        size_t row;
        std::unique_ptr<CUL2DKeyedImage> image;
    };

    // FindRow for the table's own draws, which change nothing.
    const CUL2DImageRow* RowOf(int id) const;
    HBITMAP BitmapOf(int id);
    // The memory DC every draw selects its bitmap into, made on first use.
    CDC* SourceDC();
    // NULL when it cannot be made.
    const CUL2DKeyedImage* KeyedImageOf(const CUL2DImageRow& row, COLORREF key);
    void DrawBitmapPart(CDC* dc, HBITMAP bmp, int x, int y, int w, int h, int sx, int sy,
                        DWORD rop);
    // The rows before the terminating row, bounded by the array.
    size_t UsedRows() const;

    CUL2DImageRow* m_rows;
    size_t m_rowCount;
    int m_idLimit;
    CUL2DImageLoadLog m_log;

    bool m_bLoaded = false;
    HDC m_hdcLast = nullptr;
    BOOL m_bTransparent = FALSE;
    COLORREF m_crKey = 0;
    CDC m_sourceDc;
    std::vector<KeyedRow> m_keyed;
};
