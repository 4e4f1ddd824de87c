// The cross-fade of a button: a sequence of frames that blends what is on
// the destination into a new look, frame by frame, drawn straight to the
// destination (the screen, for a button).
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

// Paces the frames of a cross-fade and lets its owner stop it between
// frames. Without a pacer every frame is drawn and the pauses are Sleeps.
class CUL2DFadePacer {
  public:
    // Called before the fade reads or draws the destination; false stops
    // the fade there (EndFrame is then not called).
    virtual bool BeginFrame() = 0;
    virtual void EndFrame() = 0;
    // The pause after a frame; false when a stop was requested meanwhile.
    virtual bool Pause(DWORD milliseconds) = 0;

  protected:
    ~CUL2DFadePacer() = default;
};

enum class CrossFadeResult { Done, Stopped, Failed };

// The weight of the new look in frame i of n (1 <= i <= n): i * 255 / n.
inline int CrossFadeAlpha(int frame, int frames) {
    return frame * 255 / frames;
}

// One blended frame over `count` bytes: each output byte is
// ((alpha * target) >> 8) + ((current * (255 - alpha)) >> 8), computed
// through two lookup tables.
void CrossFadeBlend(const uint8_t* target, const uint8_t* current, uint8_t* out, size_t count,
                    int alpha);

// Blends the w x h area at (x, y) of dst into the area at (sx, sy) of src
// in `frames` steps, the last at alpha 255; a frame faster than `delay`
// milliseconds is followed by a pause of the whole delay. Works on 24-bit
// DIB copies of both areas.
CrossFadeResult CrossFade(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int frames,
                          int delay, CUL2DFadePacer* pacer = nullptr);
