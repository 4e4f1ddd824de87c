// PopupView without a window: what each kind shows, what each answer
// posts, and the sequences in which answers meet (the enter key, the
// timers, follow-up kinds from the controller).
#include "popup_layout.h"
#include "popup_pages.h"
#include "popup_start_kind.h"
#include "popup_view.h"

#include "common/message_codes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace g2c = ipc::gui_to_controller;
namespace c2g = ipc::controller_to_gui;

struct Post {
    uint32_t code;
    int32_t value;
    bool operator==(const Post& other) const { return code == other.code && value == other.value; }
};

std::string Describe(const std::vector<Post>& posts) {
    std::string text = "{";
    for (const Post& post : posts)
        text += " " + std::to_string(post.code) + "/" + std::to_string(post.value);
    return text + " }";
}

// Records what the view asks for; timers run until killed or fired.
class FakeActions : public PopupActions {
  public:
    void PostToController(uint32_t code, int32_t value) override { posts.push_back({code, value}); }
    void StartTimer(uint32_t id, uint32_t periodMs) override { timers[id] = periodMs; }
    void KillTimer(uint32_t id) override { timers.erase(id); }
    void ResetSystem() override { ++resets; }
    bool IsNavigationRunning() override { return navigationRunning; }
    void Wait(uint32_t ms) override { waits.push_back(ms); }
    void RedrawPage(const PopupScreen&) override { ++redraws; }
    void ShowFrame() override { ++framesShown; }

    std::vector<Post> posts;
    std::map<uint32_t, uint32_t> timers;
    int resets = 0;
    bool navigationRunning = false;
    std::vector<uint32_t> waits;
    int redraws = 0;
    int framesShown = 0;
};

bool SameScreen(const PopupScreen& a, const PopupScreen& b) {
    for (size_t i = 0; i < kPopupButtonCount; ++i) {
        if (a.buttons[i].visible != b.buttons[i].visible ||
            a.buttons[i].disabled != b.buttons[i].disabled)
            return false;
    }
    for (size_t i = 0; i < kPopupItemCount; ++i) {
        const PopupItemState &x = a.items[i], &y = b.items[i];
        if (x.visible != y.visible || x.x != y.x || x.y != y.y || x.frame != y.frame)
            return false;
    }
    return true;
}

class PopupViewTest : public ::testing::Test {
  protected:
    // A timer fires only while it runs, as on the frame.
    void Fire(uint32_t id) {
        if (m_actions.timers.count(id))
            m_view.OnTimer(id);
    }
    void Enter() { m_view.OnControllerMessage(c2g::CONTROLLER_2_POPUP_TIMEOUT, 0); }
    void SwitchByController(int32_t kind) {
        m_view.OnControllerMessage(c2g::POPUP_CTR_CREATE_POPUP_SCREEN, kind);
    }
    std::set<int> VisibleButtons() const {
        std::set<int> shown;
        for (size_t i = 0; i < kPopupButtonCount; ++i) {
            if (m_view.Screen().buttons[i].visible)
                shown.insert(static_cast<int>(i));
        }
        return shown;
    }

    FakeActions m_actions;
    PopupView m_view{m_actions};
};

struct ItemShown {
    int item, frame, x, y;
};

struct KindCase {
    int32_t kind;
    std::set<int> buttons;
    std::vector<ItemShown> items;
    int32_t origin; // starting from 0
    uint32_t timer; // 0: none
    uint32_t periodMs;
    bool showsFrame;
    bool redraws;
};

