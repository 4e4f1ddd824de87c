// The copies done on the pixels of 32-bit DIB sections against what GDI
// draws for the same call, on surfaces of odd sizes stored either way up,
// for rectangles inside, across every side of either surface, outside it
// and empty, with and without a clip; then the same through the library's
// surfaces, and the surfaces and DC states the copies leave to GDI.
#include "ui/direct_copy.h"
#include "ui/keyed_image.h"
#include "ui/mem_dc.h"

#include <ce/transparent_image.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

constexpr COLORREF kKey = RGB(0xFF, 0x00, 0xFF);
constexpr int kSourceW = 19, kSourceH = 13;
constexpr int kTargetW = 37, kTargetH = 23;

// A 32-bit DIB section selected into a memory DC of its own.
class Section {
  public:
    Section(int width, int height, bool bottomUp) : m_width(width), m_height(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = bottomUp ? height : -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_pixels = PixelsOfSection(bits, width, height, bottomUp);
        m_dc = CreateCompatibleDC(nullptr);
        m_old = m_bitmap && m_dc ? SelectObject(m_dc, m_bitmap) : nullptr;
    }
    ~Section() {
        if (m_old)
            SelectObject(m_dc, m_old);
        if (m_dc)
            DeleteDC(m_dc);
        if (m_bitmap)
            DeleteObject(m_bitmap);
    }
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

    bool IsValid() const { return m_old != nullptr; }
    HDC DC() const { return m_dc; }
    HBITMAP Bitmap() const { return m_bitmap; }
    const CUL2DPixels32& Pixels() const { return m_pixels; }

    void Paint(COLORREF (*colour)(int x, int y, int tag), int tag) {
        PaintDc(m_dc, m_width, m_height, colour, tag);
    }
    static void PaintDc(HDC dc, int width, int height, COLORREF (*colour)(int x, int y, int tag),
                        int tag) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                SetPixelV(dc, x, y, colour(x, y, tag));
        GdiFlush();
    }
    // Where this surface's colours differ from the other's, empty when
    // they do not.
    std::string Difference(const Section& other) const { return DifferenceFrom(other.m_dc); }
    std::string DifferenceFrom(HDC other) const {
        GdiFlush();
        int differing = 0;
        std::string first;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) {
                const COLORREF mine = GetPixel(m_dc, x, y), theirs = GetPixel(other, x, y);
                if (mine == theirs)
                    continue;
                if (differing++ == 0)
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) +
                            "): " + std::to_string(mine) + " against " + std::to_string(theirs);
            }
        return differing == 0 ? std::string()
                              : std::to_string(differing) + " pixels differ, first at " + first;
    }

  private:
    int m_width, m_height;
    CUL2DPixels32 m_pixels;
    HBITMAP m_bitmap = nullptr;
    HDC m_dc = nullptr;
    HGDIOBJ m_old = nullptr;
};

COLORREF Distinct(int x, int y, int tag) {
    return RGB(x * 6 + 1, y * 10 + 1, tag);
}

// The source: distinct colours, the key along every edge and on a
// diagonal, and colours one step from the key beside it.
COLORREF SourceColour(int x, int y, int tag) {
    if (x == 0 || y == 0 || x == kSourceW - 1 || y == kSourceH - 1 || x == y)
        return kKey;
    if (x == y + 1)
        return RGB(0xFF, 0x01, 0xFF);
    if (x == y + 2)
        return RGB(0xFE, 0x00, 0xFF);
    return Distinct(x, y, tag);
}

struct BlitCase {
    const char* name;
    int x, y, w, h, sx, sy;
    RECT clip; // empty: no clip
    bool insideSource;
};

