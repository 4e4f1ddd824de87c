// The DMB module against the fakes: the DMB placed when its frame comes
// up, its mute, volume and layout.
#include "dmb/dmb_controller.h"

#include "module_world.h"

#include "common/message_codes.h"
#include "common/popup_kinds.h"

#include <gtest/gtest.h>

#include <functional>

namespace controller {
namespace {

using fakes::Calls;
using fakes::ModuleWorld;
using W = PeerWindow;
namespace g2c = ipc::gui_to_controller;

constexpr UINT kGuiToController = 0xC200;
DmbServices DmbServicesOf(ModuleWorld& w) {
    return {w.ops.windows, w.ops.messages, w.ops.frame, w.ports.store};
}

constexpr const wchar_t* kTripControl = L"544F4C56414E4445525F54524950";

struct Case {
    const char* name;
    uint32_t code;
    int32_t lParam;
    std::function<void(ModuleWorld&)> setUp;
    Calls steps;
    Calls ports;
    std::function<void(ModuleWorld&)> check;
};

// The DMB's frame is there, not yet cached, as after its start.
void DmbStarted(ModuleWorld& w) {
    w.ops.Running(W::kDmb, false);
}

const std::vector<Case>& DmbCases() {
    static const std::vector<Case> cases = {
        {"frame up after the remote's DMB key: full screen, every other screen away",
         g2c::DMB_GUI_INIT,
         0,
         [](ModuleWorld& w) {
             DmbStarted(w);
             w.Running({W::kMain, W::kSetting, W::kNavi, W::kMusic, W::kMovie, W::kPhoto, W::kTelmo,
                        W::kPopup});
             w.global.NoteDmbByRemote();
             w.global.ShowPopup(ipc::popup_kind::kWarningBeforeDmb);
         },
         {"copy DMB 199 204", "send DMB 226 0", "hide MAIN", "hide SETTING", "hide NAVI",
          "post MUSIC 1 85", "post MOVIE 0 85", "post PHOTO 86 0", "telmo 0", "audio 3",
          "post TELMO 6 85", "send POPUP 5 85", "post MAIN 33 0", "post SETTING 139 0",
          "timer 117 1000"},
         {},
         [](ModuleWorld& w) {
             EXPECT_EQ(w.record.nDmbLayout, ipc::kDmbLayoutNormal);
             EXPECT_FALSE(w.global.DmbByRemote());
             EXPECT_FALSE(w.global.DmbWarning());
             EXPECT_TRUE(w.ops.Cached(W::kDmb));
         }},
        {"frame up without a navigation: alone",
         g2c::DMB_GUI_INIT,
         0,
         [](ModuleWorld& w) {
             DmbStarted(w);
             w.Running({W::kMain});
         },
         {"copy DMB 199 204", "send DMB 226 0", "hide MAIN", "timer 117 1000"},
         {},
         [](ModuleWorld& w) {
             EXPECT_EQ(w.record.nDmbLayout, ipc::kDmbLayoutNormal);
             EXPECT_TRUE(w.ops.Cached(W::kDmb));
         }},
        {"frame up beside a running navigation",
         g2c::DMB_GUI_INIT,
         0,
         [](ModuleWorld& w) {
             DmbStarted(w);
             w.Running({W::kMain, W::kNavi});
             w.ops.Present(kTripControl);
         },
         {"navi 1036", "trip 544F4C56414E4445525F54524950 10 1", "copy DMB 199 204",
          "send DMB 226 0", "hide MAIN", "timer 117 1000"},
         {},
         [](ModuleWorld& w) { EXPECT_EQ(w.record.nDmbLayout, ipc::kDmbLayoutSplit); }},
        {"frame up on the way back from the settings: alone over the navigation",
         g2c::DMB_GUI_INIT,
         0,
         [](ModuleWorld& w) {
             DmbStarted(w);
             w.Running({W::kMain, W::kNavi});
             w.global.NoteBackToDmb();
         },
         {"copy DMB 199 204", "send DMB 226 0", "hide MAIN", "timer 117 1000"},
         {},
         [](ModuleWorld& w) { EXPECT_EQ(w.record.nDmbLayout, ipc::kDmbLayoutNormal); }},
        {"mute on: written and told back",
         g2c::DMB_GUI_SET_MUTE,
         5,
         [](ModuleWorld& w) { w.Running({W::kDmb}); },
         {"send DMB 255 1"},
         {"write"},
         [](ModuleWorld& w) { EXPECT_EQ(w.record.bDmbMute, 1); }},
        {"mute off",
         g2c::DMB_GUI_SET_MUTE,
         0,
         [](ModuleWorld& w) {
             w.Running({W::kDmb});
             w.record.bDmbMute = 1;
         },
         {"send DMB 255 0"},
         {"write"},
         [](ModuleWorld& w) { EXPECT_EQ(w.record.bDmbMute, 0); }},
        {"volume kept, not written",
         g2c::DMB_GUI_SET_VOLUME,
         7,
         [](ModuleWorld& w) { w.Running({W::kDmb}); },
         {},
         {},
         [](ModuleWorld& w) { EXPECT_EQ(w.record.nDmbVolume, 7); }},
        {"layout kept, not written",
         g2c::DMB_GUI_SET_LAYOUT,
         3,
         [](ModuleWorld& w) { w.Running({W::kDmb}); },
         {},
         {},
         [](ModuleWorld& w) { EXPECT_EQ(w.record.nDmbLayout, 3); }},
        {"the AV input's code is not the DMB's",
         g2c::TELMO_GUI_INIT,
         0,
         [](ModuleWorld& w) {
             w.Running({W::kDmb, W::kTelmo});
         },
         {},
         {}},
    };
    return cases;
}

TEST(DMBControllerTest, Codes) {
    for (const Case& c : DmbCases()) {
        SCOPED_TRACE(c.name);
        ModuleWorld w;
        c.setUp(w);
        DMBController dmb(w.record, w.global, DmbServicesOf(w));
        dmb.SetGuiToControllerMessage(kGuiToController);
        w.ops.ClearCalls();

        dmb.Handle(kGuiToController, c.code, c.lParam);

        EXPECT_EQ(w.ops.Calls(), c.steps);
        EXPECT_EQ(w.ports.Recorded(), c.ports);
        if (c.check)
            c.check(w);
    }
}

TEST(DMBControllerTest, OtherMessagesAreNotItsCodes) {
    ModuleWorld w;
    DmbStarted(w);
    DMBController dmb(w.record, w.global, DmbServicesOf(w));
    dmb.Handle(kGuiToController, g2c::DMB_GUI_INIT, 0);
    dmb.SetGuiToControllerMessage(kGuiToController);
    dmb.Handle(kGuiToController + 1, g2c::DMB_GUI_INIT, 0);
    dmb.Handle(WM_TIMER, g2c::DMB_GUI_SET_VOLUME, 9);

    EXPECT_TRUE(w.ops.Calls().empty());
    EXPECT_NE(w.record.nDmbVolume, 9);
}

TEST(DMBControllerTest, LayoutForTheRemoteKeys) {
    struct LayoutCase {
        int32_t mode;
        Calls steps;
    };
    const LayoutCase cases[] = {
        {0, {"post DMB 217 0"}},
        {1, {"post DMB 219 0"}},
        {2, {"post DMB 218 0"}},
        {3, {"post DMB 220 0"}},
        {4, {}},
        {-1, {}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.mode);
        ModuleWorld w;
        w.Running({W::kDmb});
        DMBController dmb(w.record, w.global, DmbServicesOf(w));
        w.ops.ClearCalls();

        dmb.SetLayout(c.mode);

        EXPECT_EQ(w.ops.Calls(), c.steps);
        EXPECT_EQ(w.record.nDmbLayout, c.mode) << "kept whatever it is";
    }
}

} // namespace
} // namespace controller