const KindCase kKindCases[] = {
    {0, {0, 1}, {}, 0, 1, 4000, true, true},
    {1, {0, 1}, {}, 1, 1, 4000, true, true},
    {2, {0, 1}, {}, 2, 1, 4000, true, true},
    {3, {0, 1}, {}, 3, 1, 4000, true, true},
    {4, {0, 1}, {}, 4, 1, 4000, true, true},
    {5, {0, 1}, {}, 8, 1, 4000, true, true},
    {6, {2, 3}, {{2, 0, 228, 200}}, 1, 0, 0, true, true},
    {7, {5, 6}, {{2, 1, 228, 200}}, 1, 0, 0, true, true},
    {8, {5, 6}, {{2, 1, 228, 200}}, 0, 0, 0, true, true},
    {9, {}, {}, 0, 0, 0, false, false},
    {10, {7}, {{3, 1, 228, 203}}, 0, 0, 0, false, true},
    {11, {8}, {{4, 2, 228, 220}}, 0, 0, 0, true, true},
    {12, {7}, {{3, 1, 228, 203}}, 0, 0, 0, false, true},
    {13, {9}, {{5, 0, 169, 200}}, 0, 2, 4000, true, true},
    {14, {10}, {{5, 0, 169, 200}}, 0, 3, 4000, true, true},
    {15, {11}, {{6, 0, 169, 200}}, 0, 4, 5000, true, true},
    {16, {12}, {{4, 3, 228, 212}}, 0, 0, 0, true, true},
    {17, {12}, {{4, 3, 228, 212}}, 1, 0, 0, true, true},
    {18, {12}, {{4, 3, 228, 212}}, 2, 0, 0, true, true},
    {19, {12}, {{4, 3, 228, 212}}, 3, 0, 0, true, true},
    {20, {12}, {{4, 3, 228, 212}}, 4, 0, 0, true, true},
    {21, {12}, {{4, 3, 228, 212}}, 8, 0, 0, true, true},
    {22, {12}, {{4, 3, 228, 212}}, 0, 0, 0, true, true},
    {23, {13}, {{7, 0, 169, 200}}, 0, 6, 4000, true, true},
    {-1, {}, {}, 0, 0, 0, false, false},
    {24, {}, {}, 0, 0, 0, false, false},
    {1000, {}, {}, 0, 0, 0, false, false},
};

TEST(PopupKindTable, EachKindShowsItsPageOnAFreshPopup) {
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        FakeActions actions;
        PopupView view(actions);
        view.SwitchKind(c.kind);

        EXPECT_EQ(view.Kind(), c.kind);
        std::set<int> buttons;
        for (size_t i = 0; i < kPopupButtonCount; ++i) {
            if (view.Screen().buttons[i].visible)
                buttons.insert(static_cast<int>(i));
            EXPECT_FALSE(view.Screen().buttons[i].disabled) << "button " << i;
        }
        EXPECT_EQ(buttons, c.buttons);
        std::vector<int> shownItems;
        for (size_t i = 0; i < kPopupItemCount; ++i) {
            if (view.Screen().items[i].visible)
                shownItems.push_back(static_cast<int>(i));
        }
        ASSERT_EQ(shownItems.size(), c.items.size());
        for (const ItemShown& expected : c.items) {
            SCOPED_TRACE("item " + std::to_string(expected.item));
            const PopupItemState& item = view.Screen().items[expected.item];
            EXPECT_TRUE(item.visible);
            EXPECT_EQ(item.frame, expected.frame);
            EXPECT_LT(item.frame, kPopupItems[expected.item].frames);
            EXPECT_EQ(item.x, expected.x);
            EXPECT_EQ(item.y, expected.y);
        }
        EXPECT_EQ(view.Origin(), c.origin);
        std::map<uint32_t, uint32_t> timers;
        if (c.timer != 0)
            timers[c.timer] = c.periodMs;
        EXPECT_EQ(actions.timers, timers);
        EXPECT_EQ(actions.framesShown, c.showsFrame ? 1 : 0);
        EXPECT_EQ(actions.redraws, c.redraws ? 1 : 0);
        EXPECT_TRUE(actions.posts.empty()) << "showing a page answers nothing";
    }
}

enum class Event { kTap, kEnter, kTimer };

struct AnswerCase {
    int32_t kind;
    Event event;
    uint32_t which; // the button tapped or the timer that fires
    std::vector<Post> posts;
    int resets;
};

