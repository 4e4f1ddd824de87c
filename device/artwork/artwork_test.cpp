// The drawn artwork as the programs will load it: every file that an image
// table names is in the device image and loads as a 24-bit bitmap.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const wchar_t kImages[] = L"\\ResidentFlash\\System\\Images\\";

// A bitmap file's pixels, read through a memory device context.
class LoadedBitmap {
  public:
    explicit LoadedBitmap(const std::wstring& name)
        : m_bitmap(static_cast<HBITMAP>(LoadImageW(nullptr, (kImages + name).c_str(), IMAGE_BITMAP,
                                                   0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION))),
          m_dc(CreateCompatibleDC(nullptr)) {
        if (m_bitmap && m_dc)
            m_old = SelectObject(m_dc, m_bitmap);
    }
    ~LoadedBitmap() {
        if (m_old)
            SelectObject(m_dc, m_old);
        if (m_dc)
            DeleteDC(m_dc);
        if (m_bitmap)
            DeleteObject(m_bitmap);
    }
    LoadedBitmap(const LoadedBitmap&) = delete;
    LoadedBitmap& operator=(const LoadedBitmap&) = delete;

    bool Loaded() const { return m_old != nullptr; }
    COLORREF Pixel(int x, int y) const { return GetPixel(m_dc, x, y); }

  private:
    HBITMAP m_bitmap;
    HDC m_dc;
    HGDIOBJ m_old = nullptr;
};

bool Near(COLORREF a, COLORREF b, int tolerance) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

struct TableRow {
    const char* table;
    int id;
    const wchar_t* name;
};

const std::vector<TableRow> kTableRows = {
#include "table_rows.inc"
};

// Anti-aliased strokes: the colour within two pixels of the point.
constexpr int kTolerance = 24;

bool StrokeNear(const LoadedBitmap& bitmap, POINT at, COLORREF colour) {
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            if (Near(bitmap.Pixel(at.x + dx, at.y + dy), colour, kTolerance))
                return true;
        }
    }
    return false;
}

} // namespace

TEST(Artwork, EveryTableFileLoadsAs24BitBitmap) {
    ASSERT_FALSE(kTableRows.empty());
    for (const TableRow& row : kTableRows) {
        if (row.name[0] == L'\0')
            continue;
        SCOPED_TRACE(std::string(row.table) + " id " + std::to_string(row.id));
        const std::wstring path = kImages + std::wstring(row.name);
        HBITMAP bitmap = static_cast<HBITMAP>(LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0,
                                                         LR_LOADFROMFILE | LR_CREATEDIBSECTION));
        ASSERT_NE(bitmap, nullptr) << "cannot load " << std::string(path.begin(), path.end());
        DIBSECTION dib{};
        EXPECT_EQ(GetObjectW(bitmap, sizeof dib, &dib), static_cast<int>(sizeof dib));
        EXPECT_EQ(dib.dsBmih.biBitCount, 24);
        EXPECT_GT(dib.dsBm.bmWidth, 0);
        DeleteObject(bitmap);
    }
}

// The AV input screen's close key is 52x52, smaller than the keys that
// carry a pictogram above a label: its cross fills the middle of the face,
// in the accent colour while normal and in the text colour while pressed.
TEST(Artwork, TheAvInputCloseKeysShowTheirCross) {
    const COLORREF kTransparent = RGB(0xFF, 0x00, 0xFF);
    const struct {
        const wchar_t* name;
        COLORREF face;
        COLORREF cross;
    } cases[] = {
        {L"Telmo\\telmo_btn_close_nor.bmp", RGB(0x33, 0x46, 0x5A), RGB(0x6C, 0xC8, 0xE0)},
        {L"Telmo\\telmo_btn_close_sel.bmp", RGB(0x17, 0x5E, 0x75), RGB(0xE9, 0xEE, 0xF3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name, c.name + wcslen(c.name)));
        LoadedBitmap key(c.name);
        ASSERT_TRUE(key.Loaded());
        EXPECT_EQ(key.Pixel(0, 0), kTransparent) << "the corners are the transparent key";
        EXPECT_EQ(key.Pixel(6, 26), c.face) << "the face beside the cross";
        // The pressed key's content sits a pixel lower and further right.
        EXPECT_TRUE(StrokeNear(key, {26, 26}, c.cross)) << "where the strokes cross";
        int crossPixels = 0;
        for (int y = 10; y < 42; ++y) {
            for (int x = 10; x < 42; ++x)
                crossPixels += Near(key.Pixel(x, y), c.cross, kTolerance) ? 1 : 0;
        }
        EXPECT_GT(crossPixels, 60);
        // Both strokes reach well out from the middle, towards all four corners.
        for (const POINT quarter : {POINT{19, 19}, POINT{33, 19}, POINT{19, 33}, POINT{33, 33}})
            EXPECT_TRUE(StrokeNear(key, quarter, c.cross)) << quarter.x << "," << quarter.y;
    }
}