const BlitCase kCases[] = {
    {"inside", 5, 4, 12, 8, 3, 2, {}, true},
    {"whole source", 9, 5, kSourceW, kSourceH, 0, 0, {}, true},
    {"across the left side", -4, 3, 10, 6, 2, 2, {}, true},
    {"across the top side", 6, -5, 9, 11, 1, 0, {}, true},
    {"across the right side", kTargetW - 5, 2, 12, 7, 4, 3, {}, true},
    {"across the bottom side", 3, kTargetH - 3, 8, 9, 0, 2, {}, true},
    {"over every side", -3, -2, kTargetW + 6, kTargetH + 5, 0, 0, {}, false},
    {"left of the surface", -20, 4, 10, 5, 0, 0, {}, true},
    {"below the surface", 4, kTargetH, 10, 5, 0, 0, {}, true},
    {"before the source's left side", 4, 4, 10, 6, -3, 1, {}, false},
    {"past the source's corner", 4, 4, 10, 8, 14, 9, {}, false},
    {"source wholly outside", 4, 4, 5, 5, 30, 2, {}, false},
    {"clipped on the left", 2, 2, 15, 10, 1, 1, {8, 0, kTargetW, kTargetH}, true},
    {"clipped on the right", 2, 2, 15, 10, 1, 1, {0, 0, 9, kTargetH}, true},
    {"clipped above", 2, 2, 15, 10, 1, 1, {0, 6, kTargetW, kTargetH}, true},
    {"clipped below", 2, 2, 15, 10, 1, 1, {0, 0, kTargetW, 5}, true},
    {"clipped on every side", 2, 2, 15, 10, 1, 1, {5, 4, 11, 9}, true},
    {"clipped away", 2, 2, 15, 10, 1, 1, {20, 15, 30, 20}, true},
    {"clip past the surface", 20, 10, 15, 10, 1, 1, {-10, -10, 100, 100}, true},
};

RECT ClipOf(const BlitCase& c) {
    return IsRectEmpty(&c.clip) ? RECT{0, 0, kTargetW, kTargetH} : c.clip;
}

