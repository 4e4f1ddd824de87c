// The unit's font as the programs use it: some only name "Vexa", others
// first add \ResidentFlash\System\Vexa.ttf. Either way the face must be
// found and must draw Hangul.
#include <gtest/gtest.h>
#include <windows.h>

namespace {

const wchar_t kVexaFile[] = L"\\ResidentFlash\\System\\Vexa.ttf";
const wchar_t kHangul[] = L"\xAC00\xB098\xB2E4\xC74C\xC545"; // 가나다음악

struct FaceReport {
    bool found = false;
    bool hangul = false;
};

int CALLBACK OnFamily(const LOGFONTW* lf, const TEXTMETRICW*, DWORD, LPARAM param) {
    auto* report = reinterpret_cast<FaceReport*>(param);
    report->found = true;
    if (lf->lfCharSet == HANGEUL_CHARSET)
        report->hangul = true;
    return 1;
}

FaceReport EnumerateVexa() {
    FaceReport report;
    HDC dc = GetDC(nullptr);
    LOGFONTW lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    wcscpy(lf.lfFaceName, L"Vexa");
    EnumFontFamiliesExW(dc, &lf, OnFamily, reinterpret_cast<LPARAM>(&report), 0);
    ReleaseDC(nullptr, dc);
    return report;
}

struct SelectedFace {
    wchar_t name[LF_FACESIZE] = {};
    int missingHangul = 0; // characters of kHangul without a glyph
};

// What GDI gives for "Vexa" at 24 pixels. An unknown name would fall back
// to some default face, which may well have Hangul too, so the face name
// tells whether "Vexa" itself was found.
SelectedFace SelectVexa() {
    SelectedFace result;
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateFontW(24, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0,
                             0, L"Vexa");
    EXPECT_NE(font, nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    WORD glyphs[16] = {};
    const int count = static_cast<int>(wcslen(kHangul));
    EXPECT_EQ(GetGlyphIndicesW(dc, kHangul, count, glyphs, GGI_MARK_NONEXISTING_GLYPHS),
              static_cast<DWORD>(count));
    for (int i = 0; i < count; ++i)
        if (glyphs[i] == 0xFFFF)
            ++result.missingHangul;
    EXPECT_GT(GetTextFaceW(dc, LF_FACESIZE, result.name), 0);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    return result;
}

// The width in pixels of `text` drawn in Vexa at `height` (cell height, as
// the screens create their fonts).
int TextWidth(const wchar_t* text, int height) {
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                             0, 0, L"Vexa");
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size = {};
    GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    return size.cx;
}

} // namespace

// gtest runs these in order: the first sees only what a program that names
// the font sees, the second adds the file as the media programs do.
TEST(VexaFont, NamedOnlyDrawsHangul) {
    const SelectedFace face = SelectVexa();
    EXPECT_STREQ(face.name, L"Vexa");
    EXPECT_EQ(face.missingHangul, 0);
}

TEST(VexaFont, AddedFileIsFamilyVexaWithHangul) {
    ASSERT_NE(GetFileAttributesW(kVexaFile), INVALID_FILE_ATTRIBUTES)
        << "Vexa.ttf not in the image";
    ASSERT_GT(AddFontResourceW(kVexaFile), 0);
    const FaceReport report = EnumerateVexa();
    EXPECT_TRUE(report.found);
    EXPECT_TRUE(report.hangul);
    const SelectedFace face = SelectVexa();
    EXPECT_STREQ(face.name, L"Vexa");
    EXPECT_EQ(face.missingHangul, 0);
    // Where the runner installed the same file for every program, Wine
    // takes the added copy for the installed one and has nothing to remove.
    RemoveFontResourceW(kVexaFile);
}

// The unit's boxes were laid out for its font: the status bars' date and
// clock line and the time bar's times fit theirs.
TEST(VexaFont, StatusAndTimeTextsFitTheirBoxes) {
    struct Case {
        const wchar_t* text;
        int height;
        int box;
    };
    const Case cases[] = {
        {L"12\xC6D4"
         L"31\xC77C (\xC218)12:59",
         26, 188}, // 12월31일 (수)12:59
        {L"00:00:00", 26, 90},
        {L"88:88:88", 26, 90},
    };
    // Measured in the face the file holds, as the media programs add it.
    ASSERT_GT(AddFontResourceW(kVexaFile), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.height << ", box " << c.box);
        EXPECT_LE(TextWidth(c.text, c.height), c.box - 4);
    }
    RemoveFontResourceW(kVexaFile);
}
