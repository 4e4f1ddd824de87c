// The pixel effects and the step transitions run on memory DCs: each ends
// on the new content, with the frames, pauses and stops its pacer sees;
// and the common bitmap helpers.
#include "ui/effect_bitmaps.h"
#include "ui/pixel_effects.h"
#include "ui/tint_table.h"
#include "ui/tinted_snapshot.h"
#include "ui/transition.h"

#include "surface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int kW = 61, kH = 33; // rows of 183 bytes: padded in a 24-bit DIB

COLORREF OldPicture(int x, int y) {
    return RGB(x * 4, y * 7, 90);
}
COLORREF NewPicture(int x, int y) {
    return RGB(250 - x * 3, 30 + y * 5, (x + y) % 2 ? 255 : 0);
}

// Counts frames and pauses, stops before frame `stopBefore` (0: never),
// and runs a clock that moves `frameMs` on every reading.
class CRecordingPacer : public CUL2DFramePacer {
  public:
    explicit CRecordingPacer(int stopBefore = 0, DWORD frameMs = 0)
        : m_stopBefore(stopBefore), m_frameMs(frameMs) {}
    int begun = 0; // the first copies count as the first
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
    DWORD Now() override { return m_clock += m_frameMs; }

  private:
    int m_stopBefore;
    DWORD m_frameMs;
    DWORD m_clock = 0;
};

struct Pictures {
    Pictures()
        : screen(kW + 10, kH + 10, RGB(1, 2, 3)), source(kW, kH, 0),
          sameSize(kW + 10, kH + 10, RGB(4, 5, 6)) {
        source.Paint(NewPicture);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                screen.DC()->SetPixel(5 + x, 5 + y, OldPicture(x, y));
                sameSize.DC()->SetPixel(5 + x, 5 + y, NewPicture(x, y));
            }
    }
    // The area at (5, 5) shows the new picture, each channel within
    // `tolerance`; the frame around it is untouched.
    bool ShowsNew(int tolerance) const {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const COLORREF got = screen.Pixel(5 + x, 5 + y), want = NewPicture(x, y);
                if (std::abs(GetRValue(got) - GetRValue(want)) > tolerance ||
                    std::abs(GetGValue(got) - GetGValue(want)) > tolerance ||
                    std::abs(GetBValue(got) - GetBValue(want)) > tolerance)
                    return false;
            }
        return screen.Pixel(4, 4) == RGB(1, 2, 3) && screen.Pixel(5 + kW, 5 + kH) == RGB(1, 2, 3);
    }
    bool ShowsOld() const {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (screen.Pixel(5 + x, 5 + y) != OldPicture(x, y))
                    return false;
        return true;
    }
    EffectResult Run(PixelEffect effect, int frames, int delay, CUL2DFramePacer* pacer) {
        return RunPixelEffect(effect, screen.DC()->GetSafeHdc(), 5, 5, kW, kH,
                              source.DC()->GetSafeHdc(), 0, 0, frames, delay, pacer);
    }
    // The old picture in `screen` at (5, 5), the new one at (0, 0) of
    // `source` and at (5, 5) of `sameSize`, the source of the step
    // transitions, which take it from the same place.
    CTestSurface screen, source, sameSize;
};

const PixelEffect kAllEffects[kPixelEffectCount] = {
    PixelEffect::kCrossFadeRows, PixelEffect::kCrossFadeTable, PixelEffect::kFadeThroughBlack,
    PixelEffect::kChequer,       PixelEffect::kIrisOpen,       PixelEffect::kIrisClose,
    PixelEffect::kSweep,         PixelEffect::kZoom,           PixelEffect::kRotation,
    PixelEffect::kZoomRotation};

bool IsFade(PixelEffect effect) {
    return effect == PixelEffect::kCrossFadeRows || effect == PixelEffect::kCrossFadeTable ||
           effect == PixelEffect::kFadeThroughBlack;
}

} // namespace

