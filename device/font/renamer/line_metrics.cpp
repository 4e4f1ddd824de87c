#include "line_metrics.h"

namespace {

// OS/2: usWinAscent and usWinDescent (unsigned); hhea: ascender and
// descender (signed, the descender below zero).
constexpr size_t kWinAscent = 74;
constexpr size_t kWinDescent = 76;
constexpr size_t kHheaAscender = 4;
constexpr size_t kHheaDescender = 6;

void SetU16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v >> 8);
    b[at + 1] = static_cast<uint8_t>(v);
}

bool Scaled(long value, int percent, long low, long high, long* out) {
    *out = (value * percent + (value < 0 ? -50 : 50)) / 100;
    return *out >= low && *out <= high;
}

} // namespace

bool ScaleLineHeight(SfntFile& font, int percent, std::string& error) {
    if (percent < 100 || percent > 200) {
        error = "the line height is scaled by 100 to 200 percent";
        return false;
    }
    SfntTable* os2 = font.Find("OS/2");
    SfntTable* hhea = font.Find("hhea");
    if (os2 == nullptr || os2->data.size() < kWinDescent + 2 || hhea == nullptr ||
        hhea->data.size() < kHheaDescender + 2) {
        error = "no whole OS/2 and hhea tables";
        return false;
    }
    long winAscent = 0, winDescent = 0, ascender = 0, descender = 0;
    if (!Scaled(GetU16(os2->data, kWinAscent), percent, 0, 0xFFFF, &winAscent) ||
        !Scaled(GetU16(os2->data, kWinDescent), percent, 0, 0xFFFF, &winDescent) ||
        !Scaled(static_cast<int16_t>(GetU16(hhea->data, kHheaAscender)), percent, -32768, 32767,
                &ascender) ||
        !Scaled(static_cast<int16_t>(GetU16(hhea->data, kHheaDescender)), percent, -32768, 32767,
                &descender)) {
        error = "a scaled line metric leaves its field";
        return false;
    }
    SetU16(os2->data, kWinAscent, static_cast<uint16_t>(winAscent));
    SetU16(os2->data, kWinDescent, static_cast<uint16_t>(winDescent));
    SetU16(hhea->data, kHheaAscender, static_cast<uint16_t>(static_cast<int16_t>(ascender)));
    SetU16(hhea->data, kHheaDescender, static_cast<uint16_t>(static_cast<int16_t>(descender)));
    return true;
}
