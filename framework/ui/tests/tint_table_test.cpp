// The tint arithmetic: the table from one colour to another, the
// luminance index, the strength and the mix of 32-bit pixels.
#include "ui/tint_table.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(TintTable, RunsFromTheSecondColourTowardsTheFirst) {
    COLORREF table[kTintEntries];
    FillTintTable(RGB(255, 255, 255), RGB(0, 0, 0), table);
    EXPECT_EQ(table[0], RGB(0, 0, 0));
    EXPECT_EQ(table[128], RGB(127, 127, 127));
    EXPECT_EQ(table[255], RGB(254, 254, 254)) << "(255 x 255 + 0) / 256";

    FillTintTable(RGB(200, 0, 100), RGB(0, 50, 255), table);
    EXPECT_EQ(table[0], RGB(0, 49, 254)) << "(0 + 255 x b) / 256";
    EXPECT_EQ(table[255], RGB(199, 0, 99));
}

TEST(TintTable, TheIndexIsTheLuminance) {
    EXPECT_EQ(TintIndex(0, 0, 0), 0);
    EXPECT_EQ(TintIndex(255, 255, 255), 254);
    EXPECT_EQ(TintIndex(255, 0, 0), 53);
    EXPECT_EQ(TintIndex(0, 255, 0), 181);
    EXPECT_EQ(TintIndex(0, 0, 255), 18);
}

TEST(TintTable, TheStrengthIsHeldToWholePercent) {
    EXPECT_EQ(TintStrength(0), 0);
    EXPECT_EQ(TintStrength(50), 127);
    EXPECT_EQ(TintStrength(100), 255);
    EXPECT_EQ(TintStrength(250), 255);
    EXPECT_EQ(TintStrength(-20), 0);
}

TEST(TintTable, PixelsMixWithTheirTintByTheStrength) {
    COLORREF table[kTintEntries];
    FillTintTable(RGB(255, 0, 0), RGB(0, 0, 255), table);
    // Blue, green, red, unused: a white and a black pixel.
    const uint8_t original[8] = {255, 255, 255, 77, 0, 0, 0, 77};
    uint8_t pixels[8];

    std::copy(original, original + 8, pixels);
    TintPixels32(pixels, 2, table, 0);
    // Strength 0 keeps the pixel at its weight of 255/256.
    const uint8_t kept[8] = {254, 254, 254, 77, 0, 0, 0, 77};
    EXPECT_TRUE(std::equal(pixels, pixels + 8, kept));

    std::copy(original, original + 8, pixels);
    TintPixels32(pixels, 2, table, 255);
    // White: index 254, tint (253, 0, 0); black: index 0, tint (0, 0, 254).
    const COLORREF white = table[254], black = table[0];
    EXPECT_EQ(pixels[2], (255 * GetRValue(white) + 0 * 255) / 256);
    EXPECT_EQ(pixels[1], (255 * GetGValue(white)) / 256);
    EXPECT_EQ(pixels[0], (255 * GetBValue(white)) / 256);
    EXPECT_EQ(pixels[4], (255 * GetBValue(black)) / 256);
    EXPECT_EQ(pixels[6], (255 * GetRValue(black)) / 256);
    EXPECT_EQ(pixels[3], 77) << "the unused byte stays";

    std::copy(original, original + 8, pixels);
    TintPixels32(pixels, 1, table, 128);
    EXPECT_EQ(pixels[2], (128 * GetRValue(white) + 127 * 255) / 256);
    EXPECT_EQ(pixels[0], (128 * GetBValue(white) + 127 * 255) / 256);
}
