// An RGB picture being drawn, and its 24-bit BMP file form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

struct Rect {
    int x, y, w, h;
};

Rgb Mix(Rgb a, Rgb b, double t); // t = 0 gives a, 1 gives b

class Canvas {
  public:
    Canvas(int width, int height, Rgb fill);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Rgb At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    void Set(int x, int y, Rgb c);
    // Blends c over the pixel with coverage 0..255. Over the transparency
    // key nothing is blended, so soft edges never leave near-key pixels.
    void Blend(int x, int y, Rgb c, int coverage);

    void FillRect(Rect r, Rgb c);
    void FillVerticalGradient(Rect r, Rgb top, Rgb bottom);
    // A rounded rectangle with anti-aliased corners; the area outside the
    // corners is left as it is.
    void FillRoundRect(Rect r, int radius, Rgb c);
    void FillCircle(double cx, double cy, double radius, Rgb c);

    bool WriteBmp(const std::string& path) const;

  private:
    int m_width, m_height;
    std::vector<Rgb> m_pixels;
};

extern const Rgb kTransparentKey; // 0xFF00FF, the key of every transparent draw
