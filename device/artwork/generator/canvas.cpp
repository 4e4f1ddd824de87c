#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

const Rgb kTransparentKey{0xFF, 0x00, 0xFF};

Rgb Mix(Rgb a, Rgb b, double t) {
    auto channel = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(x + (y - x) * std::clamp(t, 0.0, 1.0)));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

Canvas::Canvas(int width, int height, Rgb fill)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, fill) {}

void Canvas::Set(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < m_width && y < m_height)
        m_pixels[static_cast<size_t>(y) * m_width + x] = c;
}

void Canvas::Blend(int x, int y, Rgb c, int coverage) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || coverage <= 0)
        return;
    Rgb& p = m_pixels[static_cast<size_t>(y) * m_width + x];
    if (p == kTransparentKey) {
        // Over the key an edge pixel is either drawn or left as key.
        if (coverage >= 128)
            p = c;
        return;
    }
    p = Mix(p, c, coverage / 255.0);
}

void Canvas::FillRect(Rect r, Rgb c) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            Set(x, y, c);
}

void Canvas::FillVerticalGradient(Rect r, Rgb top, Rgb bottom) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        const Rgb c = Mix(top, bottom, r.h > 1 ? double(y - r.y) / (r.h - 1) : 0.0);
        for (int x = r.x; x < r.x + r.w; ++x)
            Set(x, y, c);
    }
}

void Canvas::FillRoundRect(Rect r, int radius, Rgb c) {
    radius = std::min({radius, r.w / 2, r.h / 2});
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            // Distance from the nearest corner centre decides coverage in
            // the corner squares; everything else is inside.
            const double cx = std::clamp(x + 0.5, double(r.x + radius), double(r.x + r.w - radius));
            const double cy = std::clamp(y + 0.5, double(r.y + radius), double(r.y + r.h - radius));
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            const double cover = std::clamp(radius + 0.5 - d, 0.0, 1.0);
            if (cover >= 1.0)
                Set(x, y, c);
            else if (cover > 0.0)
                Blend(x, y, c, static_cast<int>(cover * 255));
        }
    }
}

void Canvas::FillCircle(double cx, double cy, double radius, Rgb c) {
    for (int y = int(cy - radius) - 1; y <= int(cy + radius) + 1; ++y) {
        for (int x = int(cx - radius) - 1; x <= int(cx + radius) + 1; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            const double cover = std::clamp(radius + 0.5 - d, 0.0, 1.0);
            if (cover >= 1.0)
                Set(x, y, c);
            else if (cover > 0.0)
                Blend(x, y, c, static_cast<int>(cover * 255));
        }
    }
}

namespace {

void PutU16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void PutU32(std::vector<uint8_t>& b, uint32_t v) {
    PutU16(b, v & 0xFFFF);
    PutU16(b, v >> 16);
}

} // namespace

bool Canvas::WriteBmp(const std::string& path) const {
    // BITMAPFILEHEADER (14 bytes) + BITMAPINFOHEADER (40 bytes), then the
    // rows bottom-up in BGR order, each padded to four bytes.
    const uint32_t stride = (static_cast<uint32_t>(m_width) * 3 + 3) & ~3u;
    const uint32_t imageSize = stride * static_cast<uint32_t>(m_height);
    const uint32_t headers = 14 + 40;
    std::vector<uint8_t> b;
    b.reserve(headers + imageSize);
    b.push_back('B');
    b.push_back('M');
    PutU32(b, headers + imageSize);
    PutU32(b, 0);
    PutU32(b, headers);
    PutU32(b, 40);
    PutU32(b, static_cast<uint32_t>(m_width));
    PutU32(b, static_cast<uint32_t>(m_height));
    PutU16(b, 1);  // planes
    PutU16(b, 24); // bits per pixel
    PutU32(b, 0);  // BI_RGB
    PutU32(b, imageSize);
    PutU32(b, 2835); // 72 dpi
    PutU32(b, 2835);
    PutU32(b, 0);
    PutU32(b, 0);
    for (int y = m_height - 1; y >= 0; --y) {
        for (int x = 0; x < m_width; ++x) {
            const Rgb c = At(x, y);
            b.push_back(c.b);
            b.push_back(c.g);
            b.push_back(c.r);
        }
        b.resize(b.size() + (stride - static_cast<uint32_t>(m_width) * 3), 0);
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    return std::fclose(f) == 0 && written;
}