TEST(PixelEffects, EachEndsOnTheNewContentWithItsFramesAndPauses) {
    for (PixelEffect effect : kAllEffects) {
        Pictures pictures;
        CRecordingPacer pacer;
        ASSERT_EQ(pictures.Run(effect, 5, 12, &pacer), EffectResult::Done) << int(effect);
        // The fades' last weight of 255 leaves the picture 1/256 darker.
        EXPECT_TRUE(pictures.ShowsNew(IsFade(effect) ? 1 : 0)) << int(effect);
        const int frames = effect == PixelEffect::kFadeThroughBlack ? 10 : 5;
        EXPECT_EQ(pacer.begun, 1 + frames) << int(effect);
        EXPECT_EQ(pacer.ended, pacer.begun) << int(effect);
        const size_t pauses = effect == PixelEffect::kRotation ? 0 : frames;
        EXPECT_EQ(pacer.pauses, std::vector<DWORD>(pauses, 12)) << int(effect);
    }
}

TEST(PixelEffects, SomeOnlyPauseAfterAFrameFasterThanTheDelay) {
    for (PixelEffect effect : {PixelEffect::kCrossFadeTable, PixelEffect::kZoomRotation}) {
        Pictures slow;
        CRecordingPacer slowFrames(0, 20); // each frame takes 20 ms
        ASSERT_EQ(slow.Run(effect, 3, 15, &slowFrames), EffectResult::Done);
        EXPECT_TRUE(slowFrames.pauses.empty()) << int(effect);
        Pictures fast;
        CRecordingPacer fastFrames(0, 10);
        ASSERT_EQ(fast.Run(effect, 3, 15, &fastFrames), EffectResult::Done);
        EXPECT_EQ(fastFrames.pauses, std::vector<DWORD>(3, 15)) << "the whole delay";
    }
    Pictures pictures;
    CRecordingPacer pacer(0, 20);
    ASSERT_EQ(pictures.Run(PixelEffect::kChequer, 3, 15, &pacer), EffectResult::Done);
    EXPECT_EQ(pacer.pauses.size(), 3u) << "the others pause after every frame";
}

TEST(PixelEffects, AStopBetweenFramesLeavesTheFrameDrawnLast) {
    Pictures pictures;
    CRecordingPacer pacer(2); // the first copies, then one frame
    ASSERT_EQ(pictures.Run(PixelEffect::kIrisOpen, 8, 0, &pacer), EffectResult::Stopped);
    EXPECT_EQ(pacer.ended, 2);
    EXPECT_FALSE(pictures.ShowsNew(0));
    EXPECT_FALSE(pictures.ShowsOld()) << "the first frame shows the circle";

    Pictures untouched;
    CRecordingPacer before(1);
    ASSERT_EQ(untouched.Run(PixelEffect::kZoom, 8, 0, &before), EffectResult::Stopped);
    EXPECT_TRUE(untouched.ShowsOld());
}

TEST(PixelEffects, NothingToDoFails) {
    Pictures pictures;
    HDC screen = pictures.screen.DC()->GetSafeHdc(), source = pictures.source.DC()->GetSafeHdc();
    EXPECT_EQ(RunPixelEffect(PixelEffect::kSweep, screen, 5, 5, 0, kH, source, 0, 0, 4, 0),
              EffectResult::Failed);
    EXPECT_EQ(RunPixelEffect(PixelEffect::kSweep, screen, 5, 5, kW, kH, source, 0, 0, 0, 0),
              EffectResult::Failed);
    EXPECT_EQ(RunPixelEffect(PixelEffect::kSweep, nullptr, 5, 5, kW, kH, source, 0, 0, 4, 0),
              EffectResult::Failed);
    EXPECT_TRUE(pictures.ShowsOld());
}