const AnswerCase kAnswerCases[] = {
    {0, Event::kTap, 1, {{g2c::POPUP_TO_MAIN, 0}}, 0},
    {1, Event::kTap, 1, {{g2c::POPUP_TO_SETTING, 0}}, 0},
    {2, Event::kEnter, 0, {{g2c::POPUP_TO_MOVIE, 0}}, 0},
    {3, Event::kTimer, 1, {{g2c::POPUP_TO_MUSIC, 0}}, 0},
    {4, Event::kTap, 1, {{g2c::POPUP_TO_PHOTO, 0}}, 0},
    {5, Event::kTimer, 1, {{g2c::POPUP_TO_DMB, 0}}, 0},
    {6, Event::kTap, 2, {{g2c::POPUP_GUI_RESET_ALL_OK, 0}}, 0},
    {6, Event::kTap, 3, {{g2c::POPUP_TO_SETTING, 0}}, 0},
    {6, Event::kEnter, 0, {{g2c::POPUP_GUI_RESET_ALL_OK, 0}}, 0},
    {7, Event::kTap, 5, {{g2c::POPUP_GUI_UPGRADE_YES, 0}}, 0},
    {7, Event::kTap, 6, {{g2c::POPUP_TO_SETTING, 0}}, 0},
    {7, Event::kEnter, 0, {{g2c::POPUP_GUI_UPGRADE_YES, 0}}, 0},
    {8, Event::kTap, 5, {{g2c::POPUP_GUI_UPGRADE_YES, 0}}, 0},
    {8, Event::kTap, 6, {{g2c::POPUP_TO_MAIN, 0}}, 0},
    {9, Event::kEnter, 0, {}, 0},
    {10, Event::kTap, 7, {{g2c::POPUP_TO_MAIN, 0}}, 0},
    {10, Event::kEnter, 0, {{g2c::POPUP_TO_MAIN, 0}}, 0},
    {11, Event::kTap, 8, {{g2c::POPUP_GUI_UPGRADE_OK, 0}}, 0},
    {11, Event::kEnter, 0, {{g2c::POPUP_GUI_UPGRADE_OK, 0}}, 0},
    {12, Event::kTap, 7, {{g2c::POPUP_TO_MAIN, 0}}, 0},
    {12, Event::kEnter, 0, {}, 0},
    {13, Event::kTap, 9, {{g2c::POPUP_GUI_TURNON_DMB, 0}}, 0},
    {13, Event::kEnter, 0, {{g2c::POPUP_GUI_TURNON_DMB, 0}}, 0},
    {13, Event::kTimer, 2, {{g2c::POPUP_GUI_TURNON_DMB, 0}}, 0},
    {14, Event::kTap, 10, {{g2c::POPUP_GUI_TURNON_MOVIE, 0}}, 0},
    {14, Event::kEnter, 0, {{g2c::POPUP_GUI_TURNON_MOVIE, 0}}, 0},
    {14, Event::kTimer, 3, {{g2c::POPUP_GUI_TURNON_MOVIE, 0}}, 0},
    {15, Event::kTap, 11, {}, 1},
    {15, Event::kEnter, 0, {}, 1},
    {15, Event::kTimer, 4, {}, 1},
    {16, Event::kTap, 12, {{g2c::POPUP_TO_MAIN, 0}}, 0},
    {18, Event::kTap, 12, {{g2c::POPUP_TO_MOVIE, 0}}, 0},
    {21, Event::kTap, 12, {{g2c::POPUP_TO_DMB, 0}}, 0},
    {21, Event::kEnter, 0, {}, 0},
    {22, Event::kTap, 12, {{g2c::POPUP_TO_MAIN, 0}}, 0},
    {22, Event::kEnter, 0, {}, 0},
    {23, Event::kTap, 13, {{g2c::POPUP_TO_MOVIE, 100}}, 0},
    {23, Event::kEnter, 0, {}, 0},
    {23, Event::kTimer, 6, {{g2c::POPUP_TO_MOVIE, 100}}, 0},
};

const char* EventName(Event event) {
    switch (event) {
    case Event::kTap:
        return "tap";
    case Event::kEnter:
        return "enter";
    case Event::kTimer:
        return "timer";
    }
    return "?";
}

TEST(PopupAnswerTable, EachAnswerReachesTheControllerOnceAndEndsItsTimer) {
    for (const AnswerCase& c : kAnswerCases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " " + EventName(c.event) + " " +
                     std::to_string(c.which));
        FakeActions actions;
        PopupView view(actions);
        view.SwitchKind(c.kind);
        const std::map<uint32_t, uint32_t> started = actions.timers;
        switch (c.event) {
        case Event::kTap:
            ASSERT_TRUE(view.Screen().buttons[c.which].visible) << "the button is on the page";
            view.RunCommand(c.which);
            break;
        case Event::kEnter:
            view.OnControllerMessage(c2g::CONTROLLER_2_POPUP_TIMEOUT, 0);
            break;
        case Event::kTimer:
            ASSERT_EQ(started.count(c.which), 1u) << "the page started the timer";
            view.OnTimer(c.which);
            break;
        }
        EXPECT_EQ(actions.posts, c.posts) << Describe(actions.posts);
        EXPECT_EQ(actions.resets, c.resets);
        // An answer ends the page's own timer, so it cannot answer again.
        if (!c.posts.empty() || c.resets != 0)
            EXPECT_TRUE(actions.timers.empty()) << "a timer still runs";
    }
}

TEST(PopupCommandTable, IndexesWithoutACommandDoNothing) {
    FakeActions actions;
    PopupView view(actions);
    view.SwitchKind(0);
    for (uintptr_t index : {uintptr_t(0), uintptr_t(14), uintptr_t(70), ~uintptr_t(0)})
        view.RunCommand(index);
    view.OnTimer(5);
    view.OnTimer(99);
    EXPECT_TRUE(actions.posts.empty()) << Describe(actions.posts);
    EXPECT_EQ(actions.timers.size(), 1u) << "timer 1 still runs";
}

