// The frames of the pixel effects on small plain buffers with known
// pixels: the blends byte for byte, the wipes as maps of which pixels show
// the new (N) and the old (O) content, and each effect's first, middle and
// last frame as its runner schedules them.
#include "ui/pixel_frames.h"

#include "pixel_buffer.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kNew = RGB(200, 100, 50);
constexpr COLORREF kOld = RGB(10, 240, 255);

int Blend(int n, int o, int alpha) {
    return (alpha * n + (255 - alpha) * o) >> 8;
}
int TableBlend(int n, int o, int alpha) {
    return ((alpha * n) >> 8) + ((o * (255 - alpha)) >> 8);
}
COLORREF PerChannel(COLORREF n, COLORREF o, int alpha, int (*blend)(int, int, int)) {
    return RGB(blend(GetRValue(n), GetRValue(o), alpha), blend(GetGValue(n), GetGValue(o), alpha),
               blend(GetBValue(n), GetBValue(o), alpha));
}
COLORREF Scaled(COLORREF c, int factor) {
    return RGB((factor * GetRValue(c)) >> 8, (factor * GetGValue(c)) >> 8,
               (factor * GetBValue(c)) >> 8);
}

// The new, old and output pictures of one area.
struct Area {
    Area(int w, int h, bool bottomUp = false)
        : fresh(w, h, kNew, bottomUp), old(w, h, kOld, bottomUp), out(w, h, 0, bottomUp) {}
    std::string Map() { return out.Map(fresh, old); }
    bool Uniform(COLORREF colour) {
        for (int y = 0; y < out.Height(); ++y)
            for (int x = 0; x < out.Width(); ++x)
                if (out.Get(x, y) != colour)
                    return false;
        return true;
    }
    CPixelBuffer fresh, old, out;
};

std::string Rows(std::initializer_list<const char*> rows) {
    std::string map;
    for (const char* row : rows)
        map += std::string(row) + '|';
    return map;
}

} // namespace

TEST(PixelFrames, BlendsWeighEveryByteOfEveryRow) {
    struct Case {
        const char* name;
        int w, h, alpha;
    };
    const Case cases[] = {
        {"1x1, no weight", 1, 1, 0},       {"1x1, full weight", 1, 1, 255},
        {"odd width, middle", 5, 3, 127},  {"odd width, full weight", 7, 2, 255},
        {"odd width, no weight", 3, 3, 0},
    };
    for (const Case& c : cases) {
        Area rows(c.w, c.h), table(c.w, c.h);
        ASSERT_TRUE(BlendRows(rows.fresh.View(), rows.old.View(), rows.out.View(), c.alpha));
        ASSERT_TRUE(
            BlendRowsByTable(table.fresh.View(), table.old.View(), table.out.View(), c.alpha));
        EXPECT_TRUE(rows.Uniform(PerChannel(kNew, kOld, c.alpha, Blend))) << c.name;
        EXPECT_TRUE(table.Uniform(PerChannel(kNew, kOld, c.alpha, TableBlend))) << c.name;
        EXPECT_TRUE(rows.out.PaddingIntact() && table.out.PaddingIntact()) << c.name;
    }
    // Full weight leaves the new content darkened by 1/256 in both forms.
    EXPECT_EQ(PerChannel(RGB(255, 255, 255), 0, 255, Blend), RGB(254, 254, 254));
    EXPECT_EQ(PerChannel(RGB(255, 255, 255), 0, 255, TableBlend), RGB(254, 254, 254));
}

TEST(PixelFrames, ScalingGoesDownToBlack) {
    for (int factor : {0, 1, 128, 255}) {
        Area area(3, 1);
        ASSERT_TRUE(ScaleRows(area.old.View(), area.out.View(), factor));
        EXPECT_TRUE(area.Uniform(Scaled(kOld, factor))) << factor;
    }
    Area area(1, 1);
    ScaleRows(area.old.View(), area.out.View(), 0);
    EXPECT_EQ(area.out.Get(0, 0), RGB(0, 0, 0));
}