TEST(PixelEffects, OneBlendAtAGivenWeight) {
    Pictures none, full;
    ASSERT_TRUE(BlendOnce(none.screen.DC()->GetSafeHdc(), 5, 5, kW, kH,
                          none.source.DC()->GetSafeHdc(), 0, 0, 0));
    ASSERT_TRUE(BlendOnce(full.screen.DC()->GetSafeHdc(), 5, 5, kW, kH,
                          full.source.DC()->GetSafeHdc(), 0, 0, 255));
    auto blend = [](int n, int o, int alpha) {
        return ((alpha * n) >> 8) + ((o * (255 - alpha)) >> 8);
    };
    for (POINT p : {POINT{0, 0}, POINT{30, 17}, POINT{kW - 1, kH - 1}}) {
        const COLORREF o = OldPicture(p.x, p.y), n = NewPicture(p.x, p.y);
        for (int alpha : {0, 255}) {
            const COLORREF want = RGB(blend(GetRValue(n), GetRValue(o), alpha),
                                      blend(GetGValue(n), GetGValue(o), alpha),
                                      blend(GetBValue(n), GetBValue(o), alpha));
            const CTestSurface& screen = (alpha ? full : none).screen;
            EXPECT_EQ(screen.Pixel(5 + p.x, 5 + p.y), want)
                << alpha << " at " << p.x << ", " << p.y;
        }
    }
}

TEST(Transitions, EveryTypeEndsOnTheNewContent) {
    for (int type = 0; type < kTransitionTypeCount; ++type) {
        Pictures pictures;
        CRecordingPacer pacer;
        ASSERT_EQ(RunTransitionPaced(&pacer, pictures.screen.DC(), pictures.sameSize.DC(), type, 5,
                                     5, kW, kH, 4, 1),
                  EffectResult::Done)
            << type;
        EXPECT_TRUE(pictures.ShowsNew(0)) << "type " << type;
    }
}

TEST(Transitions, TheLastStepAloneShowsTheNewContent) {
    // Without the closing full copy: a stop after the fourth of four steps.
    for (int type = 0; type < kTransitionTypeCount; ++type) {
        Pictures pictures;
        const int copies = TransitionMovesOldContent(type) ? 1 : 0;
        CRecordingPacer pacer(copies + 4);
        ASSERT_EQ(RunTransitionPaced(&pacer, pictures.screen.DC(), pictures.sameSize.DC(), type, 5,
                                     5, kW, kH, 4, 1),
                  EffectResult::Stopped);
        EXPECT_TRUE(pictures.ShowsNew(0)) << "type " << type;
    }
}

TEST(Transitions, StepsAndDelayZeroMeanTenStepsOfThirtyMilliseconds) {
    Pictures pictures;
    CRecordingPacer pacer;
    ASSERT_EQ(RunTransitionPaced(&pacer, pictures.screen.DC(), pictures.sameSize.DC(),
                                 kSlideLeftRight, 5, 5, kW, kH, 0, 0),
              EffectResult::Done);
    EXPECT_EQ(pacer.pauses, std::vector<DWORD>(10, 30));
    EXPECT_EQ(pacer.begun, 11) << "ten steps and the full copy";

    CRecordingPacer negative;
    RunTransitionPaced(&negative, pictures.screen.DC(), pictures.sameSize.DC(), kRectangleIn, 5, 5,
                       kW, kH, 3, -5);
    EXPECT_TRUE(negative.pauses.empty()) << "a negative delay does not pause";
}

TEST(Transitions, AnUnknownTypeDrawsNothing) {
    for (int type : {21, 20, -1}) {
        Pictures pictures;
        CRecordingPacer pacer;
        EXPECT_EQ(RunTransitionPaced(&pacer, pictures.screen.DC(), pictures.sameSize.DC(), type, 5,
                                     5, kW, kH, 4, 1),
                  EffectResult::Failed);
        RunTransition(nullptr, pictures.screen.DC(), pictures.sameSize.DC(), type, 5, 5, kW, kH);
        EXPECT_TRUE(pictures.ShowsOld()) << type;
        EXPECT_EQ(pacer.begun, 0) << type;
    }
}

TEST(EffectBitmaps, ADib24IsBottomUpWithPaddedRows) {
    HDC screen = GetDC(nullptr);
    HBITMAP dib = CreateDib24(screen, 5, 3);
    ReleaseDC(nullptr, screen);
    ASSERT_NE(dib, nullptr);
    DIBSECTION section;
    ASSERT_EQ(GetObjectW(dib, sizeof section, &section), static_cast<int>(sizeof section));
    EXPECT_EQ(section.dsBm.bmBitsPixel, 24);
    EXPECT_EQ(section.dsBm.bmPlanes, 1);
    EXPECT_EQ(section.dsBm.bmWidth, 5);
    EXPECT_EQ(section.dsBm.bmHeight, 3);
    EXPECT_EQ(section.dsBm.bmWidthBytes, 16);
    EXPECT_GT(section.dsBmih.biHeight, 0) << "bottom-up";
    DeleteObject(dib);
    EXPECT_EQ(CreateDib24(nullptr, 0, 3), nullptr);
}

