// The stored state of a session: what is stored, when, and what the owner
// is told.
#include "session_state.h"

#include <gtest/gtest.h>

using namespace avplay;

namespace {

MediaSession NewSession() {
    MediaSession session;
    ResetSession(session);
    return session;
}

TEST(SessionState, NewSession) {
    const MediaSession session = NewSession();
    EXPECT_EQ(session.nDevice, -1);
    EXPECT_EQ(session.nSelectedService, -1);
    EXPECT_EQ(session.nCurrentService, -1);
    EXPECT_EQ(session.state, CIPL_STATE_NONE);
    EXPECT_STREQ(session.szName, L"0");
    EXPECT_EQ(session.nIndex, 0);
    EXPECT_EQ(session.nServiceCount, 0);
    EXPECT_EQ(session.pManager, nullptr);

    MediaSession fifth;
    ResetSession(fifth, 5, nullptr);
    EXPECT_EQ(fifth.nIndex, 5);
    EXPECT_STREQ(fifth.szName, L"5");
}

TEST(SessionState, StoredWhenChangedOrForced) {
    MediaSession session = NewSession();
    EXPECT_EQ(StoreState(session, CIPL_STATE_RUNNING, false), 0);
    EXPECT_EQ(StoreState(session, CIPL_STATE_RUNNING, false), 1);
    EXPECT_EQ(StoreState(session, CIPL_STATE_RUNNING, true), 0);
    EXPECT_EQ(StoreCurrentService(session, -1, false), 1);
    EXPECT_EQ(StoreCurrentService(session, 2, false), 0);
    EXPECT_EQ(session.nCurrentService, 2);
    EXPECT_EQ(StoreVolume(session, 0, false), 1);
    EXPECT_EQ(StoreVolume(session, 40, false), 0);
    EXPECT_EQ(StoreStreamTime(session, nullptr, true), 1);
    const MediaStreamTime time = {2009, 5, 0, 17, 12, 30, 0, 0};
    EXPECT_EQ(StoreStreamTime(session, &time, false), 0);
    EXPECT_EQ(StoreStreamTime(session, &time, false), 1);
    EXPECT_EQ(session.streamTime.hour, 12);
}

TEST(SessionState, UserOperationsAreMaskedWithoutService) {
    MediaSession session = NewSession();
    EXPECT_EQ(StoreUOP(session, 0x2003, false), 0);
    EXPECT_EQ(session.dwUOP, 0x2003u);
    EXPECT_EQ(session.dwUOPMasked, 0x0002u);
    // The count turning non-zero recomputes the masked copy.
    EXPECT_EQ(StoreServiceCount(session, 2, false), 0);
    EXPECT_EQ(session.dwUOPMasked, 0x2003u);
    EXPECT_EQ(session.nCurrentService, 0) << "service 0 becomes current";
    EXPECT_EQ(StoreServiceCount(session, 2, false), 1);
    EXPECT_EQ(StoreServiceCount(session, 0, false), 0);
    EXPECT_EQ(session.dwUOPMasked, 0x0002u);
    EXPECT_EQ(session.nCurrentService, 0) << "a current service stays";
}

TEST(SessionState, PositionReportedOnlyOnChange) {
    MediaSession session = NewSession();
    const struct {
        const char* name;
        int position, duration;
        bool force;
        int result;
    } steps[] = {
        {"first forced (0, 0)", 0, 0, true, 0}, {"unchanged", 0, 0, false, 1},
        {"duration arrives", 0, 180, false, 0}, {"a second later", 1, 180, false, 0},
        {"same second", 1, 180, false, 1},      {"forced repeat", 1, 180, true, 0},
        {"negative never", -1, 180, true, 1},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(StorePosition(session, step.position, 0, step.duration, step.force), step.result)
            << step.name;
    }
    EXPECT_EQ(session.nPosition, 1);
    EXPECT_EQ(session.nDuration, 180);
}

} // namespace
