// The arithmetic of the tinted snapshot, apart from any DC: a table of 256
// colours running from one colour to another, and the tint of 32-bit
// pixels (blue, green, red, unused) by their luminance through it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

constexpr int kTintEntries = 256;

// Entry i is, per channel, (i * a + (255 - i) * b) / 256: from b at 0
// towards a at 255.
void FillTintTable(COLORREF a, COLORREF b, COLORREF table[kTintEntries]);

// The table index of a pixel: (54 red + 182 green + 19 blue) >> 8.
int TintIndex(int red, int green, int blue);

// The mix strength of a tint of `percent` (held to 0 .. 100): 255 x
// percent / 100.
int TintStrength(double percent);

// Mixes every pixel with the table's colour for its luminance: per channel
// (strength x tint + (255 - strength) x pixel) / 256.
void TintPixels32(uint8_t* pixels, size_t count, const COLORREF table[kTintEntries], int strength);
