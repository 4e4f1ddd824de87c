// The DC and GDI wrappers, drawn off-screen and probed pixel by pixel;
// and painting through CPaintDC, which validates what it painted.
#include <afxwin.h>

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class MemoryDCTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CClientDC screen(nullptr);
        ASSERT_NE(screen.m_hDC, nullptr);
        ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
        // A screen-compatible bitmap: a fresh memory DC would make it
        // monochrome.
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 40, 20));
        previous = dc.SelectObject(&bitmap);
        ASSERT_NE(previous, nullptr);
        dc.FillSolidRect(0, 0, 40, 20, kBlack);
    }
    void TearDown() override { dc.SelectObject(previous); }

    CDC dc;
    CBitmap bitmap;
    CBitmap* previous = nullptr;
};

TEST_F(MemoryDCTest, SelectObjectReturnsWhatWasSelected) {
    EXPECT_NE(previous->m_hObject, bitmap.m_hObject);
    CBitmap* current = dc.GetCurrentBitmap();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->m_hObject, bitmap.m_hObject);
    BITMAP info = {};
    ASSERT_TRUE(bitmap.GetBitmap(&info));
    EXPECT_EQ(info.bmWidth, 40);
    EXPECT_EQ(info.bmHeight, 20);
    EXPECT_EQ(CBitmap::FromHandle(static_cast<HBITMAP>(previous->m_hObject)), previous)
        << "one temporary wrapper per handle";
}

TEST_F(MemoryDCTest, FillsKeepTheirEdgesAndTheBackgroundColour) {
    dc.SetBkColor(RGB(1, 2, 3));
    dc.FillSolidRect(CRect(0, 0, 10, 10), kRed);
    EXPECT_EQ(dc.GetBkColor(), RGB(1, 2, 3)) << "FillSolidRect restores the background colour";
    CBrush green(kGreen);
    dc.FillRect(CRect(10, 0, 20, 10), &green);
    struct {
        int x, y;
        COLORREF colour;
    } probes[] = {{0, 0, kRed},    {9, 9, kRed},    {10, 0, kGreen},
                  {19, 9, kGreen}, {20, 0, kBlack}, {0, 10, kBlack}};
    for (const auto& p : probes)
        EXPECT_EQ(dc.GetPixel(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(MemoryDCTest, LinesBlitsAndStretches) {
    CPen pen(PS_SOLID, 1, kBlue);
    CPen* oldPen = dc.SelectObject(&pen);
    dc.MoveTo(0, 2);
    dc.LineTo(40, 2);
    dc.SelectObject(oldPen);
    EXPECT_EQ(dc.GetPixel(25, 2), kBlue);
    EXPECT_EQ(dc.GetPixel(25, 3), kBlack);

    CDC copy;
    ASSERT_TRUE(copy.CreateCompatibleDC(&dc));
    CBitmap copyBitmap;
    ASSERT_TRUE(copyBitmap.CreateCompatibleBitmap(&dc, 40, 20));
    CBitmap* oldCopy = copy.SelectObject(&copyBitmap);
    copy.FillSolidRect(0, 0, 40, 20, kGreen);
    ASSERT_TRUE(copy.BitBlt(0, 0, 40, 10, &dc, 0, 0, SRCCOPY));
    EXPECT_EQ(copy.GetPixel(25, 2), kBlue);
    EXPECT_EQ(copy.GetPixel(25, 15), kGreen);
    ASSERT_TRUE(copy.StretchBlt(0, 10, 40, 10, &dc, 0, 2, 20, 1, SRCCOPY));
    EXPECT_EQ(copy.GetPixel(5, 15), kBlue) << "one row stretched over ten";
    copy.SelectObject(oldCopy);
}

TEST_F(MemoryDCTest, TextIsDrawnWithTheSelectedFont) {
    CFont font;
    ASSERT_TRUE(font.CreateFont(-14, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH,
                                L"Tahoma"));
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    CRect rect(0, 0, 40, 20);
    dc.DrawText(CString(L"W"), rect, DT_LEFT | DT_TOP | DT_SINGLELINE);
    int lit = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x)
            lit += dc.GetPixel(x, y) != kBlack;
    }
    EXPECT_GT(lit, 0) << "the glyph left pixels";
    EXPECT_GT(dc.GetTextExtent(CString(L"WW")).cx, dc.GetTextExtent(CString(L"W")).cx);
    LOGFONTW logFont = {};
    ASSERT_TRUE(font.GetLogFont(&logFont));
    EXPECT_EQ(logFont.lfWeight, FW_BOLD);
    EXPECT_EQ(dc.SelectObject(oldFont)->m_hObject, font.m_hObject);
}

TEST(CGdiObjectTest, DestructorDeletesAndDetachKeeps) {
    HGDIOBJ kept;
    {
        CBrush brush(kRed);
        kept = brush.Detach();
    }
    LOGBRUSH info = {};
    EXPECT_EQ(GetObjectW(kept, sizeof(info), &info), static_cast<int>(sizeof(info)));
    EXPECT_EQ(info.lbColor, kRed);
    CBrush owner;
    ASSERT_TRUE(owner.Attach(kept));
    EXPECT_TRUE(owner.DeleteObject());
    EXPECT_EQ(owner.m_hObject, nullptr);
    EXPECT_EQ(GetObjectW(kept, sizeof(info), &info), 0) << "deleted";
}

class CPaintedWnd : public CWnd {
  public:
    int paints = 0;
    CRect paintRect;

  protected:
    afx_msg void OnPaint() {
        CPaintDC dc(this);
        ++paints;
        paintRect = dc.m_ps.rcPaint;
        dc.FillSolidRect(&dc.m_ps.rcPaint, kRed);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintedWnd, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(CPaintDCTest, PaintingValidatesTheWindow) {
    CPaintedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), L"painted", WS_POPUP | WS_VISIBLE, 0, 0, 50,
                             30, nullptr, nullptr));
    wnd.UpdateWindow();
    const int afterShow = wnd.paints;
    wnd.InvalidateRect(CRect(5, 5, 15, 15), FALSE);
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paints, afterShow + 1);
    EXPECT_EQ(wnd.paintRect, CRect(5, 5, 15, 15));
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paints, afterShow + 1) << "EndPaint validated the window";
    wnd.DestroyWindow();
}

} // namespace
