#include "ui/pixel_effects.h"

#include "ui/dib_section.h"

#include <ce/debug.h>

namespace {

bool BeginFrame(CUL2DFramePacer* pacer) {
    return !pacer || pacer->BeginFrame();
}
void EndFrame(CUL2DFramePacer* pacer) {
    if (pacer)
        pacer->EndFrame();
}
bool Pause(CUL2DFramePacer* pacer, DWORD milliseconds) {
    if (pacer)
        return pacer->Pause(milliseconds);
    Sleep(milliseconds);
    return true;
}
DWORD Now(CUL2DFramePacer* pacer) {
    return pacer ? pacer->Now() : GetTickCount();
}

bool PausesAfter(EffectPause pauses, int delay, DWORD took) {
    switch (pauses) {
    case EffectPause::kAlways:
        return delay > 0;
    case EffectPause::kWhenFaster:
        return delay > 0 && took < static_cast<DWORD>(delay);
    case EffectPause::kNever:
        return false;
    }
    return false;
}

// The new and the old content of an area and the output, as DIB sections.
struct EffectSections {
    EffectSections(HDC dst, int w, int h) : fresh(dst, w, h), old(dst, w, h), out(dst, w, h) {}
    bool IsValid() const { return fresh.IsValid() && old.IsValid() && out.IsValid(); }
    bool Load(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy) {
        return BitBlt(fresh.DC(), 0, 0, w, h, src, sx, sy, SRCCOPY) &&
               BitBlt(old.DC(), 0, 0, w, h, dst, x, y, SRCCOPY);
    }
    CUL2DDibSection fresh, old, out;
};

} // namespace

EffectResult RunPixelEffect(PixelEffect effect, HDC dst, int x, int y, int w, int h, HDC src,
                            int sx, int sy, int frames, int delay, CUL2DFramePacer* pacer,
                            int cells) {
    const int count = PixelEffectFrameCount(effect, frames);
    if (!dst || !src || w <= 0 || h <= 0 || count == 0)
        return EffectResult::Failed;
    EffectSections sections(dst, w, h);
    if (!sections.IsValid())
        return EffectResult::Failed;

    // The old content is read from the destination under the pacer too.
    if (!BeginFrame(pacer))
        return EffectResult::Stopped;
    const bool loaded = sections.Load(dst, x, y, w, h, src, sx, sy);
    EndFrame(pacer);
    if (!loaded)
        return EffectResult::Failed;

    const bool usable = EffectSectionsMatch(sections.fresh, sections.old, sections.out);
    const CUL2DPixels24 fresh = sections.fresh.Pixels(), old = sections.old.Pixels(),
                        out = sections.out.Pixels();
    const EffectPause pauses = PixelEffectPauses(effect);
    for (int frame = 1; frame <= count; ++frame) {
        if (!BeginFrame(pacer))
            return EffectResult::Stopped;
        const DWORD start = Now(pacer);
        if (usable) {
            GdiFlush(); // the sections' pixels are read directly
            RenderPixelEffectFrame(effect, frame, frames, cells, fresh, old, out);
        }
        BitBlt(dst, x, y, w, h, sections.out.DC(), 0, 0, SRCCOPY);
        EndFrame(pacer);
        const DWORD took = Now(pacer) - start;
        if (effect == PixelEffect::kRotation)
            NKDbgPrintfW(L"\n\n +++++++++++Run ActionEffect in: %d", static_cast<int>(took));
        if (PausesAfter(pauses, delay, took) && !Pause(pacer, static_cast<DWORD>(delay)))
            return EffectResult::Stopped;
    }
    return EffectResult::Done;
}

bool BlendOnce(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int alpha) {
    if (!dst || !src || w <= 0 || h <= 0)
        return false;
    EffectSections sections(dst, w, h);
    if (!sections.IsValid() || !sections.Load(dst, x, y, w, h, src, sx, sy) ||
        !EffectSectionsMatch(sections.fresh, sections.old, sections.out))
        return false;
    GdiFlush();
    if (!BlendRowsByTable(sections.fresh.Pixels(), sections.old.Pixels(), sections.out.Pixels(),
                          alpha))
        return false;
    return BitBlt(dst, x, y, w, h, sections.out.DC(), 0, 0, SRCCOPY) != FALSE;
}
