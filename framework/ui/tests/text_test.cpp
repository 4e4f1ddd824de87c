// Text elements: the end ellipsis and line breaking are checked by
// measuring the result, the placement of lines by where ink appears, and
// the marquee by the text it shows on each tick.
#include "ui/text.h"
#include "ui/text_layout.h"

#include "surface.h"

#include <gtest/gtest.h>

namespace {

// Every character 10 pixels wide.
int TenPixelsEach(const wchar_t*, int count) {
    return 10 * count;
}

constexpr COLORREF kInk = RGB(255, 255, 255);
constexpr COLORREF kPaper = RGB(0, 0, 0);

// A DC with the unit's font selected, for measuring.
class CFontDC {
  public:
    explicit CFontDC(int height) : m_surface(8, 8, kPaper) {
        m_font.CreateFont(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0,
                          CLIP_STROKE_PRECIS, CLEARTYPE_QUALITY, 0, L"Vexa");
        m_old = m_surface.DC()->SelectObject(&m_font);
    }
    ~CFontDC() { m_surface.DC()->SelectObject(m_old); }
    int Width(const CString& text) { return MeasureIn(m_surface.DC())(text, text.GetLength()); }
    TextMeasure Measure() { return MeasureIn(m_surface.DC()); }

  private:
    CTestSurface m_surface;
    CFont m_font;
    CFont* m_old;
};

// The first and last rows (or columns) of the surface that hold ink, or
// {-1, -1}.
std::pair<int, int> InkSpan(const CTestSurface& surface, int width, int height, bool rows) {
    const int lines = rows ? height : width;
    const int along = rows ? width : height;
    int first = -1, last = -1;
    for (int line = 0; line < lines; ++line)
        for (int i = 0; i < along; ++i)
            if ((rows ? surface.Pixel(i, line) : surface.Pixel(line, i)) != kPaper) {
                if (first < 0)
                    first = line;
                last = line;
                break;
            }
    return {first, last};
}
std::pair<int, int> InkRows(const CTestSurface& surface, int width, int height) {
    return InkSpan(surface, width, height, true);
}
std::pair<int, int> InkColumns(const CTestSurface& surface, int width, int height) {
    return InkSpan(surface, width, height, false);
}

CString Joined(const std::vector<CString>& lines) {
    CString all;
    for (const CString& line : lines)
        all += line + L"|";
    return all;
}

} // namespace

TEST(TextEllipsis, CutsToTheLongestPrefixThatFitsWithTheDots) {
    struct Case {
        const wchar_t* text;
        int width;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"ABCDEFGHIJ", 100, L"ABCDEFGHIJ"}, // exactly as wide: kept
        {L"ABCDEFGHIJ", 99, L"ABCDEF..."},   // 90 < 99
        {L"ABCDEFGHIJ", 90, L"ABCDE..."},    // strictly narrower: 90 is not
        {L"ABCDEFGHIJ", 20, L"..."},         // nothing fits: the dots alone
        {L"", 0, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitWithEllipsis(CString(c.text), c.width, TenPixelsEach), CString(c.expected))
            << c.text << " in " << c.width;
}

TEST(TextEllipsis, MeasuredWithTheUnitsFont) {
    CFontDC dc(24);
    const CString text(L"Twenty characters !!"); // 20 characters
    // Widths the whole text overflows, whatever the face's metrics.
    const int whole = dc.Width(text);
    for (int width : {whole / 3, whole * 2 / 3, whole - 2}) {
        SCOPED_TRACE(width);
        const CString fitted = FitWithEllipsis(text, width, dc.Measure());
        ASSERT_GE(fitted.GetLength(), 3);
        EXPECT_EQ(fitted.Right(3), CString(L"..."));
        const int kept = fitted.GetLength() - 3;
        EXPECT_EQ(fitted.Left(kept), text.Left(kept));
        EXPECT_LT(dc.Width(fitted), width) << "narrower than the width";
        if (kept + 1 < text.GetLength()) {
            EXPECT_GE(dc.Width(text.Left(kept + 1) + L"..."), width) << "the longest such prefix";
        }
    }
}

TEST(TextLines, SplitAtLineBreaks) {
    EXPECT_EQ(Joined(SplitLines(CString(L"A\nB"))), CString(L"A|B|"));
    EXPECT_EQ(Joined(SplitLines(CString(L"A\n\nB\n"))), CString(L"A||B||"));
    EXPECT_EQ(Joined(SplitLines(CString(L""))), CString(L"|"));
}

