// The geometry of the step transitions and of the slide effect, on grids
// of pixel numbers: what each type's steps copy, that every copy stays
// inside the area, and that the last step leaves the new content whole.
#include "ui/slide_effect.h"
#include "ui/transition_steps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kW = 83, kH = 47; // odd on both sides

// An area of pixel numbers: the new content's pixel (x, y) is y * w + x,
// the old content's is its negative minus one.
class CGrid {
  public:
    CGrid(int w, int h) : m_w(w), m_h(h), m_pixels(w * h) {
        for (int i = 0; i < w * h; ++i)
            m_pixels[i] = Old(i);
    }
    static int Old(int i) { return -i - 1; }
    int At(int x, int y) const { return m_pixels[y * m_w + x]; }
    // Applies one step's copies; false when one reaches outside the area.
    bool Apply(const std::vector<TransitionPart>& parts) {
        for (const TransitionPart& p : parts) {
            if (p.x < 0 || p.y < 0 || p.sx < 0 || p.sy < 0 || p.x + p.w > m_w || p.y + p.h > m_h ||
                p.sx + p.w > m_w || p.sy + p.h > m_h || p.w <= 0 || p.h <= 0)
                return false;
            for (int y = 0; y < p.h; ++y)
                for (int x = 0; x < p.w; ++x) {
                    const int source = (p.sy + y) * m_w + p.sx + x;
                    m_pixels[(p.y + y) * m_w + p.x + x] = p.fromOld ? Old(source) : source;
                }
        }
        return true;
    }
    int NewPixels() const {
        int count = 0;
        for (int value : m_pixels)
            count += value >= 0;
        return count;
    }
    bool ShowsNewContent() const {
        for (int i = 0; i < m_w * m_h; ++i)
            if (m_pixels[i] != i)
                return false;
        return true;
    }

  private:
    int m_w, m_h;
    std::vector<int> m_pixels;
};

} // namespace