TEST_F(PopupViewTest, DmbWarningTimerAnswersOnceAndTheEnterKeyAfterItNothing) {
    m_view.SwitchKind(13);
    Fire(2);
    EXPECT_TRUE(m_view.Answered());
    Enter();
    m_view.RunCommand(9); // the OK button still shows after the timer
    EXPECT_EQ(m_actions.posts, (std::vector<Post>{{g2c::POPUP_GUI_TURNON_DMB, 0}}))
        << Describe(m_actions.posts);
}

TEST_F(PopupViewTest, DmbWarningEnterKeyBeforeTheTimerKillsItAndAnswersThroughTheButton) {
    m_view.SwitchKind(13);
    Enter();
    EXPECT_EQ(m_actions.timers.count(2), 0u);
    EXPECT_TRUE(m_view.Screen().buttons[9].disabled);
    EXPECT_TRUE(m_view.Answered());
    Fire(2);
    Enter();
    EXPECT_EQ(m_actions.posts, (std::vector<Post>{{g2c::POPUP_GUI_TURNON_DMB, 0}}))
        << Describe(m_actions.posts);
}

TEST_F(PopupViewTest, DrivingWarningTappedThenEnterAnswersOnce) {
    for (int32_t kind : {13, 14}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        FakeActions actions;
        PopupView view(actions);
        view.SwitchKind(kind);
        view.RunCommand(kind == 13 ? 9 : 10);
        view.OnControllerMessage(c2g::CONTROLLER_2_POPUP_TIMEOUT, 0);
        EXPECT_EQ(actions.posts.size(), 1u) << Describe(actions.posts);
        EXPECT_TRUE(actions.timers.empty());
    }
}

TEST_F(PopupViewTest, MovieWarningTimerThenTapAnswersOnce) {
    m_view.SwitchKind(14);
    Fire(3);
    m_view.RunCommand(10);
    Enter();
    EXPECT_EQ(m_actions.posts, (std::vector<Post>{{g2c::POPUP_GUI_TURNON_MOVIE, 0}}))
        << Describe(m_actions.posts);
}

TEST_F(PopupViewTest, ResetQuestionEnterResetsThenEnterGoesBackToTheSettings) {
    m_view.SwitchKind(6);
    const int framesShown = m_actions.framesShown;
    Enter();
    EXPECT_EQ(m_actions.posts, (std::vector<Post>{{g2c::POPUP_GUI_RESET_ALL_OK, 0}}));
    EXPECT_TRUE(m_actions.waits.empty()) << "no navigation, no wait";
    // The reset-done page.
    EXPECT_EQ(VisibleButtons(), (std::set<int>{4}));
    EXPECT_FALSE(m_view.Screen().items[2].visible);
    const PopupItemState& done = m_view.Screen().items[1];
    EXPECT_TRUE(done.visible);
    EXPECT_EQ(done.frame, 0);
    EXPECT_EQ(done.x, 240);
    EXPECT_EQ(done.y, 200);
    EXPECT_EQ(m_actions.redraws, 2);
    EXPECT_EQ(m_actions.framesShown, framesShown) << "the done page leaves the window as it is";

    Enter();
    EXPECT_EQ(m_actions.posts,
              (std::vector<Post>{{g2c::POPUP_GUI_RESET_ALL_OK, 0}, {g2c::POPUP_TO_SETTING, 0}}))
        << Describe(m_actions.posts);
}

TEST_F(PopupViewTest, ConfirmedResetWaitsForTheNavigationWhenItRuns) {
    m_actions.navigationRunning = true;
    m_view.SwitchKind(6);
    m_view.RunCommand(2);
    EXPECT_EQ(m_actions.waits, (std::vector<uint32_t>{4000}));
    EXPECT_TRUE(m_view.Screen().buttons[4].visible);
}

