#include "text_painter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <vector>

namespace {

std::vector<char32_t> DecodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

} // namespace

TextPainter::~TextPainter() {
    if (m_face)
        FT_Done_Face(m_face);
    if (m_library)
        FT_Done_FreeType(m_library);
}

bool TextPainter::Open(const std::string& fontPath, std::string& error) {
    if (FT_Init_FreeType(&m_library) != 0) {
        error = "FreeType did not start";
        return false;
    }
    if (FT_New_Face(m_library, fontPath.c_str(), 0, &m_face) != 0) {
        error = "cannot open the font " + fontPath;
        return false;
    }
    return true;
}

bool TextPainter::SetHeight(int pixelHeight) {
    return FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(pixelHeight)) == 0;
}

int TextPainter::Measure(const std::string& utf8, int pixelHeight) {
    if (!SetHeight(pixelHeight))
        return 0;
    long advance = 0;
    for (char32_t cp : DecodeUtf8(utf8))
        if (FT_Load_Char(m_face, cp, FT_LOAD_DEFAULT) == 0)
            advance += m_face->glyph->advance.x;
    return static_cast<int>((advance + 63) >> 6);
}

int TextPainter::FitHeight(const std::string& utf8, int pixelHeight, int maxWidth) {
    while (pixelHeight > kSmallestReadableText && Measure(utf8, pixelHeight) > maxWidth)
        --pixelHeight;
    return pixelHeight;
}

void TextPainter::DrawCentred(Canvas& canvas, const std::string& utf8, int pixelHeight, Rect box,
                              Rgb colour) {
    const int width = Measure(utf8, pixelHeight);
    const int ascent = static_cast<int>(m_face->size->metrics.ascender >> 6);
    const int descent = static_cast<int>(-m_face->size->metrics.descender >> 6);
    int penX64 = (box.x + (box.w - width) / 2) * 64;
    const int baseline = box.y + (box.h - (ascent + descent)) / 2 + ascent;
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (FT_Load_Char(m_face, cp, FT_LOAD_RENDER) != 0)
            continue;
        const FT_GlyphSlot g = m_face->glyph;
        const int left = (penX64 >> 6) + g->bitmap_left;
        const int top = baseline - g->bitmap_top;
        for (unsigned row = 0; row < g->bitmap.rows; ++row)
            for (unsigned col = 0; col < g->bitmap.width; ++col)
                canvas.Blend(left + static_cast<int>(col), top + static_cast<int>(row), colour,
                             g->bitmap.buffer[row * g->bitmap.pitch + col]);
        penX64 += static_cast<int>(g->advance.x);
    }
}

std::string TextPainter::MissingGlyphs(const std::string& utf8) {
    std::string missing;
    std::vector<char32_t> cps = DecodeUtf8(utf8);
    size_t byte = 0;
    for (char32_t cp : cps) {
        const size_t length = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
        if (cp != U' ' && FT_Get_Char_Index(m_face, cp) == 0)
            missing += utf8.substr(byte, length);
        byte += length;
    }
    return missing;
}