TEST(PixelFrames, PicturesOfDifferentSizesAreLeftAlone) {
    CPixelBuffer fresh(4, 3, kNew), old(4, 3, kOld), out(3, 3, RGB(1, 2, 3));
    CPixelBuffer empty(0, 0);
    EXPECT_FALSE(BlendRows(fresh.View(), old.View(), out.View(), 100));
    EXPECT_FALSE(ChequerFrame(fresh.View(), old.View(), out.View(), 2, 2, 1));
    EXPECT_FALSE(IrisFrame(fresh.View(), old.View(), out.View(), 2));
    EXPECT_FALSE(SweepFrame(fresh.View(), old.View(), out.View(), 90));
    EXPECT_FALSE(ZoomFrame(fresh.View(), old.View(), out.View(), 2, 2));
    EXPECT_FALSE(RotateFrame(fresh.View(), old.View(), out.View(), 90));
    EXPECT_FALSE(ZoomRotateFrame(fresh.View(), old.View(), out.View(), 2, 2, 90));
    EXPECT_FALSE(CopyPixels(empty.View(), empty.View()));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            ASSERT_EQ(out.Get(x, y), RGB(1, 2, 3));
}

TEST(PixelFrames, ChequerCellsOfEveryOtherBandAreOffsetByHalfACell) {
    Area area(8, 4);
    ASSERT_TRUE(ChequerFrame(area.fresh.View(), area.old.View(), area.out.View(), 4, 2, 1));
    EXPECT_EQ(area.Map(), Rows({"NOOONOOO", "NOOONOOO", "OONOOONO", "OONOOONO"}));
    ASSERT_TRUE(ChequerFrame(area.fresh.View(), area.old.View(), area.out.View(), 4, 2, 3));
    EXPECT_EQ(area.Map(), Rows({"NNNONNNO", "NNNONNNO", "NONNNONN", "NONNNONN"}));
    ASSERT_TRUE(ChequerFrame(area.fresh.View(), area.old.View(), area.out.View(), 4, 2, 0));
    EXPECT_EQ(area.Map(), Rows({"OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO"}));
}

TEST(PixelFrames, IrisRowsTakeTheInsideWithinTheHalfChord) {
    Area area(7, 5);
    ASSERT_TRUE(IrisFrame(area.fresh.View(), area.old.View(), area.out.View(), 1));
    EXPECT_EQ(area.Map(), Rows({"OOOOOOO", "OOONOOO", "OONNNOO", "OOONOOO", "OOOOOOO"}));
    ASSERT_TRUE(IrisFrame(area.fresh.View(), area.old.View(), area.out.View(), 2));
    EXPECT_EQ(area.Map(), Rows({"OOONOOO", "OONNNOO", "ONNNNNO", "OONNNOO", "OOONOOO"}));
    // Rows beyond the radius and a radius below zero have no chord.
    ASSERT_TRUE(IrisFrame(area.fresh.View(), area.old.View(), area.out.View(), -3));
    EXPECT_TRUE(area.Uniform(kOld));
    // A radius far beyond the area is held to it.
    ASSERT_TRUE(IrisFrame(area.fresh.View(), area.old.View(), area.out.View(), 5000));
    EXPECT_TRUE(area.Uniform(kNew));
}

TEST(PixelFrames, TheSweptWedgesTakeTheNewContent) {
    for (bool bottomUp : {false, true}) {
        Area area(5, 5, bottomUp);
        ASSERT_TRUE(SweepFrame(area.fresh.View(), area.old.View(), area.out.View(), 90));
        EXPECT_EQ(area.Map(), Rows({"OONNN", "OONNN", "OOOOO", "NNNOO", "NNNOO"}))
            << (bottomUp ? "bottom-up" : "top-down");
    }
    Area area(5, 5);
    ASSERT_TRUE(SweepFrame(area.fresh.View(), area.old.View(), area.out.View(), 0));
    EXPECT_TRUE(area.Uniform(kOld));
    ASSERT_TRUE(SweepFrame(area.fresh.View(), area.old.View(), area.out.View(), 180));
    EXPECT_TRUE(area.Uniform(kNew));
}

TEST(PixelFrames, ZoomScalesTheOldContentIntoACentredRectangle) {
    Area area(4, 4);
    area.old.FillDistinct(7);
    ASSERT_TRUE(ZoomFrame(area.fresh.View(), area.old.View(), area.out.View(), 2, 2));
    EXPECT_EQ(area.out.Get(1, 1), area.old.Get(0, 0));
    EXPECT_EQ(area.out.Get(2, 1), area.old.Get(2, 0));
    EXPECT_EQ(area.out.Get(1, 2), area.old.Get(0, 2));
    EXPECT_EQ(area.out.Get(2, 2), area.old.Get(2, 2));
    EXPECT_EQ(area.Map(), Rows({"NNNN", "N??N", "N?ON", "NNNN"}));
    ASSERT_TRUE(ZoomFrame(area.fresh.View(), area.old.View(), area.out.View(), 4, 4));
    EXPECT_EQ(area.Map(), Rows({"OOOO", "OOOO", "OOOO", "OOOO"}));
    ASSERT_TRUE(ZoomFrame(area.fresh.View(), area.old.View(), area.out.View(), 0, 3));
    EXPECT_TRUE(area.Uniform(kNew));
}

