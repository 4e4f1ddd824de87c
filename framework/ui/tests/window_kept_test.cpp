// The window keeps its composed screen between paints and composes again
// only what changed. Whatever changes, and however it is changed (through
// the window, through an element's own setter, in a member the program
// sets directly, in the list's records in place, in the panel's surface,
// in the image table), the next paint must show exactly what a
// composition from nothing shows. Checked on a visible window by reading
// all of its pixels back from the screen.
#include "list_test_support.h"
#include "surface.h"
#include "window_fixture.h"

#include "ui/drawing_changes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

namespace {

constexpr int kWidth = 800, kHeight = 480;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kInk = RGB(250, 250, 250);
constexpr COLORREF kBarBack = RGB(40, 0, 80);
constexpr COLORREF kBarFill = RGB(240, 120, 0);
constexpr COLORREF kPanelFill = RGB(0, 90, 40);
constexpr RECT kPanelArea = {560, 300, 760, 400};
constexpr RECT kCallbackArea = {700, 420, 780, 470};

// What the draw callback paints: state of the program, outside the window.
// It draws with its own origin, as a program that moves the DC's origin
// to draw a part of its screen.
COLORREF g_callbackColour = RGB(255, 255, 0);
RECT g_callbackArea = kCallbackArea;
bool g_callbackDraws = true;
void DrawProgramArea(CDC* surface) {
    if (!g_callbackDraws)
        return;
    ::SetViewportOrgEx(surface->GetSafeHdc(), g_callbackArea.left, g_callbackArea.top, nullptr);
    surface->FillSolidRect(0, 0, g_callbackArea.right - g_callbackArea.left,
                           g_callbackArea.bottom - g_callbackArea.top, g_callbackColour);
}

// A screen with one of every kind of element, overlapping where the
// programs' screens overlap: buttons over the list, texts over buttons.
class KeptScreen {
  public:
    KeptScreen() : fixture(true) {
        CUL2DWindow& w = Window();
        fixture.AddButtons(6); // (100 i, 0) 90 x 90
        w.m_buttonArray[1].Label().SetText(L"OK");
        w.m_buttonArray[1].Label().SetRectSize(90, 90);
        w.m_buttonArray[1].Label().SetFormat(DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        w.m_buttonArray[1].Label().SetStyleNormal(true, 30, kInk);
        w.m_buttonArray[1].SetLabelShown(true);

        w.m_nTextCount = 2;
        for (int i = 0; i < 2; ++i) {
            CUL2DText& text = w.m_textArray[i];
            text.SetRect(20 + 200 * i, 400, 180, 40);
            text.SetFont(L"Vexa", kInk, FW_BOLD, 28, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            text.SetText(i == 0 ? L"12:00" : L"Track 1");
        }

        w.m_nImageCount = 2;
        for (int i = 0; i < 2; ++i) {
            CUL2DImageItem& item = w.m_imageArray[i];
            item.SetImage(kImageItem);
            item.SetFrameCount(2); // two frames of 100 x 200
            item.SetPos(560 + 110 * i, 120);
        }
        w.m_nRowImageCount = 1;
        w.m_imageArray[kFirstRowItem].SetImage(kImageRow);
        w.m_imageArray[kFirstRowItem].SetFrameCount(4);
        w.m_imageArray[kFirstRowItem].SetPos(600, 20);

        w.m_seekBar.SetRect(100, 360, 400, 20);
        w.m_seekBar.SetColours(RECT{0, 0, 400, 20}, RECT{0, 0, 400, 20}, kBarBack, kBarFill);
        w.m_seekBar.SetTotalTime(200);
        w.m_seekBar.SetCurrentTime(50);
        w.m_seekBar.SetVisible(true);

        CUL2DList& list = w.m_list;
        LayOutTestList(list); // (100, 50) 420 x 300, under the buttons
        list.m_pItemList = &items;
        list.m_nBackgroundImage = kImageOther;
        list.m_scrollBar.nTrackImage = kImageRow;
        list.m_scrollBar.nThumbImages[0] = list.m_scrollBar.nThumbImages[1] = kImageItem;
        for (int i = 0; i < 20; ++i) {
            CUL2DListItem record = FileRecord(L"");
            record.GetText(0)->strText.Format(L"Song %d", i);
            record.stateImages = {kImageNormal, kImagePressed, kImageSelected};
            items.AddItem(record);
        }
        list.SetVisible(true);
        // A copy shares the record's texts, as the programs' play lists do.
        copyOfRecord3 = *items.GetItem(3);

        w.m_panel.SetColours(kPanelVideoKey, kPanelFill, kPanelArea);
        w.m_panel.SetVisible(true);

        w.m_pfnDraw = DrawProgramArea;
        w.m_bDrawCallback = TRUE;
        g_callbackColour = RGB(255, 255, 0);
        g_callbackArea = kCallbackArea;
        g_callbackDraws = true;
    }

    CUL2DWindow& Window() { return fixture.Window(); }

    void Repaint() {
        Window().Invalidate(FALSE);
        Window().UpdateWindow();
    }
    // The window's pixels as the screen shows them.
    void ReadScreen(CTestSurface& out) {
        CClientDC dc(&Window());
        out.DC()->BitBlt(0, 0, kWidth, kHeight, &dc, 0, 0, SRCCOPY);
    }
    // The window composed from nothing, into a new surface.
    void ComposeFresh(CTestSurface& out) { Window().ComposeScreen(out.DC()); }

    CWindowFixture fixture;
    CUL2DItemList items;
    CUL2DListItem copyOfRecord3;
    // A program's surface the list copies picture cells from.
    CTestSurface pictures{60, 40, RGB(10, 200, 10)};
};

// "" when both hold the same pixels, else where they first differ.
std::string Difference(const CTestSurface& a, const CTestSurface& b) {
    int count = 0;
    std::string first;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (a.Pixel(x, y) == b.Pixel(x, y))
                continue;
            if (count++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels, first at " + first;
}

struct Change {
    const char* name;
    std::function<void(KeptScreen&)> apply;
};
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

// The table image that replaces a row's bitmap in one case.
COLORREF Magenta(int, int) {
    return RGB(255, 0, 255);
}

// Draws into a row's own bitmap, as a program does that makes a picture
// of the table in place: the row keeps its bitmap handle.
void FillRowBitmap(KeptScreen& s, TestImage image, const RECT& area, COLORREF colour) {
    CUL2DImageRow* row = s.fixture.Images()->FindRow(image);
    ASSERT_NE(row, nullptr);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    const HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), row->bitmap);
    ASSERT_NE(old, nullptr);
    dc.FillSolidRect(&area, colour);
    ::SelectObject(dc.GetSafeHdc(), old);
}

const Change kChanges[] = {
    // Buttons, through the window and through the element.
    {"button state through the window",
     [](KeptScreen& s) {
         s.Window().m_buttonArray[2].SetStateCount(2);
         s.Window().m_buttonArray[2].SetStateImages(1, kImageState1, kImageState1, kImageState1);
         s.Window().SetButtonState(2, 1);
     }},
    {"button pressed", [](KeptScreen& s) { s.Window().m_buttonArray[0].SetPressed(true); }},
    {"button selected", [](KeptScreen& s) { s.Window().SetButtonSelected(3, true, false); }},
    {"button disabled", [](KeptScreen& s) { s.Window().m_buttonArray[4].SetDisabled(true); }},
    {"button hidden", [](KeptScreen& s) { s.Window().m_buttonArray[5].SetVisible(false); }},
    {"button moved", [](KeptScreen& s) { s.Window().m_buttonArray[0].SetPos(600, 250); }},
    {"button label text", [](KeptScreen& s) { s.Window().SetButtonText(1, L"NO"); }},
    {"button label colour",
     [](KeptScreen& s) { s.Window().SetButtonTextStyleNormal(1, true, 30, RGB(0, 0, 0)); }},
    {"button label hidden", [](KeptScreen& s) { s.Window().ShowButtonText(1, false); }},
    {"buttons counted out", [](KeptScreen& s) { s.Window().m_nButtonCount = 2; }},
    // Texts.
    {"text changed", [](KeptScreen& s) { s.Window().SetText(0, L"12:01"); }},
    {"text colour", [](KeptScreen& s) { s.Window().m_textArray[1].SetTextColour(RGB(0, 0, 0)); }},
    {"text font",
     [](KeptScreen& s) {
         s.Window().SetTextFont(1, L"Vexa", kInk, FW_NORMAL, 18, DT_LEFT | DT_TOP);
     }},
    {"text moved", [](KeptScreen& s) { s.Window().m_textArray[0].SetRect(20, 440, 180, 40); }},
    {"text hidden", [](KeptScreen& s) { s.Window().m_textArray[1].SetVisible(false); }},
    {"text opaque",
     [](KeptScreen& s) {
         s.Window().m_textArray[0].SetBackgroundColour(RGB(0, 0, 255));
         s.Window().SetTextTransparent(0, false);
     }},
    // Image items and the row.
    {"image item image", [](KeptScreen& s) { s.Window().m_imageArray[1].SetImage(kImageOther); }},
    {"image item hidden", [](KeptScreen& s) { s.Window().ShowImageItem(1, false, false); }},
    {"row item hidden", [](KeptScreen& s) { s.Window().ShowRowItem(0, false, false, false); }},
    // The seek bar.
    {"seek bar position", [](KeptScreen& s) { s.Window().m_seekBar.SetCurrentTime(150); }},
    {"seek bar colours",
     [](KeptScreen& s) {
         s.Window().m_seekBar.SetColours(RECT{0, 0, 400, 20}, RECT{0, 0, 400, 20}, kBarFill,
                                         kBarBack);
     }},
    {"seek bar hidden", [](KeptScreen& s) { s.Window().m_seekBar.SetVisible(false); }},
    // The list: its records change in place, unmarked.
    {"list record text in place",
     [](KeptScreen& s) { s.items.GetItem(1)->GetText(0)->strText = L"Another song"; }},
    {"list record pressed in place", [](KeptScreen& s) { s.items.GetItem(2)->bPressed = 1; }},
    {"list record text through a copy sharing it",
     [](KeptScreen& s) { s.copyOfRecord3.GetText(0)->strText = L"Shared"; }},
    // Pointers taken before a paint and written after it, as a program
    // keeps a record while it works (or a paint on another thread lands
    // between the accessor and the store).
    {"list record text through a pointer kept across a paint",
     [](KeptScreen& s) {
         CUL2DListItemText* name = s.items.GetItem(4)->GetText(0);
         s.Repaint();
         name->strText = L"Written later";
     }},
    {"list record selected through a pointer kept across a paint",
     [](KeptScreen& s) {
         CUL2DListItem* record = s.items.GetItem(5);
         s.Repaint();
         record->bSelected = 1;
     }},
    {"list next page", [](KeptScreen& s) { s.Window().m_list.SetTopIndex(6); }},
    {"list column colour in place",
     [](KeptScreen& s) { s.Window().m_list.m_layout.textColumns.items[0].crNormal = kInk; }},
    {"list records of another list assigned",
     [](KeptScreen& s) {
         CUL2DItemList other;
         FillList(other, 3);
         s.items = other;
     }},
    {"list picture surface drawn in place",
     [](KeptScreen& s) {
         CUL2DList& list = s.Window().m_list;
         list.m_layout.AllocPictureColumns(1);
         list.m_layout.pictureColumns.items[0].rect = RECT{400, 55, 460, 95};
         CUL2DListItem* record = s.items.GetItem(0);
         record->AllocPictures(1);
         record->GetPicture(0)->pSurface = s.pictures.DC();
         record->GetPicture(0)->bFromSurface = 1;
         s.Repaint();
         s.pictures.Fill(RGB(200, 10, 200));
     }},
    {"list background in place",
     [](KeptScreen& s) { s.Window().m_list.m_nBackgroundImage = kImageBackground; }},
    {"list emptied", [](KeptScreen& s) { s.Window().m_list.m_pItemList = nullptr; }},
    {"list hidden", [](KeptScreen& s) { s.Window().m_list.SetVisible(false); }},
    {"list moved", [](KeptScreen& s) { s.Window().m_list.SetPos(120, 60); }},
    // The panel: the program draws into its surface.
    {"panel mode", [](KeptScreen& s) { s.Window().m_panel.SetMode(kPanelVideo, false); }},
    {"panel surface drawn in place",
     [](KeptScreen& s) {
         CUL2DPanel& panel = s.Window().m_panel;
         panel.SetMode(kPanelSurface, false);
         s.Repaint();
         panel.GetMemDC()->FillSolidRect(0, 0, 200, 100, RGB(200, 100, 50));
     }},
    {"panel hidden", [](KeptScreen& s) { s.Window().m_panel.SetVisible(false); }},
    // Members of the window the program sets directly.
    {"background image", [](KeptScreen& s) { s.Window().m_nBackgroundImage = kImageOther; }},
    {"background plain colour",
     [](KeptScreen& s) {
         s.Window().m_nBackgroundImage = kNoImage;
         s.Window().m_crBackground = RGB(30, 60, 90);
     }},
    {"background keyed out",
     [](KeptScreen& s) {
         s.Window().m_bBackgroundTransparent = true;
         s.Window().m_crBackgroundKey = ColourOf(kImageBackground);
     }},
    {"frozen under a fill",
     [](KeptScreen& s) {
         s.Window().m_crFreeze = RGB(0, 0, 0);
         s.Window().m_bFreeze = true;
     }},
    {"list taken from the window", [](KeptScreen& s) { s.Window().m_pList = nullptr; }},
    // The image table.
    {"table row given another bitmap",
     [](KeptScreen& s) {
         CUL2DImageRow* row = s.fixture.Images()->FindRow(kImageNormal);
         HBITMAP old = row->bitmap;
         row->bitmap = MakeBitmap(200, 200, Magenta);
         DeleteObject(old);
     }},
    {"table bitmap drawn into in place",
     [](KeptScreen& s) {
         FillRowBitmap(s, kImageNormal, RECT{0, 0, 200, 100}, RGB(255, 0, 255));
     }},
    {"keyed table bitmap drawn into in place",
     [](KeptScreen& s) {
         // The item drawn keyed once, then part of its bitmap becomes the key.
         s.Window().m_imageArray[0].SetColourKey(ColourOf(kImageOther));
         s.Window().SetImageItemTransparent(0, true);
         s.Repaint();
         FillRowBitmap(s, kImageItem, RECT{0, 0, 100, 100}, ColourOf(kImageOther));
     }},
    // The draw callback's own state.
    {"callback state", [](KeptScreen&) { g_callbackColour = RGB(0, 255, 255); }},
    {"callback removed", [](KeptScreen& s) { s.Window().m_bDrawCallback = FALSE; }},
    {"callback draws elsewhere",
     [](KeptScreen&) {
         g_callbackArea = RECT{20, 20, 90, 60};
     }},
    {"callback draws nothing", [](KeptScreen&) { g_callbackDraws = false; }},
    {"callback draws elsewhere, then where it drew first",
     [](KeptScreen& s) {
         g_callbackArea = RECT{20, 20, 90, 60};
         s.Repaint();
         s.Repaint();
         g_callbackArea = kCallbackArea;
         g_callbackColour = RGB(0, 255, 255);
     }},
    // What is composed again under the callback is what a paint puts
    // back once the callback no longer draws there.
    {"list changed in place under the callback, then the callback gone",
     [](KeptScreen& s) {
         g_callbackArea = RECT{100, 50, 520, 350};
         s.Repaint();
         s.Repaint();
         s.items.GetItem(1)->GetText(0)->strText = L"Another song";
         s.Repaint();
         g_callbackDraws = false;
     }},
    {"callback off for a paint, then on and drawing elsewhere",
     [](KeptScreen& s) {
         s.Window().m_bDrawCallback = FALSE;
         s.Repaint();
         g_callbackArea = RECT{20, 20, 90, 60};
         s.Window().m_bDrawCallback = TRUE;
     }},
};

class KeptComposition : public ::testing::TestWithParam<Change> {};

TEST_P(KeptComposition, TheNextPaintShowsTheChangeAsAFreshCompositionDoes) {
    KeptScreen screen;
    screen.Repaint();
    screen.Repaint(); // the second paint from what the first kept
    CTestSurface before(kWidth, kHeight, kBlack);
    screen.ReadScreen(before);
    {
        CTestSurface fresh(kWidth, kHeight, kBlack);
        screen.ComposeFresh(fresh);
        ASSERT_EQ(Difference(before, fresh), "") << "before the change";
    }

    GetParam().apply(screen);
    screen.Repaint();
    CTestSurface after(kWidth, kHeight, kBlack);
    screen.ReadScreen(after);
    CTestSurface fresh(kWidth, kHeight, kBlack);
    screen.ComposeFresh(fresh);
    ASSERT_NE(Difference(before, fresh), "") << "the change shows in a fresh composition";
    EXPECT_EQ(Difference(after, fresh), "");
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfChange, KeptComposition, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// No rows of its own: the counting table draws from the fixture's.
CUL2DImageRow g_noRows[1] = {{1, L"", nullptr}};

// An image table that counts the draws of the window's background: whole,
// or in parts around the list, of which one starts at the window's corner.
class CCountingTable : public CUL2DImageTable {
  public:
    explicit CCountingTable(CUL2DImageTable& images)
        : CUL2DImageTable(g_noRows), m_images(images) {}
    void Draw(CDC* dc, int id, int x, int y) override {
        if (id == kImageBackground)
            ++backgroundDraws;
        m_images.Draw(dc, id, x, y);
    }
    void DrawPartEx(CDC* dc, int id, int x, int y, int w, int h, int sx, int sy,
                    DWORD rop) override {
        if (id == kImageBackground && x == 0 && y == 0)
            ++backgroundDraws;
        m_images.DrawPartEx(dc, id, x, y, w, h, sx, sy, rop);
    }
    int backgroundDraws = 0;

  private:
    CUL2DImageTable& m_images;
};

TEST(KeptScreenPaint, APaintWithNothingChangedComposesNothing) {
    KeptScreen screen;
    CUL2DWindow& w = screen.Window();
    CCountingTable counting(*screen.fixture.Images());
    w.SetImageTable(&counting);
    // The list's first draw makes its surface and text cells, which are
    // part of its state: the second paint composes its area once more.
    screen.Repaint();
    screen.Repaint();
    ASSERT_EQ(counting.backgroundDraws, 2);
    for (int i = 0; i < 3; ++i)
        screen.Repaint();
    EXPECT_EQ(counting.backgroundDraws, 2) << "paints with nothing changed";

    w.SetText(0, L"12:00"); // the text it has: no change
    w.m_buttonArray[0].SetPressed(false);
    screen.Repaint();
    EXPECT_EQ(counting.backgroundDraws, 2) << "setters that changed nothing";

    // The accessors programs write records through, only read; and a
    // record below the page written.
    const CString name = w.m_list.GetItem(1)->GetText(0)->strText;
    EXPECT_EQ(name, L"Song 1");
    EXPECT_NE(screen.items.GetItem(2), nullptr);
    screen.items.GetItem(19)->GetText(0)->strText = L"Below the page";
    screen.Repaint();
    EXPECT_EQ(counting.backgroundDraws, 2) << "records read, or written out of sight";

    // A list whose own state changed is composed again where it lies.
    w.m_list.SetScrollPosition(10);
    screen.Repaint();
    EXPECT_EQ(counting.backgroundDraws, 3) << "the list's area";
    screen.Repaint();
    EXPECT_EQ(counting.backgroundDraws, 3) << "nothing changed since";

    w.SetText(0, L"12:01");
    screen.Repaint();
    EXPECT_EQ(counting.backgroundDraws, 4) << "after a change";
}

DWORD WINAPI MoveSeekBar(void* window) {
    static_cast<CUL2DWindow*>(window)->m_seekBar.SetCurrentTime(190);
    return 0;
}

TEST(KeptScreenPaint, AChangeOnAnotherThreadShowsAtTheNextPaint) {
    KeptScreen screen;
    screen.Repaint();
    HANDLE thread = CreateThread(nullptr, 0, MoveSeekBar, &screen.Window(), 0, nullptr);
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
    CloseHandle(thread);
    screen.Repaint();
    CTestSurface after(kWidth, kHeight, kBlack);
    screen.ReadScreen(after);
    CTestSurface fresh(kWidth, kHeight, kBlack);
    screen.ComposeFresh(fresh);
    EXPECT_EQ(Difference(after, fresh), "");
}

TEST(DrawingChanges, OnlyChangesCountAndUncountedScopesNest) {
    CUL2DText text;
    text.SetText(L"a");
    uint32_t generation = DrawingGeneration();
    text.SetText(L"a");
    text.SetVisible(true);
    EXPECT_EQ(DrawingGeneration(), generation) << "the same values again";
    text.SetText(L"b");
    EXPECT_NE(DrawingGeneration(), generation);

    generation = DrawingGeneration();
    {
        CUL2DUncountedChanges outer;
        {
            CUL2DUncountedChanges inner;
            text.SetText(L"c");
        }
        text.SetText(L"d");
    }
    EXPECT_EQ(DrawingGeneration(), generation) << "inside the scopes";
    text.SetText(L"e");
    EXPECT_NE(DrawingGeneration(), generation) << "after them";
}

} // namespace
