#include "ui/cross_fade.h"

#include "ui/pixel_effects.h"

EffectResult CrossFade(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int frames,
                       int delay, CUL2DFramePacer* pacer) {
    return RunPixelEffect(PixelEffect::kCrossFadeTable, dst, x, y, w, h, src, sx, sy, frames, delay,
                          pacer);
}
