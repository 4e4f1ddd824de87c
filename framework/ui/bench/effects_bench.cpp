// Benchmark: one frame of each pixel effect at 800 x 480 (the frame
// computed from the new and the old content, then copied to the screen's
// kind of surface, as the effect runner does), and the tint of an
// 800 x 480 picture, each next to one 800 x 480 BitBlt between two such
// surfaces. The ratios are printed, never asserted.
//
// Usage: effects_bench [rounds]   (default 15; the median of the rounds)
#include "ui/dib_section.h"
#include "ui/pixel_frames.h"
#include "ui/tinted_snapshot.h"

#include "testing/timing.h"

#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

constexpr int kW = 800, kH = 480;
constexpr int kFrames = 10; // the middle frame, 5 of 10, is timed

// GDI batches drawing calls: each round's are flushed before its time is
// taken.
double MedianMs(int rounds, const std::function<void()>& run) {
    return test_support::MedianMs(rounds, [&] {
        run();
        GdiFlush();
    });
}

void Paint(const CUL2DPixels24& pixels, int seed) {
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            uint8_t* p = pixels.At(x, y);
            p[0] = static_cast<uint8_t>(x + seed);
            p[1] = static_cast<uint8_t>(y * 3 + seed);
            p[2] = static_cast<uint8_t>((x ^ y) + seed);
        }
}

struct Effect {
    const char* name;
    PixelEffect effect;
};
const Effect kEffects[] = {
    {"cross-fade (rows)", PixelEffect::kCrossFadeRows},
    {"cross-fade (table)", PixelEffect::kCrossFadeTable},
    {"fade through black", PixelEffect::kFadeThroughBlack},
    {"chequer wipe", PixelEffect::kChequer},
    {"iris opening", PixelEffect::kIrisOpen},
    {"iris closing", PixelEffect::kIrisClose},
    {"sweeping wipe", PixelEffect::kSweep},
    {"zoom", PixelEffect::kZoom},
    {"rotation", PixelEffect::kRotation},
    {"zoom and rotation", PixelEffect::kZoomRotation},
};

} // namespace

int wmain(int argc, wchar_t** argv) {
    const int rounds = argc > 1 ? std::max(1, _wtoi(argv[1])) : 15;
    HDC screen = GetDC(nullptr);
    if (!screen) {
        std::printf("effects_bench: no screen DC\n");
        return 1;
    }
    // Two surfaces of the screen's kind, as a window's screen and a
    // composed picture are.
    HBITMAP targetBitmap = CreateCompatibleBitmap(screen, kW, kH);
    HBITMAP sourceBitmap = CreateCompatibleBitmap(screen, kW, kH);
    HDC target = CreateCompatibleDC(screen), source = CreateCompatibleDC(screen);
    CUL2DDibSection fresh(screen, kW, kH), old(screen, kW, kH), out(screen, kW, kH);
    if (!targetBitmap || !sourceBitmap || !target || !source || !fresh.IsValid() ||
        !old.IsValid() || !out.IsValid()) {
        std::printf("effects_bench: cannot make the surfaces\n");
        return 1;
    }
    HGDIOBJ oldTarget = SelectObject(target, targetBitmap);
    HGDIOBJ oldSource = SelectObject(source, sourceBitmap);
    Paint(fresh.Pixels(), 0);
    Paint(old.Pixels(), 97);
    BitBlt(source, 0, 0, kW, kH, fresh.DC(), 0, 0, SRCCOPY);

    const double blit =
        MedianMs(rounds, [&] { BitBlt(target, 0, 0, kW, kH, source, 0, 0, SRCCOPY); });
    std::printf("one 800x480 BitBlt: %.3f ms (median of %d)\n", blit, rounds);
    auto report = [&](const char* name, double ms) {
        std::printf("%-22s %8.3f ms a frame, %7.1f x the BitBlt\n", name, ms,
                    blit > 0 ? ms / blit : 0.0);
    };
    for (const Effect& e : kEffects) {
        const int middle = PixelEffectFrameCount(e.effect, kFrames) / 2;
        report(e.name, MedianMs(rounds, [&] {
                   RenderPixelEffectFrame(e.effect, middle, kFrames, kChequerCells, fresh.Pixels(),
                                          old.Pixels(), out.Pixels());
                   BitBlt(target, 0, 0, kW, kH, out.DC(), 0, 0, SRCCOPY);
               }));
    }
    BuildTintTable(RGB(255, 255, 255), RGB(0, 0, 0));
    SelectObject(source, oldSource);
    report("tint (50%)", MedianMs(rounds, [&] {
               if (HBITMAP tinted = TintBitmap(sourceBitmap, 50))
                   DeleteObject(tinted);
           }));

    SelectObject(target, oldTarget);
    DeleteDC(target);
    DeleteDC(source);
    DeleteObject(targetBitmap);
    DeleteObject(sourceBitmap);
    ReleaseDC(nullptr, screen);
    return 0;
}
