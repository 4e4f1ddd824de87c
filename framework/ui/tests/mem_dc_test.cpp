// The off-screen surface: created once, released, created again.
#include "ui/mem_dc.h"

#include <gtest/gtest.h>

namespace {

SIZE SurfaceSize(CDC& dc) {
    BITMAP info{};
    GetObjectW(GetCurrentObject(dc.GetSafeHdc(), OBJ_BITMAP), sizeof info, &info);
    return SIZE{info.bmWidth, info.bmHeight};
}

// The screen as the reference, as a window's DC would be.
class CScreenDC {
  public:
    CScreenDC() : m_hdc(GetDC(nullptr)) { m_dc.Attach(m_hdc); }
    ~CScreenDC() {
        m_dc.Detach();
        ReleaseDC(nullptr, m_hdc);
    }
    CDC* operator->() { return &m_dc; }
    CDC* get() { return &m_dc; }

  private:
    HDC m_hdc;
    CDC m_dc;
};

} // namespace

TEST(MemDC, SecondCreateIsRefusedAndKeepsTheFirstSize) {
    CScreenDC screen;
    CUL2DMemDC surface;
    ASSERT_TRUE(surface.Create(screen.get(), 64, 32));
    EXPECT_TRUE(surface.IsValid());
    EXPECT_FALSE(surface.Create(screen.get(), 16, 16));
    const SIZE size = SurfaceSize(surface);
    EXPECT_EQ(size.cx, 64);
    EXPECT_EQ(size.cy, 32);
}

TEST(MemDC, CreatesAgainAfterReleaseWithAnotherSize) {
    CScreenDC screen;
    CUL2DMemDC surface;
    ASSERT_TRUE(surface.Create(screen.get(), 64, 32));
    surface.Release();
    EXPECT_FALSE(surface.IsValid());
    EXPECT_EQ(surface.GetSafeHdc(), nullptr);
    ASSERT_TRUE(surface.Create(screen.get(), 20, 10));
    const SIZE size = SurfaceSize(surface);
    EXPECT_EQ(size.cx, 20);
    EXPECT_EQ(size.cy, 10);
    surface.Release();
    surface.Release(); // a second release does nothing
}

TEST(MemDC, DrawingReachesTheSurfacesColourBitmap) {
    CScreenDC screen;
    CUL2DMemDC surface;
    ASSERT_TRUE(surface.Create(screen.get(), 8, 8));
    surface.FillSolidRect(0, 0, 8, 8, RGB(12, 34, 56));
    EXPECT_EQ(surface.GetPixel(3, 3), RGB(12, 34, 56));
}

TEST(MemDC, FailedCreationReportsFailureAndLeavesNothing) {
    CScreenDC screen;
    CUL2DMemDC surface;
    // Far beyond what GDI gives one bitmap.
    EXPECT_FALSE(surface.Create(screen.get(), 60000, 60000));
    EXPECT_FALSE(surface.IsValid());
    EXPECT_EQ(surface.GetSafeHdc(), nullptr);
    EXPECT_TRUE(surface.Create(screen.get(), 5, 10)) << "a failure does not block a later create";
}

TEST(MemDC, NeverCreatedSurfaceIsDestroyedQuietly) {
    CUL2DMemDC surface;
    EXPECT_FALSE(surface.IsValid());
}

TEST(MemDC, FitKeepsASurfaceOfTheSameSizeAndMakesAnotherSizeAnew) {
    CScreenDC screen;
    CUL2DMemDC surface;
    ASSERT_TRUE(surface.Fit(screen.get(), 64, 32)) << "fits when there is none yet";
    surface.FillSolidRect(0, 0, 64, 32, RGB(12, 34, 56));
    const HGDIOBJ first = GetCurrentObject(surface.GetSafeHdc(), OBJ_BITMAP);

    ASSERT_TRUE(surface.Fit(screen.get(), 64, 32));
    EXPECT_EQ(GetCurrentObject(surface.GetSafeHdc(), OBJ_BITMAP), first);
    EXPECT_EQ(surface.GetPixel(3, 3), RGB(12, 34, 56)) << "what was drawn stays";

    ASSERT_TRUE(surface.Fit(screen.get(), 20, 10));
    const SIZE size = SurfaceSize(surface);
    EXPECT_EQ(size.cx, 20);
    EXPECT_EQ(size.cy, 10);
    EXPECT_EQ(surface.Width(), 20);
    EXPECT_EQ(surface.Height(), 10);
}
