#include "ui/cross_fade.h"

namespace {

// A 24-bit bottom-up DIB section selected into a memory DC.
class CFadeBitmap {
  public:
    CFadeBitmap(HDC reference, int w, int h) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(reference, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!m_bitmap)
            return;
        m_dc = CreateCompatibleDC(reference);
        if (!m_dc)
            return;
        m_old = SelectObject(m_dc, m_bitmap);
    }
    ~CFadeBitmap() {
        if (m_old)
            SelectObject(m_dc, m_old);
        if (m_dc)
            DeleteDC(m_dc);
        if (m_bitmap)
            DeleteObject(m_bitmap);
    }
    CFadeBitmap(const CFadeBitmap&) = delete;
    CFadeBitmap& operator=(const CFadeBitmap&) = delete;

    bool IsValid() const { return m_old != nullptr; }
    HDC DC() const { return m_dc; }
    bool Describe(DIBSECTION* out) const {
        return GetObjectW(m_bitmap, sizeof *out, out) == sizeof *out;
    }

  private:
    HBITMAP m_bitmap = nullptr;
    HDC m_dc = nullptr;
    HGDIOBJ m_old = nullptr;
};

// The pixels of the three bitmaps when they can be blended byte for byte:
// the same size and row stride, one plane, 24 bits, pixels present.
bool BlendablePixels(const CFadeBitmap& target, const CFadeBitmap& current,
                     const CFadeBitmap& output, uint8_t* pixels[3], size_t* bytes) {
    DIBSECTION sections[3];
    const CFadeBitmap* bitmaps[3] = {&target, &current, &output};
    for (int i = 0; i < 3; ++i) {
        if (!bitmaps[i]->Describe(&sections[i]))
            return false;
        const BITMAP& bm = sections[i].dsBm;
        const BITMAP& first = sections[0].dsBm;
        if (!bm.bmBits || bm.bmPlanes != 1 || bm.bmBitsPixel != 24 || bm.bmWidth != first.bmWidth ||
            bm.bmHeight != first.bmHeight || bm.bmWidthBytes != first.bmWidthBytes)
            return false;
        pixels[i] = static_cast<uint8_t*>(bm.bmBits);
    }
    *bytes = static_cast<size_t>(sections[0].dsBm.bmWidthBytes) *
             static_cast<size_t>(sections[0].dsBm.bmHeight);
    return true;
}

bool BeginFrame(CUL2DFadePacer* pacer) {
    return !pacer || pacer->BeginFrame();
}
void EndFrame(CUL2DFadePacer* pacer) {
    if (pacer)
        pacer->EndFrame();
}
bool Pause(CUL2DFadePacer* pacer, DWORD milliseconds) {
    if (pacer)
        return pacer->Pause(milliseconds);
    Sleep(milliseconds);
    return true;
}

} // namespace

void CrossFadeBlend(const uint8_t* target, const uint8_t* current, uint8_t* out, size_t count,
                    int alpha) {
    uint8_t weighted[256];
    uint8_t remaining[256];
    for (int v = 0; v < 256; ++v) {
        weighted[v] = static_cast<uint8_t>((alpha * v) >> 8);
        remaining[v] = static_cast<uint8_t>((v * (255 - alpha)) >> 8);
    }
    for (size_t i = 0; i < count; ++i)
        out[i] = static_cast<uint8_t>(weighted[target[i]] + remaining[current[i]]);
}

CrossFadeResult CrossFade(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int frames,
                          int delay, CUL2DFadePacer* pacer) {
    if (!dst || !src || w <= 0 || h <= 0 || frames <= 0)
        return CrossFadeResult::Failed;
    CFadeBitmap target(dst, w, h);
    CFadeBitmap current(dst, w, h);
    CFadeBitmap output(dst, w, h);
    if (!target.IsValid() || !current.IsValid() || !output.IsValid())
        return CrossFadeResult::Failed;

    if (!BeginFrame(pacer))
        return CrossFadeResult::Stopped;
    const bool copied = BitBlt(target.DC(), 0, 0, w, h, src, sx, sy, SRCCOPY) &&
                        BitBlt(current.DC(), 0, 0, w, h, dst, x, y, SRCCOPY);
    EndFrame(pacer);
    if (!copied)
        return CrossFadeResult::Failed;

    uint8_t* pixels[3] = {};
    size_t bytes = 0;
    const bool blendable = BlendablePixels(target, current, output, pixels, &bytes);
    for (int i = 1; i <= frames; ++i) {
        if (!BeginFrame(pacer))
            return CrossFadeResult::Stopped;
        const DWORD start = GetTickCount();
        if (blendable) {
            GdiFlush(); // the DIB bits are read directly
            CrossFadeBlend(pixels[0], pixels[1], pixels[2], bytes, CrossFadeAlpha(i, frames));
        }
        BitBlt(dst, x, y, w, h, output.DC(), 0, 0, SRCCOPY);
        EndFrame(pacer);
        if (delay > 0 && GetTickCount() - start < static_cast<DWORD>(delay) &&
            !Pause(pacer, static_cast<DWORD>(delay)))
            return CrossFadeResult::Stopped;
    }
    return CrossFadeResult::Done;
}
