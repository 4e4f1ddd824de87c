// The cross-fade kernel: the blend of each frame, and stopping between
// frames, on memory DCs.
#include "ui/cross_fade.h"

#include "surface.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr COLORREF kOld = RGB(40, 120, 255);
constexpr COLORREF kNew = RGB(200, 10, 0);

int Blend(int target, int current, int alpha) {
    return ((alpha * target) >> 8) + ((current * (255 - alpha)) >> 8);
}

COLORREF BlendColour(COLORREF target, COLORREF current, int alpha) {
    return RGB(Blend(GetRValue(target), GetRValue(current), alpha),
               Blend(GetGValue(target), GetGValue(current), alpha),
               Blend(GetBValue(target), GetBValue(current), alpha));
}

// Counts frames and stops before frame `stopBefore` (0: never).
class CCountingPacer : public CUL2DFramePacer {
  public:
    explicit CCountingPacer(int stopBefore) : m_stopBefore(stopBefore) {}
    int begun = 0; // the setup copy counts as the first
    int ended = 0;
    std::vector<DWORD> pauses;
    bool BeginFrame() override {
        if (m_stopBefore && begun == m_stopBefore)
            return false;
        ++begun;
        return true;
    }
    void EndFrame() override { ++ended; }
    bool Pause(DWORD ms) override {
        pauses.push_back(ms);
        return true;
    }

  private:
    int m_stopBefore;
};

} // namespace

TEST(CrossFade, EachByteBlendsByTheFrameWeight) {
    struct Case {
        uint8_t target, current;
        int alpha;
    };
    const Case cases[] = {{255, 0, 255}, {0, 255, 255}, {255, 255, 255}, {200, 100, 128},
                          {17, 250, 25}, {255, 255, 0}, {99, 3, 76}};
    for (const Case& c : cases) {
        uint8_t out = 0;
        CrossFadeBlend(&c.target, &c.current, &out, 1, c.alpha);
        EXPECT_EQ(out, Blend(c.target, c.current, c.alpha))
            << int(c.target) << " over " << int(c.current) << " at " << c.alpha;
    }
    EXPECT_EQ(CrossFadeAlpha(10, 10), 255);
    EXPECT_EQ(CrossFadeAlpha(1, 10), 25);
    EXPECT_EQ(CrossFadeAlpha(1, 1), 255);
}

TEST(CrossFade, OneFrameDrawsTheNewLookAtFullWeight) {
    CTestSurface screen(100, 60, kOld);
    CTestSurface look(40, 30, kNew);
    CCountingPacer pacer(0);
    EXPECT_EQ(CrossFade(screen.DC()->GetSafeHdc(), 10, 5, 40, 30, look.DC()->GetSafeHdc(), 0, 0, 1,
                        0, &pacer),
              EffectResult::Done);
    const COLORREF expected = BlendColour(kNew, kOld, 255); // darkened by 1/256
    EXPECT_EQ(screen.Pixel(10, 5), expected);
    EXPECT_EQ(screen.Pixel(49, 34), expected);
    EXPECT_EQ(screen.Pixel(50, 34), kOld) << "outside the area";
    EXPECT_EQ(screen.Pixel(9, 5), kOld);
    EXPECT_EQ(pacer.begun, 2);
    EXPECT_EQ(pacer.ended, 2);
    EXPECT_TRUE(pacer.pauses.empty()) << "no delay, no pause";
}

TEST(CrossFade, EveryRowOfAnOddWidthIsBlended) {
    // 61 pixels of 3 bytes: rows of 183 bytes padded to 184.
    CTestSurface screen(61, 20, kOld);
    CTestSurface look(61, 20, kNew);
    ASSERT_EQ(
        CrossFade(screen.DC()->GetSafeHdc(), 0, 0, 61, 20, look.DC()->GetSafeHdc(), 0, 0, 2, 0),
        EffectResult::Done);
    // Each frame blends from the look the screen had before the fade, not
    // from the previous frame.
    const COLORREF last = BlendColour(kNew, kOld, 255);
    for (int y = 0; y < 20; ++y) {
        EXPECT_EQ(screen.Pixel(0, y), last) << y;
        EXPECT_EQ(screen.Pixel(60, y), last) << y;
    }
}

TEST(CrossFade, AStopBetweenFramesLeavesAWholeFrame) {
    const int frames = 10;
    for (int drawn : {0, 1, 4, 9}) {
        SCOPED_TRACE(drawn);
        CTestSurface screen(30, 30, kOld);
        CTestSurface look(30, 30, kNew);
        CCountingPacer pacer(drawn + 1); // the setup, then `drawn` frames
        EXPECT_EQ(CrossFade(screen.DC()->GetSafeHdc(), 0, 0, 30, 30, look.DC()->GetSafeHdc(), 0, 0,
                            frames, 5, &pacer),
                  EffectResult::Stopped);
        EXPECT_EQ(pacer.ended, pacer.begun) << "every frame begun was finished";
        const COLORREF expected =
            drawn == 0 ? kOld : BlendColour(kNew, kOld, CrossFadeAlpha(drawn, frames));
        EXPECT_TRUE(screen.AllPixels(expected)) << "frame " << drawn << " whole";
        for (DWORD pause : pacer.pauses)
            EXPECT_EQ(pause, 5u) << "the whole delay";
    }
}

TEST(CrossFade, NothingToFadeFails) {
    CTestSurface screen(10, 10, kOld);
    EXPECT_EQ(
        CrossFade(screen.DC()->GetSafeHdc(), 0, 0, 0, 10, screen.DC()->GetSafeHdc(), 0, 0, 10, 0),
        EffectResult::Failed);
    EXPECT_EQ(
        CrossFade(screen.DC()->GetSafeHdc(), 0, 0, 10, 10, screen.DC()->GetSafeHdc(), 0, 0, 0, 0),
        EffectResult::Failed);
    EXPECT_TRUE(screen.AllPixels(kOld));
}