void ClipTo(HDC dc, const BlitCase& c) {
    if (!IsRectEmpty(&c.clip))
        IntersectClipRect(dc, c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
}

std::string Named(const BlitCase& c, bool sourceUp, bool targetUp) {
    return std::string(c.name) + (sourceUp ? ", source bottom-up" : "") +
           (targetUp ? ", target bottom-up" : "");
}

// Every case, with both surfaces stored either way up.
void ForEachLayout(const std::function<void(bool sourceUp, bool targetUp)>& run) {
    for (bool sourceUp : {false, true})
        for (bool targetUp : {false, true})
            run(sourceUp, targetUp);
}

TEST(PixelCopy, CopiesAsBitBltDoes) {
    ForEachLayout([](bool sourceUp, bool targetUp) {
        Section source(kSourceW, kSourceH, sourceUp);
        Section byGdi(kTargetW, kTargetH, targetUp), direct(kTargetW, kTargetH, targetUp);
        ASSERT_TRUE(source.IsValid() && byGdi.IsValid() && direct.IsValid());
        source.Paint(SourceColour, 7);
        for (const BlitCase& c : kCases) {
            SCOPED_TRACE(Named(c, sourceUp, targetUp));
            byGdi.Paint(Distinct, 200);
            direct.Paint(Distinct, 200);
            ClipTo(byGdi.DC(), c);
            BitBlt(byGdi.DC(), c.x, c.y, c.w, c.h, source.DC(), c.sx, c.sy, SRCCOPY);
            SelectClipRgn(byGdi.DC(), nullptr);
            CopyPixels(direct.Pixels(), source.Pixels(),
                       CUL2DPixelBlit{c.x, c.y, c.w, c.h, c.sx, c.sy}, ClipOf(c));
            EXPECT_EQ(direct.Difference(byGdi), "");
        }
    });
}

TEST(PixelCopy, KeyedCopiesAsTheKeyedImageAndTransparentImageDo) {
    ForEachLayout([](bool sourceUp, bool targetUp) {
        Section source(kSourceW, kSourceH, sourceUp);
        Section byKeyedImage(kTargetW, kTargetH, targetUp);
        Section byTransparentImage(kTargetW, kTargetH, targetUp);
        Section direct(kTargetW, kTargetH, targetUp);
        ASSERT_TRUE(source.IsValid() && byKeyedImage.IsValid() && byTransparentImage.IsValid() &&
                    direct.IsValid());
        source.Paint(SourceColour, 9);
        for (const BlitCase& c : kCases) {
            // Outside its source the keyed image is not used.
            if (!c.insideSource)
                continue;
            SCOPED_TRACE(Named(c, sourceUp, targetUp));
            for (Section* s : {&byKeyedImage, &byTransparentImage, &direct})
                s->Paint(Distinct, 100);
            ClipTo(byKeyedImage.DC(), c);
            ClipTo(byTransparentImage.DC(), c);
            TransparentImage(byTransparentImage.DC(), c.x, c.y, c.w, c.h, source.DC(), c.sx, c.sy,
                             c.w, c.h, kKey);
            {
                // The keyed image reads a bitmap that no DC holds.
                const HBITMAP stub = CreateBitmap(1, 1, 1, 1, nullptr);
                const HGDIOBJ held = SelectObject(source.DC(), stub);
                {
                    CUL2DKeyedImage keyed(source.Bitmap(), kKey);
                    ASSERT_TRUE(keyed.IsValid());
                    EXPECT_TRUE(keyed.Draw(byKeyedImage.DC(), c.x, c.y, c.w, c.h, c.sx, c.sy));
                }
                SelectObject(source.DC(), held);
                DeleteObject(stub);
            }
            SelectClipRgn(byKeyedImage.DC(), nullptr);
            SelectClipRgn(byTransparentImage.DC(), nullptr);
            CopyKeyedPixels(direct.Pixels(), source.Pixels(),
                            CUL2DPixelBlit{c.x, c.y, c.w, c.h, c.sx, c.sy}, ClipOf(c), kKey);
            EXPECT_EQ(direct.Difference(byKeyedImage), "");
            EXPECT_EQ(direct.Difference(byTransparentImage), "");
        }
    });
}

TEST(PixelCopy, EmptyBlitsDrawNothing) {
    Section source(kSourceW, kSourceH, false), target(kTargetW, kTargetH, true);
    source.Paint(SourceColour, 3);
    target.Paint(Distinct, 4);
    Section untouched(kTargetW, kTargetH, true);
    untouched.Paint(Distinct, 4);
    const CUL2DPixelBlit kEmpty[] = {
        {4, 4, 0, 5, 0, 0}, {4, 4, 5, 0, 0, 0}, {10, 10, -5, -4, 3, 3}};
    for (const CUL2DPixelBlit& blit : kEmpty) {
        CopyPixels(target.Pixels(), source.Pixels(), blit, RECT{0, 0, kTargetW, kTargetH});
        CopyKeyedPixels(target.Pixels(), source.Pixels(), blit, RECT{0, 0, kTargetW, kTargetH},
                        kKey);
    }
    EXPECT_EQ(target.Difference(untouched), "");
}

TEST(PixelCopy, CopiesWithinOneSurfaceAsBitBltDoes) {
    struct Move {
        const char* name;
        int dx, dy;
    };
    const Move kMoves[] = {{"down", 0, 3},           {"up", 0, -3},
                           {"right", 4, 0},          {"left", -4, 0},
                           {"down and left", -2, 5}, {"onto itself", 0, 0}};
    for (bool bottomUp : {false, true})
        for (const Move& move : kMoves) {
            SCOPED_TRACE(std::string(move.name) + (bottomUp ? ", bottom-up" : ""));
            Section byGdi(kTargetW, kTargetH, bottomUp), direct(kTargetW, kTargetH, bottomUp);
            byGdi.Paint(Distinct, 50);
            direct.Paint(Distinct, 50);
            BitBlt(byGdi.DC(), 8 + move.dx, 6 + move.dy, 20, 12, byGdi.DC(), 8, 6, SRCCOPY);
            CopyPixels(direct.Pixels(), direct.Pixels(),
                       CUL2DPixelBlit{8 + move.dx, 6 + move.dy, 20, 12, 8, 6},
                       RECT{0, 0, kTargetW, kTargetH});
            EXPECT_EQ(direct.Difference(byGdi), "");
        }
}

// The library's surfaces, whose pixels it knows, as the destination.

TEST(DirectCopy, CopiesIntoALibrarySurfaceAsGdiDoesWithinItsClip) {
    Section source(kSourceW, kSourceH, true);
    source.Paint(SourceColour, 5);
    CUL2DMemDC from;
    ASSERT_TRUE(from.FitPixels(kSourceW, kSourceH));
    ASSERT_TRUE(BitBlt(from.GetSafeHdc(), 0, 0, kSourceW, kSourceH, source.DC(), 0, 0, SRCCOPY));
    for (const BlitCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CUL2DMemDC plain, keyed, fromDc;
        Section byGdi(kTargetW, kTargetH, true), keyedByGdi(kTargetW, kTargetH, true);
        ASSERT_TRUE(plain.FitPixels(kTargetW, kTargetH) && keyed.FitPixels(kTargetW, kTargetH) &&
                    fromDc.FitPixels(kTargetW, kTargetH));
        for (HDC dc : {plain.GetSafeHdc(), keyed.GetSafeHdc(), fromDc.GetSafeHdc(), byGdi.DC(),
                       keyedByGdi.DC()}) {
            Section::PaintDc(dc, kTargetW, kTargetH, Distinct, 60);
            ClipTo(dc, c);
        }
        BitBlt(byGdi.DC(), c.x, c.y, c.w, c.h, source.DC(), c.sx, c.sy, SRCCOPY);
        EXPECT_TRUE(CopyPixelsDirect(&plain, c.x, c.y, c.w, c.h, source.Pixels(), c.sx, c.sy));
        EXPECT_TRUE(CopyDcDirect(&fromDc, c.x, c.y, c.w, c.h, &from, c.sx, c.sy));
        EXPECT_EQ(byGdi.DifferenceFrom(plain.GetSafeHdc()), "");
        EXPECT_EQ(byGdi.DifferenceFrom(fromDc.GetSafeHdc()), "");
        // Outside its source a keyed copy is GDI's.
        const bool keyedDirect =
            CopyKeyedPixelsDirect(&keyed, c.x, c.y, c.w, c.h, source.Pixels(), c.sx, c.sy, kKey);
        EXPECT_EQ(keyedDirect, c.insideSource);
        if (keyedDirect) {
            TransparentImage(keyedByGdi.DC(), c.x, c.y, c.w, c.h, source.DC(), c.sx, c.sy, c.w, c.h,
                             kKey);
            EXPECT_EQ(keyedByGdi.DifferenceFrom(keyed.GetSafeHdc()), "");
        }
    }
}

TEST(DirectCopy, LeavesEmptyAndNegativeSizesToGdi) {
    Section source(kSourceW, kSourceH, true);
    CUL2DMemDC target;
    ASSERT_TRUE(target.FitPixels(kTargetW, kTargetH));
    for (SIZE size : {SIZE{0, 5}, SIZE{5, 0}, SIZE{-5, 4}, SIZE{5, -4}}) {
        EXPECT_FALSE(CopyPixelsDirect(&target, 10, 10, size.cx, size.cy, source.Pixels(), 0, 0));
        EXPECT_FALSE(
            CopyKeyedPixelsDirect(&target, 10, 10, size.cx, size.cy, source.Pixels(), 0, 0, kKey));
    }
}

TEST(DirectCopy, KeyedCopyOntoItsOwnPixelsIsLeftToGdi) {
    CUL2DMemDC surface;
    ASSERT_TRUE(surface.FitPixels(kTargetW, kTargetH));
    EXPECT_FALSE(CopyKeyedPixelsDirect(&surface, 2, 2, 5, 5, *surface.Pixels(), 0, 0, kKey));
}

// A state of the destination DC in which a copy on the pixels would not
// be what GDI draws.
struct Refusal {
    const char* name;
    std::function<void(HDC target)> prepare;
};

TEST(DirectCopy, LeavesToGdiWhatIsNotAOneToOneCopy) {
    Section source(kSourceW, kSourceH, false);
    const Refusal kRefusals[] = {
        {"a moved viewport", [](HDC dc) { SetViewportOrgEx(dc, 3, 0, nullptr); }},
        {"a moved window origin", [](HDC dc) { SetWindowOrgEx(dc, 0, 2, nullptr); }},
        {"another mapping mode", [](HDC dc) { SetMapMode(dc, MM_LOMETRIC); }},
        {"a mirrored layout", [](HDC dc) { SetLayout(dc, LAYOUT_RTL); }},
        {"advanced graphics", [](HDC dc) { SetGraphicsMode(dc, GM_ADVANCED); }},
        {"a clip of two rectangles",
         [](HDC dc) {
             HRGN two = CreateRectRgn(0, 0, 5, 5);
             HRGN second = CreateRectRgn(10, 10, 20, 20);
             CombineRgn(two, two, second, RGN_OR);
             SelectClipRgn(dc, two);
             DeleteObject(second);
             DeleteObject(two);
         }},
    };
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.name);
        CUL2DMemDC target, from;
        ASSERT_TRUE(target.FitPixels(kTargetW, kTargetH) && from.FitPixels(kSourceW, kSourceH));
        refusal.prepare(target.GetSafeHdc());
        EXPECT_FALSE(CopyPixelsDirect(&target, 1, 1, 5, 5, source.Pixels(), 0, 0));
        EXPECT_FALSE(CopyKeyedPixelsDirect(&target, 1, 1, 5, 5, source.Pixels(), 0, 0, kKey));
        // The source DC's mapping counts too.
        if (refusal.name != kRefusals[5].name) {
            CUL2DMemDC plainTarget;
            ASSERT_TRUE(plainTarget.FitPixels(kTargetW, kTargetH));
            refusal.prepare(from.GetSafeHdc());
            EXPECT_FALSE(CopyDcDirect(&plainTarget, 1, 1, 5, 5, &from, 0, 0));
        }
    }
}