TEST(EffectBitmaps, SameShapeComparesDepthPlanesAndSize) {
    const BITMAP base = {0, 10, 20, 32, 1, 24, nullptr};
    struct Case {
        const char* name;
        BITMAP other;
        bool same;
    };
    const Case cases[] = {
        {"equal", base, true},
        {"another stride", {0, 10, 20, 40, 1, 24, nullptr}, true},
        {"another width", {0, 11, 20, 32, 1, 24, nullptr}, false},
        {"another height", {0, 10, 21, 32, 1, 24, nullptr}, false},
        {"another depth", {0, 10, 20, 40, 1, 32, nullptr}, false},
        {"two planes", {0, 10, 20, 32, 2, 24, nullptr}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SameBitmapShape(base, c.other), c.same) << c.name;
}

TEST(EffectBitmaps, CaptureScreenClipsToTheScreen) {
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    struct Case {
        const char* name;
        RECT rect;
        int width, height; // 0: no bitmap
    };
    const Case cases[] = {
        {"inside", {10, 20, 110, 70}, 100, 50},
        {"beyond the bottom right", {w - 100, h - 80, w + 100, h + 120}, 100, 80},
        {"a negative origin", {-10, -20, 30, 40}, 30, 40},
        {"empty", {50, 50, 50, 90}, 0, 0},
        {"off the screen", {w + 5, 0, w + 50, 10}, 0, 0},
    };
    for (const Case& c : cases) {
        HBITMAP bitmap = CaptureScreen(c.rect);
        if (c.width == 0) {
            EXPECT_EQ(bitmap, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(bitmap, nullptr) << c.name;
        BITMAP shape;
        ASSERT_NE(GetObjectW(bitmap, sizeof shape, &shape), 0);
        EXPECT_EQ(shape.bmWidth, c.width) << c.name;
        EXPECT_EQ(shape.bmHeight, c.height) << c.name;
        DeleteObject(bitmap);
    }
}

TEST(TintBitmap, EveryPixelMixesWithItsLuminanceTint) {
    CTestSurface picture(2, 1, 0);
    picture.DC()->SetPixel(0, 0, RGB(255, 255, 255));
    picture.DC()->SetPixel(1, 0, RGB(40, 80, 120));
    HDC screen = GetDC(nullptr);
    HBITMAP source = CreateCompatibleBitmap(screen, 2, 1);
    HDC copy = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(copy, source);
    BitBlt(copy, 0, 0, 2, 1, picture.DC()->GetSafeHdc(), 0, 0, SRCCOPY);
    SelectObject(copy, old);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);

    BuildTintTable(RGB(255, 0, 0), RGB(0, 0, 255));
    COLORREF table[kTintEntries];
    FillTintTable(RGB(255, 0, 0), RGB(0, 0, 255), table);
    for (double percent : {0.0, 50.0, 100.0, 180.0}) {
        HBITMAP tinted = TintBitmap(source, percent);
        ASSERT_NE(tinted, nullptr);
        DIBSECTION section;
        ASSERT_EQ(GetObjectW(tinted, sizeof section, &section), static_cast<int>(sizeof section));
        EXPECT_EQ(section.dsBm.bmBitsPixel, 32);
        // Bottom-up, one row: blue, green, red, unused per pixel.
        const uint8_t* got = static_cast<const uint8_t*>(section.dsBm.bmBits);
        uint8_t want[8] = {255, 255, 255, 0, 120, 80, 40, 0};
        TintPixels32(want, 2, table, TintStrength(percent));
        for (int i : {0, 1, 2, 4, 5, 6})
            EXPECT_EQ(got[i], want[i]) << percent << "% byte " << i;
        DeleteObject(tinted);
    }
    DeleteObject(source);
    EXPECT_EQ(TintBitmap(nullptr, 50), nullptr);
}
