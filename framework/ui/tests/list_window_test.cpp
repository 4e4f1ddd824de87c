// The list view as the window's own element: painted with the window,
// handed its touches and its timers, and posting to the program's main
// window and to the window titled "PHOTO_WINDOW".
#include "list_test_support.h"
#include "surface.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr UINT kNextArrowPress = WM_APP + 20;

// The photo viewer's window, here in the test's process: it keeps the
// page messages it receives.
class CPageWindow : public CWnd {
  public:
    std::vector<Post> pages;

  protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kTestPageChange)
            pages.push_back(Post{message, wParam, lParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class ListOnWindow : public ::testing::Test {
  protected:
    explicit ListOnWindow(bool visible = false) : fixture(visible) {}
    void SetUp() override {
        CUL2DList& list = fixture.Window().m_list;
        LayOutTestList(list);
        list.m_uiMsgNextArrowPress = kNextArrowPress;
        list.m_pItemList = &items;
        list.m_nBackgroundImage = kImageOther;
        list.m_prevArrow.nNormalImage = list.m_nextArrow.nNormalImage = kImageNormal;
        list.m_prevArrow.nDisabledImage = list.m_nextArrow.nDisabledImage = kImageDisabled;
        list.m_prevArrow.nPressedImage = list.m_nextArrow.nPressedImage = kImagePressed;
        list.m_scrollBar.nTrackImage = kImageRow;
        list.m_scrollBar.nThumbImages[0] = list.m_scrollBar.nThumbImages[1] = kImageItem;
        for (int i = 0; i < 200; ++i) {
            CUL2DListItem record = FileRecord(L"");
            record.stateImages = {kImageNormal, kImagePressed, kImageSelected};
            items.AddItem(record);
        }
        ASSERT_TRUE(photo.CreateEx(0, AfxRegisterWndClass(0), L"PHOTO_WINDOW", WS_POPUP, 0, 0, 10,
                                   10, nullptr, nullptr));
    }
    void TearDown() override { photo.DestroyWindow(); }
    CUL2DList& List() { return fixture.Window().m_list; }

    CWindowFixture fixture;
    CUL2DItemList items;
    CPageWindow photo;
};

TEST_F(ListOnWindow, TheWindowTakesItsListAndHandsItItsHostAndImages) {
    EXPECT_EQ(List().GetHostWindow(), &fixture.Window());
    EXPECT_EQ(List().GetImageTable(), fixture.Images());
    EXPECT_EQ(fixture.Window().m_pList, &List());
}

TEST_F(ListOnWindow, APaintDrawsRowsArrowsAndThumbWhereTheLayoutPutsThem) {
    CTestSurface screen(800, 480, RGB(1, 2, 3));
    fixture.Window().ComposeScreen(screen.DC());
    EXPECT_EQ(screen.Pixel(104, RowPoint(0).y), ColourOf(kImageNormal));
    EXPECT_EQ(screen.Pixel(104, RowPoint(5).y), ColourOf(kImageNormal));
    EXPECT_EQ(screen.Pixel(500, 70), ColourOf(kImageDisabled)) << "previous arrow";
    EXPECT_EQ(screen.Pixel(500, 330), ColourOf(kImageNormal)) << "next arrow";
    EXPECT_EQ(screen.Pixel(500, 100), ColourOf(kImageItem)) << "thumb";
    EXPECT_EQ(screen.Pixel(500, 250), ColourOf(kImageRow)) << "track";
    EXPECT_EQ(screen.Pixel(50, 50), ColourOf(kImageBackground)) << "the window around it";
}

TEST_F(ListOnWindow, TheArrowPagesOnTheWindowsTimerAndTellsThePhotoWindow) {
    fixture.Tap(500, 330);
    EXPECT_EQ(fixture.TakePosts(), (std::vector<Post>{{kNextArrowPress, 0, 0}}));
    ASSERT_TRUE(fixture.PumpUntil([&] { return List().GetTopIndex() == 6; }))
        << "the page timer of the window turns the page";
    ASSERT_TRUE(fixture.PumpUntil([&] { return !photo.pages.empty(); }));
    EXPECT_EQ(photo.pages, (std::vector<Post>{{kTestPageChange, 6, 1}}));

    // A tap on a row of the new page reports that row to the main window.
    fixture.Tap(200, RowPoint(1).y);
    EXPECT_EQ(fixture.TakePosts(), (std::vector<Post>{{kTestFileTap, 7, -1}}));
}

TEST_F(ListOnWindow, AHoverReachesNoList) {
    items.GetItem(0)->nItemType = kListItemFolder;
    fixture.Down(200, RowPoint(0).y);
    EXPECT_TRUE(items.GetItem(0)->bPressed);
    fixture.Move(10, 10, false); // no button down: a mouse hovering
    EXPECT_TRUE(items.GetItem(0)->bPressed);
    fixture.Up(200, RowPoint(0).y);
    EXPECT_FALSE(items.GetItem(0)->bPressed);
    EXPECT_EQ(fixture.TakePosts(), (std::vector<Post>{{kTestFolderTap, 0, 1}}));
}

// A button whose rectangle reaches over the list's top edge, as the
// movie screen's folder button does: drawn after the list, it stays on top
// whichever way the list alone is drawn again.
class ListUnderAButton : public ListOnWindow {
  protected:
    ListUnderAButton() : ListOnWindow(true) {}
    void SetUp() override {
        ListOnWindow::SetUp();
        fixture.AddButtons(2);
        // Button 1 covers (100, 0) .. (190, 90): the list's top 40 rows of
        // pixels at its left end.
        fixture.Window().m_buttonArray[1].SetStateImages(0, kImageState1, kImagePressed,
                                                         kImageSelected);
        fixture.Window().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    COLORREF OnScreen(int x, int y) {
        CClientDC dc(&fixture.Window());
        return dc.GetPixel(x, y);
    }
};

TEST_F(ListUnderAButton, TheButtonStaysOverTheListRedrawnAlone) {
    const struct {
        const char* name;
        std::function<void()> redraw;
    } cases[] = {
        {"the window's list redraw", [&] { fixture.Window().RedrawList(); }},
        {"the list's own redraw", [&] { List().SelectItem(1, true); }},
        {"a page turned by the arrow",
         [&] {
             fixture.Tap(500, 330);
             EXPECT_TRUE(fixture.PumpUntil([&] { return List().GetTopIndex() == 6; }));
         }},
    };
    ASSERT_EQ(OnScreen(150, 70), ColourOf(kImageState1)) << "painted";
    ASSERT_EQ(OnScreen(200, RowPoint(1).y), ColourOf(kImageNormal)) << "a row beside it";
    for (const auto& c : cases) {
        c.redraw();
        EXPECT_EQ(OnScreen(150, 70), ColourOf(kImageState1)) << c.name << ": over the list";
        EXPECT_EQ(OnScreen(150, 89), ColourOf(kImageState1)) << c.name << ": its bottom row";
        EXPECT_EQ(OnScreen(150, 91), ColourOf(kImageNormal)) << c.name << ": the row below it";
        EXPECT_EQ(OnScreen(250, 70), ColourOf(kImageNormal)) << c.name << ": the row beside it";
    }
}

} // namespace