TEST(DirectCopy, LeavesSurfacesWithUnknownPixelsToGdi) {
    Section source(kSourceW, kSourceH, false);
    CUL2DMemDC target;
    ASSERT_TRUE(target.FitPixels(kTargetW, kTargetH));
    // A surface made compatible with the screen, a plain CDC over a
    // section, and a library surface holding another bitmap.
    CClientDC screen(nullptr);
    CUL2DMemDC compatible;
    ASSERT_TRUE(compatible.Create(&screen, kTargetW, kTargetH));
    EXPECT_EQ(compatible.Pixels(), nullptr);
    EXPECT_FALSE(CopyPixelsDirect(&compatible, 0, 0, 5, 5, source.Pixels(), 0, 0));
    EXPECT_FALSE(CopyDcDirect(&target, 0, 0, 5, 5, &compatible, 0, 0));
    CDC* wrapped = CDC::FromHandle(source.DC());
    EXPECT_FALSE(CopyDcDirect(&target, 0, 0, 5, 5, wrapped, 0, 0));
    EXPECT_FALSE(CopyDcDirect(wrapped, 0, 0, 5, 5, &target, 0, 0));
    CUL2DMemDC swapped;
    ASSERT_TRUE(swapped.FitPixels(kTargetW, kTargetH));
    Section other(kTargetW, kTargetH, false);
    const HGDIOBJ otherBitmap = other.Bitmap();
    const HBITMAP stub = CreateBitmap(1, 1, 1, 1, nullptr);
    SelectObject(other.DC(), stub);
    const HGDIOBJ own = swapped.SelectObject(otherBitmap);
    EXPECT_EQ(swapped.Pixels(), nullptr);
    EXPECT_FALSE(CopyPixelsDirect(&swapped, 0, 0, 5, 5, source.Pixels(), 0, 0));
    swapped.SelectObject(own);
    SelectObject(other.DC(), otherBitmap);
    DeleteObject(stub);
    EXPECT_NE(swapped.Pixels(), nullptr);
    // Made again by Fit, the surface is GDI's only.
    CUL2DMemDC refitted;
    ASSERT_TRUE(refitted.FitPixels(kTargetW, kTargetH));
    ASSERT_TRUE(refitted.Fit(&screen, kTargetW, kTargetH));
    EXPECT_EQ(refitted.Pixels(), nullptr);
}

} // namespace
