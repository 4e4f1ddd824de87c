#include "ui/tint_table.h"

#include <algorithm>

namespace {

int MixChannel(int a, int b, int weight) {
    return (weight * a + (255 - weight) * b) / 256;
}

} // namespace

void FillTintTable(COLORREF a, COLORREF b, COLORREF table[kTintEntries]) {
    for (int i = 0; i < kTintEntries; ++i)
        table[i] = RGB(MixChannel(GetRValue(a), GetRValue(b), i),
                       MixChannel(GetGValue(a), GetGValue(b), i),
                       MixChannel(GetBValue(a), GetBValue(b), i));
}

int TintIndex(int red, int green, int blue) {
    return (54 * red + 182 * green + 19 * blue) >> 8;
}

int TintStrength(double percent) {
    return static_cast<int>(255 * std::max(0.0, std::min(percent, 100.0)) / 100);
}

void TintPixels32(uint8_t* pixels, size_t count, const COLORREF table[kTintEntries], int strength) {
    strength = std::max(0, std::min(strength, 255));
    for (size_t i = 0; i < count; ++i, pixels += 4) {
        const COLORREF tint = table[TintIndex(pixels[2], pixels[1], pixels[0])];
        pixels[0] = static_cast<uint8_t>(MixChannel(GetBValue(tint), pixels[0], strength));
        pixels[1] = static_cast<uint8_t>(MixChannel(GetGValue(tint), pixels[1], strength));
        pixels[2] = static_cast<uint8_t>(MixChannel(GetRValue(tint), pixels[2], strength));
    }
}