TEST(TextLines, BreakByWidthAtSpacesThenCharacters) {
    struct Case {
        const wchar_t* text;
        int width;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"one two three", 200, L"one two three|"},
        {L"one two three", 70, L"one two|three|"}, // "one two" is 70
        {L"one two three", 69, L"one|two|three|"},
        {L"abcdefghij xy", 40, L"abcd|efgh|ij|xy|"}, // a word too wide breaks inside
        {L"a\nb c", 30, L"a|b c|"},                  // the line break comes first
        {L"abc", 5, L"a|b|c|"},                      // at least one character a line
    };
    for (const Case& c : cases)
        EXPECT_EQ(Joined(BreakLines(CString(c.text), c.width, TenPixelsEach)), CString(c.expected))
            << c.text << " in " << c.width;
}

TEST(TextLines, BrokenLinesFitWhenMeasuredWithTheUnitsFont) {
    CFontDC dc(20);
    const CString text(L"The quick brown fox jumps over the lazy dog again and again");
    const int width = 150;
    const std::vector<CString> lines = BreakLines(text, width, dc.Measure());
    ASSERT_GT(lines.size(), 2u);
    CString rejoined;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(dc.Width(lines[i]), width) << "line " << i;
        if (i + 1 < lines.size()) {
            const int nextWord = lines[i + 1].Find(L' ');
            const CString longer =
                lines[i] + L" " + (nextWord < 0 ? lines[i + 1] : lines[i + 1].Left(nextWord));
            EXPECT_GT(dc.Width(longer), width) << "line " << i << " could take one more word";
        }
        rejoined += (i ? L" " : L"") + lines[i];
    }
    EXPECT_EQ(rejoined, text);
}

class TextDrawTest : public ::testing::Test {
  protected:
    CTestSurface surface{400, 300, kPaper};
    CUL2DText text;
    void SetUp() override {
        text.SetFont(L"Vexa", kInk, FW_BOLD, 30, DT_LEFT | DT_TOP | DT_SINGLELINE);
        text.SetRect(100, 150, 200, 40);
    }
};

TEST_F(TextDrawTest, MultiLineStacksEarlierLinesAboveTheRectangle) {
    text.SetMultiLine(true);
    text.SetText(CString(L"A\nB"));
    text.Draw(surface.DC(), false);
    const auto ink = InkRows(surface, 400, 300);
    EXPECT_GE(ink.first, 150 - 40) << "A lies in the rectangle's height above it";
    EXPECT_LT(ink.first, 150);
    EXPECT_GE(ink.second, 150) << "B lies in the rectangle";
    EXPECT_LT(ink.second, 190);
}

TEST_F(TextDrawTest, WrapModeDrawsLinesDownwardsFromTheTop) {
    text.SetMultiLine(true);
    text.SetWrap(true);
    text.SetText(CString(L"WWWW WWWW WWWW WWWW"));
    text.Draw(surface.DC(), false);
    const auto ink = InkRows(surface, 400, 300);
    EXPECT_GE(ink.first, 150);
    EXPECT_GE(ink.second, 190) << "later lines go below the rectangle";
    const auto columns = InkColumns(surface, 400, 300);
    EXPECT_GE(columns.first, 100);
    EXPECT_LT(columns.second, 300) << "every line within the width";
}

TEST_F(TextDrawTest, AlignModeCentresAndKeepsTheAlignFormat) {
    text.SetFont(L"Vexa", kInk, FW_BOLD, 30, DT_CENTER | DT_VCENTER);
    text.SetAlignMode(true);
    text.SetText(CString(L"IIII"));
    text.Draw(surface.DC(), false);
    EXPECT_EQ(text.GetFontDesc().format, static_cast<UINT>(TA_CENTER));
    const auto columns = InkColumns(surface, 400, 300);
    ASSERT_GE(columns.first, 0);
    EXPECT_NEAR((columns.first + columns.second) / 2.0, 200.0, 3.0) << "centred on x 200";
    EXPECT_EQ(surface.DC()->GetTextAlign(), static_cast<UINT>(TA_LEFT | TA_TOP))
        << "the DC's alignment is left as it was";
}

