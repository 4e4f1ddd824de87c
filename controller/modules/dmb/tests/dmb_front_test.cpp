// The DMB brought to the front after its frame came up: at most a bounded
// number of rounds, ending as soon as it is in front or gone.
#include "dmb/dmb_front.h"

#include "fake_services.h"

#include "common/window_titles.h"

#include <gtest/gtest.h>

namespace {

using controller::PeerWindow;

// The DMB window as the loop sees it: it takes the front after some
// rounds (or never), and may go away meanwhile.
class DmbWindows : public fakes::FakeWindows {
  public:
    explicit DmbWindows(fakes::FakeUnit& unit) : FakeWindows(unit) {}

    int frontAfterRounds = 1000; // never
    int vanishAfterRounds = 1000;
    int rounds = 0;

    bool Lookup(PeerWindow window) override {
        if (rounds >= vanishAfterRounds)
            m_unit.Vanish(ipc::title::DMB);
        return FakeWindows::Lookup(window);
    }
    void BringToFront(PeerWindow window) override {
        ++rounds;
        FakeWindows::BringToFront(window);
    }
    bool IsForeground(PeerWindow) override { return rounds >= frontAfterRounds; }
};

struct DmbUnit {
    DmbUnit() { unit.Running(PeerWindow::kDmb); }
    fakes::FakeUnit unit;
    DmbWindows windows{unit};
};

TEST(DmbFrontTest, EndsAsSoonAsTheWindowIsInFront) {
    DmbUnit dmb;
    dmb.windows.frontAfterRounds = 2;
    EXPECT_EQ(controller::BringDmbToFront(dmb.windows), controller::DmbFrontResult::kInFront);
    EXPECT_EQ(dmb.windows.rounds, 2);
    EXPECT_EQ(dmb.unit.Count("front DMB"), 2);
    EXPECT_EQ(dmb.unit.Count("show DMB"), 2);
    EXPECT_EQ(dmb.unit.Count("foreground DMB"), 2);
}

TEST(DmbFrontTest, EndsAtOnceWithoutADmbWindow) {
    fakes::FakeUnit none;
    DmbWindows noWindow(none);
    EXPECT_EQ(controller::BringDmbToFront(noWindow), controller::DmbFrontResult::kGone);
    EXPECT_EQ(noWindow.rounds, 0);

    DmbUnit dead;
    dead.unit.Vanish(ipc::title::DMB);
    EXPECT_EQ(controller::BringDmbToFront(dead.windows), controller::DmbFrontResult::kGone)
        << "a cached handle of a window that went away";
    EXPECT_EQ(dead.windows.rounds, 0);

    DmbUnit vanishing;
    vanishing.windows.vanishAfterRounds = 3;
    EXPECT_EQ(controller::BringDmbToFront(vanishing.windows), controller::DmbFrontResult::kGone);
    EXPECT_EQ(vanishing.windows.rounds, 3);
}

TEST(DmbFrontTest, GivesUpAfterTheBound) {
    DmbUnit dmb;
    EXPECT_EQ(controller::BringDmbToFront(dmb.windows), controller::DmbFrontResult::kGaveUp);
    EXPECT_EQ(dmb.windows.rounds, controller::kDmbFrontMaxRounds);
}

} // namespace