TEST(TransitionSteps, TheEdgeAdvancesByTheRoundedUpShareAndEndsAtTheExtent) {
    struct Case {
        int extent;
        unsigned step, steps;
        int advance;
    };
    const Case cases[] = {{83, 1, 10, 9}, {83, 5, 10, 45},  {83, 9, 10, 81}, {83, 10, 10, 83},
                          {80, 1, 10, 8}, {80, 10, 10, 80}, {1, 1, 10, 1},   {5, 1, 1, 5},
                          {0, 1, 10, 0},  {47, 3, 3, 47},   {7, 0, 3, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TransitionAdvance(c.extent, c.step, c.steps), c.advance)
            << c.extent << " at " << c.step << " of " << c.steps;
}

TEST(TransitionSteps, EveryTypeStaysInsideAndEndsOnTheNewContent) {
    for (int type = 0; type < kTransitionTypeCount; ++type) {
        for (unsigned steps : {1u, 3u, 10u}) {
            CGrid grid(kW, kH);
            int shown = 0;
            for (unsigned step = 1; step <= steps; ++step) {
                const std::vector<TransitionPart> parts =
                    TransitionStepParts(type, kW, kH, step, steps);
                ASSERT_FALSE(parts.empty()) << "type " << type << " step " << step;
                ASSERT_TRUE(grid.Apply(parts)) << "type " << type << " step " << step;
                EXPECT_GE(grid.NewPixels(), shown) << "type " << type << " step " << step;
                shown = grid.NewPixels();
            }
            EXPECT_TRUE(grid.ShowsNewContent()) << "type " << type << ", " << steps << " steps";
        }
    }
}

TEST(TransitionSteps, FirstStepsOfTheTypes) {
    struct Case {
        int type;
        std::vector<TransitionPart> parts;
    };
    const Case cases[] = {
        {kSlideLeftRight, {{0, 0, 9, kH, 74, 0, false}}},
        {kSlideRightLeft, {{74, 0, 9, kH, 0, 0, false}}},
        // Strips of 20, 21, 21 and 21 columns, each growing by its share.
        {kBillboardFromLeft,
         {{0, 0, 2, kH, 0, 0, false},
          {20, 0, 3, kH, 20, 0, false},
          {41, 0, 3, kH, 41, 0, false},
          {62, 0, 3, kH, 62, 0, false}}},
        {kBillboardFromRight,
         {{18, 0, 2, kH, 18, 0, false},
          {38, 0, 3, kH, 38, 0, false},
          {59, 0, 3, kH, 59, 0, false},
          {80, 0, 3, kH, 80, 0, false}}},
        {kSlideCloseHorizontal, {{0, 0, 5, kH, 36, 0, false}, {78, 0, 5, kH, 41, 0, false}}},
        {kSlideOpenHorizontal, {{36, 0, 5, kH, 0, 0, false}, {41, 0, 5, kH, 78, 0, false}}},
        {kSlideCloseVertical, {{0, 0, kW, 3, 0, 20, false}, {0, 44, kW, 3, 0, 23, false}}},
        {kSlideOpenVertical, {{0, 20, kW, 3, 0, 0, false}, {0, 23, kW, 3, 0, 44, false}}},
        // 5 rows and 5 x 800 / 381 = 10 columns.
        {kCornerUpperRight, {{0, 42, 10, 5, 0, 42, false}}},
        {kCornerBottomRight, {{0, 0, 10, 5, 0, 0, false}}},
        {kDoublePushRightLeft,
         {{0, 0, 74, 23, 9, 0, true},
          {74, 0, 9, 23, 0, 0, false},
          {9, 23, 74, 24, 0, 23, true},
          {0, 23, 9, 24, 74, 23, false}}},
        {kDoublePushLeftRight,
         {{9, 0, 74, 23, 0, 0, true},
          {0, 0, 9, 23, 74, 0, false},
          {0, 23, 74, 24, 9, 23, true},
          {74, 23, 9, 24, 0, 23, false}}},
        {kRectangleOut, {{37, 21, 9, 5, 37, 21, false}}},
        // The old content keeps 74 x 42 in the middle.
        {kRectangleIn,
         {{0, 0, kW, 2, 0, 0, false},
          {0, 44, kW, 3, 0, 44, false},
          {0, 2, 4, 42, 0, 2, false},
          {78, 2, 5, 42, 78, 2, false}}},
        {kSlideFromBottom, {{0, 42, kW, 5, 0, 0, false}}},
        {kSlideFromTop, {{0, 0, kW, 5, 0, 42, false}}},
        {kSlideFromRight, {{74, 0, 9, kH, 0, 0, false}}},
        {kSlideFromLeft, {{0, 0, 9, kH, 74, 0, false}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TransitionStepParts(c.type, kW, kH, 1, 10), c.parts) << "type " << c.type;
}

TEST(TransitionSteps, TheCornerQuartersMoveFromAndToTheCentre) {
    // Halfway through, each quarter shows its outer part by the centre
    // (opening) or its inner part in its corner (closing).
    CGrid open(8, 6), close(8, 6);
    for (unsigned step = 1; step <= 2; ++step) {
        ASSERT_TRUE(open.Apply(TransitionStepParts(kSlideOpenCorner, 8, 6, step, 4)));
        ASSERT_TRUE(close.Apply(TransitionStepParts(kSlideCloseCorner, 8, 6, step, 4)));
    }
    // Quarters of 4 x 3; after two of four steps 2 columns and 2 rows.
    EXPECT_EQ(open.At(2, 1), 0) << "the top-left corner of the new content";
    EXPECT_EQ(open.At(4, 1), 6) << "the top-right quarter's top-right part";
    EXPECT_EQ(open.At(0, 0), CGrid::Old(0));
    EXPECT_EQ(close.At(0, 0), 1 * 8 + 2) << "the top-left quarter's inner part";
    EXPECT_EQ(close.At(7, 5), 4 * 8 + 5) << "the bottom-right quarter's inner part";
    EXPECT_EQ(close.At(3, 2), CGrid::Old(2 * 8 + 3));
}

TEST(TransitionSteps, UnknownTypesAndEmptyAreasCopyNothing) {
    for (int type : {-1, 20, 21, 1000})
        EXPECT_TRUE(TransitionStepParts(type, kW, kH, 1, 10).empty()) << type;
    EXPECT_TRUE(TransitionStepParts(kSlideLeftRight, 0, kH, 1, 10).empty());
    EXPECT_TRUE(TransitionStepParts(kSlideLeftRight, kW, kH, 0, 10).empty());
    EXPECT_TRUE(TransitionStepParts(kSlideLeftRight, kW, kH, 11, 10).empty());
    EXPECT_FALSE(IsTransitionType(20));
    EXPECT_TRUE(IsTransitionType(19));
    EXPECT_TRUE(TransitionMovesOldContent(kDoublePushRightLeft));
    EXPECT_FALSE(TransitionMovesOldContent(kSlideFromBottom));
}

TEST(TransitionSteps, DebugLinesOfTypesZeroToFifteen) {
    EXPECT_STREQ(TransitionDebugLine(0), L"\n\nSLIDE LEFT RIGHT:%d\n\n");
    EXPECT_STREQ(TransitionDebugLine(8), L"\n\nSLIDE CONNER UPPER RIGHT:%d\n\n");
    EXPECT_STREQ(TransitionDebugLine(15), L"\n\nRECTANGLE IN:%d\n\n");
    EXPECT_EQ(TransitionDebugLine(16), nullptr);
    EXPECT_EQ(TransitionDebugLine(-1), nullptr);
}

TEST(SlideEffectOffsets, TheStepAddsUpThenTheLastFrameIsExact) {
    struct Case {
        const char* name;
        float step;
        int steps, extent;
        std::vector<int> offsets;
    };
    const Case cases[] = {
        {"whole steps", 10.0f, 4, 48, {10, 20, 30, 40, 48}},
        {"past the extent", 20.0f, 4, 48, {20, 40, 48, 48, 48}},
        {"fractions", 2.5f, 4, 30, {2, 5, 7, 10, 30}},
        {"no frames", 5.0f, 0, 30, {30}},
        {"backwards", -3.0f, 2, 30, {0, 0, 30}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SlideEffectOffsets(c.step, c.steps, c.extent), c.offsets) << c.name;
}
