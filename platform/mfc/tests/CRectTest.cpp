// CRect arithmetic where callers rely on it: exclusive right and bottom
// edges, offsets, and intersections that come out empty.
#include <afxwin.h>

#include <gtest/gtest.h>

namespace {

TEST(CRectTest, PtInRectExcludesRightAndBottom) {
    const CRect r(10, 20, 110, 70);
    struct {
        CPoint point;
        BOOL inside;
    } cases[] = {
        {CPoint(10, 20), TRUE},  {CPoint(109, 69), TRUE}, {CPoint(110, 20), FALSE},
        {CPoint(10, 70), FALSE}, {CPoint(9, 20), FALSE},  {CPoint(50, 19), FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(r.PtInRect(c.point), c.inside) << c.point.x << "," << c.point.y;
    EXPECT_FALSE(CRect(5, 5, 5, 10).PtInRect(CPoint(5, 6))) << "no width, never inside";
}

TEST(CRectTest, SizeOffsetAndInflate) {
    CRect r(0, 0, 133, 46);
    EXPECT_EQ(r.Width(), 133);
    EXPECT_EQ(r.Height(), 46);
    r.OffsetRect(325, 304);
    EXPECT_EQ(r, CRect(325, 304, 458, 350));
    r.OffsetRect(CPoint(-325, -304));
    EXPECT_EQ(r.TopLeft(), CPoint(0, 0));
    EXPECT_EQ(r.BottomRight(), CPoint(133, 46));
    r.DeflateRect(2, 2);
    EXPECT_EQ(r, CRect(2, 2, 131, 44));
    r.InflateRect(2, 2);
    EXPECT_EQ(r.Size(), CSize(133, 46));
    EXPECT_EQ(CRect(CPoint(10, 10), CSize(5, 6)), CRect(10, 10, 15, 16));
    EXPECT_EQ(CRect(0, 0, 10, 10) + CPoint(3, 4), CRect(3, 4, 13, 14));
    EXPECT_EQ(CRect(0, 0, 800, 480).CenterPoint(), CPoint(400, 240));
}

TEST(CRectTest, IntersectAndUnion) {
    const CRect a(0, 0, 100, 100);
    const CRect b(50, 50, 150, 150);
    const CRect c(100, 0, 200, 100);
    CRect out;
    EXPECT_TRUE(out.IntersectRect(a, b));
    EXPECT_EQ(out, CRect(50, 50, 100, 100));
    EXPECT_FALSE(out.IntersectRect(a, c)) << "touching edges do not overlap";
    EXPECT_TRUE(out.IsRectEmpty());
    EXPECT_EQ(a | c, CRect(0, 0, 200, 100));
    CRect inPlace(a);
    inPlace &= b;
    EXPECT_EQ(inPlace, CRect(50, 50, 100, 100));

    CRect flipped(10, 10, 0, 0);
    EXPECT_TRUE(flipped.IsRectEmpty());
    flipped.NormalizeRect();
    EXPECT_EQ(flipped, CRect(0, 0, 10, 10));
    EXPECT_TRUE(CRect().IsRectNull());
}

TEST(CRectTest, PointsFromMouseMessagesAreSigned) {
    const LPARAM lParam = MAKELPARAM(static_cast<WORD>(-5), 479);
    EXPECT_EQ(CPoint(lParam), CPoint(-5, 479));
    EXPECT_EQ(CPoint(3, 4) - CPoint(1, 1), CSize(2, 3));
}

} // namespace