TEST_F(PopupViewTest, FollowUpKindsReplaceTheUpgradeQuestionAndKeepItsOrigin) {
    struct Case {
        int32_t question, followUp;
        int answerButton;
        uint32_t backTo;
        bool showsFrame;
    } cases[] = {
        {7, 10, 7, g2c::POPUP_TO_SETTING, false},
        {8, 12, 7, g2c::POPUP_TO_MAIN, false},
        {7, 22, 12, g2c::POPUP_TO_SETTING, true},
        {8, 22, 12, g2c::POPUP_TO_MAIN, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.question) + " then " + std::to_string(c.followUp));
        FakeActions actions;
        PopupView view(actions);
        view.SwitchKind(c.question);
        view.RunCommand(5);
        const int framesShown = actions.framesShown;
        view.OnControllerMessage(c2g::POPUP_CTR_CREATE_POPUP_SCREEN, c.followUp);
        EXPECT_EQ(view.Kind(), c.followUp);
        EXPECT_FALSE(view.Screen().buttons[5].visible);
        EXPECT_FALSE(view.Screen().buttons[6].visible);
        EXPECT_FALSE(view.Screen().items[2].visible);
        EXPECT_TRUE(view.Screen().buttons[c.answerButton].visible);
        EXPECT_EQ(actions.framesShown - framesShown, c.showsFrame ? 1 : 0);
        view.RunCommand(c.answerButton);
        EXPECT_EQ(actions.posts,
                  (std::vector<Post>{{g2c::POPUP_GUI_UPGRADE_YES, 0}, {c.backTo, 0}}))
            << Describe(actions.posts);
    }
}

TEST_F(PopupViewTest, ASwitchKeepsWhatTheNewKindDoesNotHide) {
    m_view.SwitchKind(0);
    SwitchByController(13);
    EXPECT_EQ(VisibleButtons(), (std::set<int>{0, 1, 9}));
    EXPECT_EQ(m_view.Origin(), 0);
    EXPECT_EQ(m_actions.timers.size(), 2u) << "timers 1 and 2 both run";
}

TEST_F(PopupViewTest, AnUnknownKindChangesOnlyTheCurrentKind) {
    m_view.SwitchKind(3);
    const PopupScreen before = m_view.Screen();
    const int redraws = m_actions.redraws;
    for (int32_t kind : {9, 24, -5}) {
        SwitchByController(kind);
        EXPECT_EQ(m_view.Kind(), kind);
    }
    EXPECT_EQ(VisibleButtons(), (std::set<int>{0, 1}));
    EXPECT_EQ(m_view.Origin(), 3);
    EXPECT_EQ(m_actions.redraws, redraws);
    EXPECT_TRUE(SameScreen(before, m_view.Screen()));
    Enter(); // kind -5 has no command for the enter key
    EXPECT_TRUE(m_actions.posts.empty()) << Describe(m_actions.posts);
}

TEST_F(PopupViewTest, NavigationNoticeOkKillsTheTimerAndDisablesItself) {
    m_view.SwitchKind(4);
    m_view.RunCommand(1);
    EXPECT_TRUE(m_actions.timers.empty());
    EXPECT_TRUE(m_view.Screen().buttons[1].disabled);
    Fire(1);
    EXPECT_EQ(m_actions.posts, (std::vector<Post>{{g2c::POPUP_TO_PHOTO, 0}}));
}

TEST_F(PopupViewTest, ControllerCodes) {
    m_view.SwitchKind(17);
    EXPECT_TRUE(m_view.OnControllerMessage(ipc::channel::CONTROLLER_2_POPUP,
                                           ipc::channel_code::CLOSE_APPLICATION));
    EXPECT_FALSE(m_view.OnControllerMessage(ipc::channel::CONTROLLER_2_POPUP, 86));
    EXPECT_FALSE(m_view.OnControllerMessage(ipc::channel::CONTROLLER_2_MOVIE_GUI,
                                            ipc::channel_code::CLOSE_APPLICATION));
    EXPECT_TRUE(m_actions.posts.empty());
    EXPECT_FALSE(m_view.OnControllerMessage(c2g::POPUP_CTR_BACK_CURRENT_APP, 0));
    EXPECT_EQ(m_actions.posts, (std::vector<Post>{{g2c::POPUP_TO_SETTING, 0}}));
}

TEST(PopupStartKind, TheLastArgumentThatReadsAsANumberWins) {
    struct Case {
        std::vector<const wchar_t*> arguments;
        int32_t kind;
    } cases[] = {
        {{}, 0},          {{L"7"}, 7}, {{L"23"}, 23}, {{L"3", L"15"}, 15}, {{L"12", L"x"}, 12},
        {{L"13abc"}, 13}, {{L""}, 0},  {{L"  4"}, 4},
    };
    for (const Case& c : cases) {
        int32_t kind = 0;
        for (const wchar_t* argument : c.arguments)
            ReadPopupKind(argument, kind);
        EXPECT_EQ(kind, c.kind) << "arguments: " << c.arguments.size();
    }
}

} // namespace
