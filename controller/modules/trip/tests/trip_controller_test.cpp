// The trip link against the fakes: each kind of button reaches the remote
// keys, the DMB program, the display, the mute or the navigation; the
// trip setting off silences every trip message.
#include "trip/trip_controller.h"

#include "module_world.h"

#include "common/fixed_messages.h"
#include "common/window_titles.h"

#include <gtest/gtest.h>

#include <string>

namespace trip {
namespace {

using controller::PeerWindow;
using fakes::Calls;
namespace tk = ipc::trip;

struct TripWorld : fakes::ModuleWorld {
    TripWorld() { record.bTripOn = 1; }

    void Button(uint32_t key) { trip.Handle(tk::WM_RVK_KEY_PRESSED, key, 0); }

    // The remote keys and the mute record into the port calls.
    TRIPController trip{
        record,
        global,
        {ops.windows, ops.messages, ports.board,
         [this](uint32_t key) { ports.calls.push_back("remote " + std::to_string(key)); },
         [this](bool on) { ports.calls.push_back(on ? "mute on" : "mute off"); }}};
};

TEST(TRIPControllerTest, ButtonsReachWhatTheyStandFor) {
    const struct Case {
        const char* name;
        uint32_t key;
        bool dmb, music, navi;
        Calls ops;
        Calls ports;
    } cases[] = {
        {"the music key is the remote's F9", 114, false, false, false, {}, {"remote 120"}},
        {"channel down goes to the DMB program's own key handling",
         118,
         true,
         true,
         false,
         {"key DMB 40"},
         {}},
        {"channel up", 119, true, false, false, {"key DMB 38"}, {}},
        {"without DMB, music takes it as the previous track",
         118,
         false,
         true,
         false,
         {},
         {"remote 126"}},
        {"with neither, nothing", 119, false, false, false, {}, {}},
        {"display off", 126, false, false, false, {}, {"lcd off"}},
        {"display on", 125, false, false, false, {}, {"lcd on"}},
        {"mute on", 141, false, false, false, {}, {"mute on"}},
        {"mute off", 142, false, false, false, {}, {"mute off"}},
        {"home brings the navigation with the remote's F24",
         512,
         false,
         false,
         true,
         {},
         {"remote 135"}},
        {"the current position is a navigation command",
         513,
         false,
         false,
         true,
         {"navi 1044"},
         {}},
        {"the recent places", 514, false, false, true, {"navi 1062"}, {}},
        {"cancel the route", 515, false, false, true, {"navi 1060"}, {}},
        {"a navigation command without a navigation goes nowhere",
         515,
         false,
         false,
         false,
         {},
         {}},
        {"an unknown button", 116, true, true, true, {}, {}},
    };
    for (const Case& c : cases) {
        TripWorld w;
        if (c.dmb)
            w.Running({PeerWindow::kDmb});
        if (c.music)
            w.Running({PeerWindow::kMusic});
        if (c.navi)
            w.Running({PeerWindow::kNavi});
        w.ops.ClearCalls();
        w.Button(c.key);
        EXPECT_EQ(w.ops.Calls(), c.ops) << c.name;
        EXPECT_EQ(w.ports.Recorded(), c.ports) << c.name;
    }
}

// A player asked to close keeps its window until it has ended, and a
// refresh of the window cache finds that window again: the track buttons
// must not take it for a running player.
TEST(TRIPControllerTest, APlayerAskedToCloseTakesNoTrackButton) {
    const struct Case {
        const char* name;
        PeerWindow player;
        const wchar_t* title;
        void (launcher::Global::*close)();
    } cases[] = {
        {"music", PeerWindow::kMusic, ipc::title::MUSIC, &launcher::Global::CloseMusic},
        {"movie", PeerWindow::kMovie, ipc::title::MOVIE, &launcher::Global::CloseMovie},
    };
    for (const Case& c : cases) {
        TripWorld w;
        w.Running({c.player});
        w.ops.IgnoresClose(c.title);
        (w.global.*c.close)();
        w.ops.windows.LookupAll();
        ASSERT_TRUE(w.ops.Cached(c.player)) << c.name << ": the closing window is cached again";
        w.ops.ClearCalls();
        w.Button(118);
        w.Button(119);
        EXPECT_EQ(w.ops.Calls(), Calls{}) << c.name;
        EXPECT_EQ(w.ports.Recorded(), Calls{}) << c.name << ": no previous or next track";
    }
}

TEST(TRIPControllerTest, MuteTwiceStaysMuted) {
    TripWorld w;
    w.Button(141);
    w.Button(141);
    EXPECT_EQ(w.ports.Recorded(), (Calls{"mute on", "mute on"})) << "set, not toggled";
}

TEST(TRIPControllerTest, WithTheTripOffNothingIsLookedAt) {
    TripWorld w;
    w.record.bTripOn = 0;
    w.Running({PeerWindow::kDmb, PeerWindow::kMusic, PeerWindow::kNavi});
    w.ops.ClearCalls();
    for (uint32_t key : {112u, 118u, 125u, 126u, 141u, 513u})
        w.Button(key);
    for (UINT message : {tk::WM_START_TRIP_WINDOW, tk::WM_HIDE_TRIP_WINDOW, tk::WM_END_TRIP_WINDOW,
                         tk::WM_TAILLIGHT_STATUS})
        w.trip.Handle(message, 0, 0);
    EXPECT_EQ(w.ops.Calls(), Calls{});
    EXPECT_EQ(w.ports.Recorded(), Calls{}) << "not even the display power";
    EXPECT_TRUE(w.ops.Logs().empty());
}

TEST(TRIPControllerTest, OtherMessagesAreOnlyLogged) {
    TripWorld w;
    w.Running({PeerWindow::kDmb, PeerWindow::kNavi});
    w.ops.ClearCalls();
    for (UINT message : {tk::WM_START_TRIP_WINDOW, tk::WM_HIDE_TRIP_WINDOW, tk::WM_END_TRIP_WINDOW,
                         tk::WM_TAILLIGHT_STATUS, ipc::fixed_message::REMOTE_MESSAGE})
        w.trip.Handle(message, 114, 0);
    EXPECT_EQ(w.ops.Calls(), Calls{});
    EXPECT_EQ(w.ports.Recorded(), Calls{});
}

} // namespace
} // namespace trip
