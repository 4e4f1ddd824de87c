#include "ui/transition.h"

#include "ui/mem_dc.h"
#include "ui/window.h"

#include <ce/debug.h>

namespace {

bool BeginStep(CUL2DFramePacer* pacer) {
    return !pacer || pacer->BeginFrame();
}
void EndStep(CUL2DFramePacer* pacer) {
    if (pacer)
        pacer->EndFrame();
}
bool Pause(CUL2DFramePacer* pacer, int delay) {
    if (delay <= 0)
        return true;
    if (pacer)
        return pacer->Pause(static_cast<DWORD>(delay));
    Sleep(static_cast<DWORD>(delay));
    return true;
}

} // namespace

void RunTransition(CUL2DWindow* window, CDC* dst, CDC* src, int type, int x, int y, int w, int h,
                   unsigned steps, int delay) {
    CUL2DLockedPacer pacer(window ? &window->DrawLock() : nullptr);
    RunTransitionPaced(&pacer, dst, src, type, x, y, w, h, steps, delay);
}

EffectResult RunTransitionPaced(CUL2DFramePacer* pacer, CDC* dst, CDC* src, int type, int x, int y,
                                int w, int h, unsigned steps, int delay) {
    if (!IsTransitionType(type) || !dst || !src || !dst->GetSafeHdc() || !src->GetSafeHdc() ||
        w <= 0 || h <= 0)
        return EffectResult::Failed;
    if (steps == 0)
        steps = kDefaultTransitionSteps;
    if (delay == 0)
        delay = kDefaultTransitionDelayMs;
    const DWORD start = GetTickCount();

    // The pushes move the old content: it is kept as it was at the start.
    CUL2DMemDC old;
    if (TransitionMovesOldContent(type)) {
        if (!old.Create(dst, w, h))
            return EffectResult::Failed;
        if (!BeginStep(pacer))
            return EffectResult::Stopped;
        const BOOL kept = old.BitBlt(0, 0, w, h, dst, x, y, SRCCOPY);
        EndStep(pacer);
        if (!kept)
            return EffectResult::Failed;
    }

    for (unsigned step = 1; step <= steps; ++step) {
        if (!BeginStep(pacer))
            return EffectResult::Stopped;
        for (const TransitionPart& part : TransitionStepParts(type, w, h, step, steps)) {
            if (part.fromOld)
                dst->BitBlt(x + part.x, y + part.y, part.w, part.h, &old, part.sx, part.sy,
                            SRCCOPY);
            else
                dst->BitBlt(x + part.x, y + part.y, part.w, part.h, src, x + part.sx, y + part.sy,
                            SRCCOPY);
        }
        const bool goOn = Pause(pacer, delay);
        EndStep(pacer);
        if (!goOn)
            return EffectResult::Stopped;
    }

    if (!BeginStep(pacer))
        return EffectResult::Stopped;
    dst->BitBlt(x, y, w, h, src, x, y, SRCCOPY);
    EndStep(pacer);
    if (const wchar_t* line = TransitionDebugLine(type))
        NKDbgPrintfW(line, static_cast<int>(GetTickCount() - start));
    return EffectResult::Done;
}