TEST(PixelFrames, RotationTurnsTheNewContentAboutTheCentre) {
    Area area(5, 5);
    area.fresh.FillDistinct(3);
    // A quarter turn clockwise: (x, y) goes to (4 - y, x), every pixel
    // placed exactly (the copy beside each one fills only holes).
    ASSERT_TRUE(RotateFrame(area.fresh.View(), area.old.View(), area.out.View(), 90));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            ASSERT_EQ(area.out.Get(x, y), area.fresh.Get(y, 4 - x)) << x << ", " << y;
    ASSERT_TRUE(RotateFrame(area.fresh.View(), area.old.View(), area.out.View(), 360));
    EXPECT_EQ(area.Map(), Rows({"NNNNN", "NNNNN", "NNNNN", "NNNNN", "NNNNN"}));

    // At 45 degrees the turned square leaves the corners to the old content.
    Area wide(9, 9);
    ASSERT_TRUE(RotateFrame(wide.fresh.View(), wide.old.View(), wide.out.View(), 45));
    EXPECT_EQ(wide.out.Get(4, 4), kNew);
    for (POINT corner : {POINT{0, 0}, POINT{8, 0}, POINT{0, 8}, POINT{8, 8}})
        EXPECT_EQ(wide.out.Get(corner.x, corner.y), kOld) << corner.x << ", " << corner.y;
}

TEST(PixelFrames, ZoomAndRotationTurnTheScaledOldContent) {
    Area area(4, 4);
    area.old.FillDistinct(9);
    ASSERT_TRUE(ZoomRotateFrame(area.fresh.View(), area.old.View(), area.out.View(), 2, 2, 90));
    EXPECT_EQ(area.out.Get(3, 1), area.old.Get(0, 0));
    EXPECT_EQ(area.out.Get(3, 2), area.old.Get(2, 0));
    EXPECT_EQ(area.out.Get(2, 1), area.old.Get(0, 2));
    EXPECT_EQ(area.out.Get(2, 2), area.old.Get(2, 2));
    EXPECT_EQ(area.Map(), Rows({"NNNN", "NN??", "NNO?", "NNNN"}));
    ASSERT_TRUE(ZoomRotateFrame(area.fresh.View(), area.old.View(), area.out.View(), 4, 4, 0));
    EXPECT_EQ(area.Map(), Rows({"OOOO", "OOOO", "OOOO", "OOOO"}));
}

