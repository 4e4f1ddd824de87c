#include <ce/transparent_image.h>

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kKey = RGB(255, 0, 255);
constexpr COLORREF kBackground = RGB(0, 0, 200);
constexpr COLORREF kInk = RGB(10, 220, 30);

// A 32-bit DIB section selected into its own memory DC.
class Canvas {
  public:
    Canvas(int width, int height) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_dc = CreateCompatibleDC(nullptr);
        m_old = SelectObject(m_dc, m_bitmap);
    }
    ~Canvas() {
        if (m_dc != nullptr) {
            SelectObject(m_dc, m_old);
            DeleteDC(m_dc);
        }
        if (m_bitmap != nullptr)
            DeleteObject(m_bitmap);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void Fill(int left, int top, int right, int bottom, COLORREF colour) {
        HBRUSH brush = CreateSolidBrush(colour);
        RECT area = {left, top, right, bottom};
        FillRect(m_dc, &area, brush);
        DeleteObject(brush);
    }
    // Gives the bitmap up from the DC, so it can be passed as a handle.
    HBITMAP Detach() {
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
        m_dc = nullptr;
        return m_bitmap;
    }
    HDC Dc() const { return m_dc; }
    COLORREF At(int x, int y) const { return GetPixel(m_dc, x, y); }

  private:
    HBITMAP m_bitmap = nullptr;
    HDC m_dc = nullptr;
    HGDIOBJ m_old = nullptr;
};

// An 8x8 source: key colour everywhere except an ink square at 2..5.
void DrawSource(Canvas& source) {
    source.Fill(0, 0, 8, 8, kKey);
    source.Fill(2, 2, 6, 6, kInk);
}

void ExpectKeyedCopy(const Canvas& dest, int scale, const char* what) {
    for (int y = 0; y < 8 * scale; ++y) {
        for (int x = 0; x < 8 * scale; ++x) {
            const bool ink = x >= 2 * scale && x < 6 * scale && y >= 2 * scale && y < 6 * scale;
            ASSERT_EQ(dest.At(x, y), ink ? kInk : kBackground)
                << what << ": pixel " << x << "," << y;
        }
    }
}

TEST(TransparentImage, LeavesKeyColouredPixelsUntouchedFromADc) {
    Canvas source(8, 8);
    DrawSource(source);
    Canvas dest(8, 8);
    dest.Fill(0, 0, 8, 8, kBackground);
    ASSERT_TRUE(TransparentImage(dest.Dc(), 0, 0, 8, 8, source.Dc(), 0, 0, 8, 8, kKey));
    ExpectKeyedCopy(dest, 1, "DC source");
}

TEST(TransparentImage, TakesABitmapHandleAsSource) {
    Canvas source(8, 8);
    DrawSource(source);
    HBITMAP bitmap = source.Detach();
    Canvas dest(8, 8);
    dest.Fill(0, 0, 8, 8, kBackground);
    ASSERT_TRUE(TransparentImage(dest.Dc(), 0, 0, 8, 8, bitmap, 0, 0, 8, 8, kKey));
    ExpectKeyedCopy(dest, 1, "bitmap source");
}

TEST(TransparentImage, StretchesAndHonoursTheSourceOffset) {
    Canvas source(16, 16);
    source.Fill(0, 0, 16, 16, kInk); // outside the copied part: must not appear
    source.Fill(4, 4, 12, 12, kKey);
    source.Fill(6, 6, 10, 10, kInk);
    Canvas dest(16, 16);
    dest.Fill(0, 0, 16, 16, kBackground);
    ASSERT_TRUE(TransparentImage(dest.Dc(), 0, 0, 16, 16, source.Dc(), 4, 4, 8, 8, kKey));
    ExpectKeyedCopy(dest, 2, "stretched x2");
}

TEST(TransparentImage, BlackCanBeTheKey) {
    Canvas source(8, 8);
    source.Fill(0, 0, 8, 8, RGB(0, 0, 0));
    source.Fill(2, 2, 6, 6, kInk);
    Canvas dest(8, 8);
    dest.Fill(0, 0, 8, 8, kBackground);
    ASSERT_TRUE(TransparentImage(dest.Dc(), 0, 0, 8, 8, source.Dc(), 0, 0, 8, 8, RGB(0, 0, 0)));
    ExpectKeyedCopy(dest, 1, "black key");
}

TEST(TransparentImage, RefusesASourceThatIsNeitherDcNorBitmap) {
    Canvas dest(8, 8);
    HBRUSH brush = CreateSolidBrush(kInk);
    EXPECT_FALSE(TransparentImage(dest.Dc(), 0, 0, 8, 8, brush, 0, 0, 8, 8, kKey));
    EXPECT_FALSE(TransparentImage(dest.Dc(), 0, 0, 8, 8, nullptr, 0, 0, 8, 8, kKey));
    DeleteObject(brush);
}

} // namespace
