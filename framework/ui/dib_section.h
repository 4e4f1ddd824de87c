// A 24-bit DIB section selected into a memory DC of its own: what the
// pixel effects and the cross-fade draw with GDI and compute on as plain
// pixels.
#pragma once

#include "ui/pixels24.h"

#include <windows.h>

class CUL2DDibSection {
  public:
    // A w x h bottom-up section compatible with `reference`; check
    // IsValid.
    CUL2DDibSection(HDC reference, int w, int h);
    ~CUL2DDibSection();
    CUL2DDibSection(const CUL2DDibSection&) = delete;
    CUL2DDibSection& operator=(const CUL2DDibSection&) = delete;

    bool IsValid() const { return m_old != nullptr; }
    HDC DC() const { return m_dc; }
    bool Describe(DIBSECTION* out) const;
    // The section's pixels, empty when there are none. GDI may still be
    // drawing into them: GdiFlush before reading.
    CUL2DPixels24 Pixels() const;

  private:
    HBITMAP m_bitmap = nullptr;
    HDC m_dc = nullptr;
    HGDIOBJ m_old = nullptr;
};

// The three sections have the same shape, 24 bits and one plane, and
// pixels: what every frame of a pixel effect requires.
bool EffectSectionsMatch(const CUL2DDibSection& a, const CUL2DDibSection& b,
                         const CUL2DDibSection& c);