TEST_F(TextDrawTest, EllipsisKeepsTheInkInsideTheWidth) {
    text.SetEllipsis(true);
    text.SetText(CString(L"WWWWWWWWWWWWWWWWWWWW"));
    text.Draw(surface.DC(), false);
    const auto columns = InkColumns(surface, 400, 300);
    EXPECT_GE(columns.first, 100);
    EXPECT_LT(columns.second, 300);
}

TEST_F(TextDrawTest, OpaqueBackgroundsAndHiddenElements) {
    text.SetTransparent(false);
    text.SetBackgroundColour(RGB(0, 0, 90));
    text.Draw(surface.DC(), false);
    EXPECT_EQ(surface.Pixel(100, 150), RGB(0, 0, 90));
    EXPECT_EQ(surface.Pixel(299, 189), RGB(0, 0, 90));
    EXPECT_EQ(surface.Pixel(300, 190), kPaper);

    surface.Fill(kPaper);
    text.SetBackgroundOffset(10, 20);
    text.Draw(surface.DC(), true);
    EXPECT_EQ(surface.Pixel(110, 170), RGB(0, 0, 90)) << "shift moves the rectangle";
    EXPECT_EQ(surface.Pixel(105, 160), kPaper);

    surface.Fill(kPaper);
    text.SetVisible(false);
    text.Draw(surface.DC(), false);
    EXPECT_TRUE(surface.AllPixels(kPaper));
}

TEST(TextFont, SetFontMakesTheFontOfTheRecord) {
    CUL2DText text;
    text.SetFont(L"Vexa", RGB(1, 2, 3), FW_BOLD, 22, DT_CENTER);
    LOGFONTW font{};
    ASSERT_GT(text.GetFont()->GetLogFont(&font), 0);
    EXPECT_EQ(font.lfHeight, 22);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(font.lfClipPrecision, CLIP_STROKE_PRECIS);
    EXPECT_EQ(font.lfQuality, CLEARTYPE_QUALITY);
    EXPECT_STREQ(font.lfFaceName, L"Vexa");
    EXPECT_EQ(text.GetFontDesc().colour, RGB(1, 2, 3));

    text.SetFont(L"Vexa", 0, FW_NORMAL, 18, 0, ANTIALIASED_QUALITY);
    ASSERT_GT(text.GetFont()->GetLogFont(&font), 0);
    EXPECT_EQ(font.lfQuality, ANTIALIASED_QUALITY);
    EXPECT_EQ(font.lfHeight, 18);
}

TEST(TextMarquee, StepsThroughTheTextAndWraps) {
    CUL2DText text;
    text.SetText(CString(L"ABCDE"));
    text.SetMarquee(true, 9, 100);
    EXPECT_FALSE(text.StepMarquee(8)) << "another timer";
    const wchar_t* const shown[] = {L"ABCDE", L"BCDE", L"CDE", L"DE", L"E", L"ABCDE"};
    for (const wchar_t* expected : shown) {
        EXPECT_TRUE(text.StepMarquee(9));
        EXPECT_EQ(text.GetMarqueeText(), CString(expected));
    }
}

TEST(TextMarquee, NewTextGoesOnFromThePosition) {
    CUL2DText text;
    text.SetText(CString(L"ABCDE"));
    text.SetMarquee(true, 9, 100);
    text.StepMarquee(9);
    text.StepMarquee(9); // next from position 2
    text.SetText(CString(L"VWXYZ"));
    EXPECT_EQ(text.GetMarqueeText(), CString(L"VWXYZ")) << "shown whole until the next tick";
    text.StepMarquee(9);
    EXPECT_EQ(text.GetMarqueeText(), CString(L"XYZ"));
}

TEST(TextMarquee, WrapsAgainAfterTheTextGotShorter) {
    CUL2DText text;
    text.SetText(CString(L"ABCDEFGH"));
    text.SetMarquee(true, 9, 100);
    for (int i = 0; i < 6; ++i)
        text.StepMarquee(9);
    text.SetText(CString(L"XY")); // position 6 lies past its end
    const wchar_t* const shown[] = {L"XY", L"Y", L"XY", L"Y"};
    for (const wchar_t* expected : shown) {
        text.StepMarquee(9);
        EXPECT_EQ(text.GetMarqueeText(), CString(expected));
    }
    text.SetText(CString(L""));
    text.StepMarquee(9);
    EXPECT_EQ(text.GetMarqueeText(), CString(L""));
    EXPECT_EQ(text.GetMarqueePosition(), 0);
}