// Each effect's first, middle and last frame as the runner schedules them.
TEST(PixelEffectSchedule, FirstMiddleAndLastFrames) {
    struct Case {
        const char* name;
        PixelEffect effect;
        int w, h, frames, cells;
        int frame;
        std::string map; // empty: compare with `colour`
        COLORREF colour;
    };
    const COLORREF black = RGB(0, 0, 0);
    const Case cases[] = {
        {"row cross-fade first", PixelEffect::kCrossFadeRows, 3, 2, 4, 0, 1, "",
         PerChannel(kNew, kOld, 63, Blend)},
        {"row cross-fade middle", PixelEffect::kCrossFadeRows, 3, 2, 4, 0, 2, "",
         PerChannel(kNew, kOld, 127, Blend)},
        {"row cross-fade last", PixelEffect::kCrossFadeRows, 1, 1, 4, 0, 4, "",
         PerChannel(kNew, kOld, 255, Blend)},
        {"table cross-fade first", PixelEffect::kCrossFadeTable, 5, 1, 3, 0, 1, "",
         PerChannel(kNew, kOld, 85, TableBlend)},
        {"table cross-fade last", PixelEffect::kCrossFadeTable, 5, 1, 3, 0, 3, "",
         PerChannel(kNew, kOld, 255, TableBlend)},
        {"fade through black first", PixelEffect::kFadeThroughBlack, 3, 3, 2, 0, 1, "",
         Scaled(kOld, 128)},
        {"fade through black middle", PixelEffect::kFadeThroughBlack, 3, 3, 2, 0, 2, "", black},
        {"fade through black rising", PixelEffect::kFadeThroughBlack, 3, 3, 2, 0, 3, "",
         Scaled(kNew, 127)},
        {"fade through black last", PixelEffect::kFadeThroughBlack, 1, 1, 2, 0, 4, "",
         Scaled(kNew, 255)},
        {"chequer first", PixelEffect::kChequer, 8, 2, 4, 2, 1, Rows({"NOOONOOO", "NOOONOOO"}), 0},
        {"chequer middle", PixelEffect::kChequer, 8, 2, 4, 2, 2, Rows({"NNOONNOO", "NNOONNOO"}), 0},
        {"chequer last", PixelEffect::kChequer, 9, 2, 4, 2, 4, "", kNew},
        {"chequer on one pixel", PixelEffect::kChequer, 1, 1, 4, 10, 1, "", kOld},
        {"iris open first", PixelEffect::kIrisOpen, 7, 5, 4, 0, 1,
         Rows({"OOONOOO", "OONNNOO", "ONNNNNO", "OONNNOO", "OOONOOO"}), 0},
        {"iris open middle", PixelEffect::kIrisOpen, 7, 5, 4, 0, 2, "", kNew},
        {"iris open last", PixelEffect::kIrisOpen, 1, 1, 4, 0, 4, "", kNew},
        {"iris close first", PixelEffect::kIrisClose, 7, 5, 4, 0, 1, "", kOld},
        {"iris close third", PixelEffect::kIrisClose, 7, 5, 4, 0, 3,
         Rows({"NNNONNN", "NNOOONN", "NOOOOON", "NNOOONN", "NNNONNN"}), 0},
        {"iris close last", PixelEffect::kIrisClose, 7, 5, 4, 0, 4, "", kNew},
        {"sweep middle", PixelEffect::kSweep, 5, 5, 4, 0, 2,
         Rows({"OONNN", "OONNN", "OOOOO", "NNNOO", "NNNOO"}), 0},
        {"sweep last", PixelEffect::kSweep, 5, 5, 4, 0, 4, "", kNew},
        {"zoom first", PixelEffect::kZoom, 4, 4, 4, 0, 1, Rows({"OOON", "OOON", "OOON", "NNNN"}),
         0},
        {"zoom last", PixelEffect::kZoom, 3, 1, 4, 0, 4, "", kNew},
        {"rotation first", PixelEffect::kRotation, 1, 1, 4, 0, 1, "", kNew},
        {"rotation last", PixelEffect::kRotation, 7, 3, 4, 0, 4, "", kNew},
        {"zoom and rotation last", PixelEffect::kZoomRotation, 5, 3, 4, 0, 4, "", kNew},
    };
    for (const Case& c : cases) {
        Area area(c.w, c.h);
        ASSERT_TRUE(RenderPixelEffectFrame(c.effect, c.frame, c.frames, c.cells, area.fresh.View(),
                                           area.old.View(), area.out.View()))
            << c.name;
        if (c.map.empty())
            EXPECT_TRUE(area.Uniform(c.colour)) << c.name << ": " << area.Map();
        else
            EXPECT_EQ(area.Map(), c.map) << c.name;
        EXPECT_TRUE(area.out.PaddingIntact()) << c.name;
    }
}

TEST(PixelEffectSchedule, FrameCountsAndPauses) {
    const PixelEffect all[kPixelEffectCount] = {
        PixelEffect::kCrossFadeRows, PixelEffect::kCrossFadeTable, PixelEffect::kFadeThroughBlack,
        PixelEffect::kChequer,       PixelEffect::kIrisOpen,       PixelEffect::kIrisClose,
        PixelEffect::kSweep,         PixelEffect::kZoom,           PixelEffect::kRotation,
        PixelEffect::kZoomRotation};
    for (PixelEffect effect : all) {
        const int expected = effect == PixelEffect::kFadeThroughBlack ? 14 : 7;
        EXPECT_EQ(PixelEffectFrameCount(effect, 7), expected) << int(effect);
        EXPECT_EQ(PixelEffectFrameCount(effect, 0), 0) << int(effect);
        Area area(2, 2);
        EXPECT_FALSE(RenderPixelEffectFrame(effect, 0, 7, 10, area.fresh.View(), area.old.View(),
                                            area.out.View()));
        EXPECT_FALSE(RenderPixelEffectFrame(effect, expected + 1, 7, 10, area.fresh.View(),
                                            area.old.View(), area.out.View()));
    }
    EXPECT_EQ(PixelEffectPauses(PixelEffect::kCrossFadeRows), EffectPause::kAlways);
    EXPECT_EQ(PixelEffectPauses(PixelEffect::kCrossFadeTable), EffectPause::kWhenFaster);
    EXPECT_EQ(PixelEffectPauses(PixelEffect::kZoomRotation), EffectPause::kWhenFaster);
    EXPECT_EQ(PixelEffectPauses(PixelEffect::kRotation), EffectPause::kNever);
    EXPECT_EQ(PixelEffectPauses(PixelEffect::kChequer), EffectPause::kAlways);
}
