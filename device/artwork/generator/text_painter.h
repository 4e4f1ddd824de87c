// Draws UTF-8 text with the unit's font through FreeType.
#pragma once

#include "canvas.h"

#include <string>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

class TextPainter {
  public:
    ~TextPainter();
    bool Open(const std::string& fontPath, std::string& error);

    // Width in pixels of the text at the given pixel height.
    int Measure(const std::string& utf8, int pixelHeight);
    // The largest pixel height, from `pixelHeight` down to a readable
    // minimum, at which the text fits `maxWidth`.
    int FitHeight(const std::string& utf8, int pixelHeight, int maxWidth);
    // Draws the text centred in `box` (both ways, by the font's ascent and
    // descent).
    void DrawCentred(Canvas& canvas, const std::string& utf8, int pixelHeight, Rect box,
                     Rgb colour);

    // Characters of the text that the font has no glyph for.
    std::string MissingGlyphs(const std::string& utf8);

  private:
    bool SetHeight(int pixelHeight);

    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
};

constexpr int kSmallestReadableText = 9;
