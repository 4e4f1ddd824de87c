// The AV-input module against the fakes: the AV input routed when its
// frame comes up.
#include "telmo/telmo_controller.h"

#include "module_world.h"

#include "common/message_codes.h"

#include <gtest/gtest.h>

namespace controller {
namespace {

using fakes::Calls;
using fakes::ModuleWorld;
using W = PeerWindow;
namespace g2c = ipc::gui_to_controller;

constexpr UINT kGuiToController = 0xC200;

TEST(TelmoControllerTest, FrameUpRoutesTheAvInputFullScreen) {
    ModuleWorld w;
    w.ops.Running(W::kTelmo, false);
    TelmoController telmo(w.record, w.ops.windows, w.ops.messages, w.ops.board);
    telmo.SetGuiToControllerMessage(kGuiToController);
    w.ops.ClearCalls();

    telmo.Handle(kGuiToController, g2c::TELMO_GUI_INIT, 0);

    EXPECT_EQ(w.ops.Calls(), (Calls{"audio 11", "telmo-area 0 0 800 480", "telmo-volume 7",
                                    "telmo 1", "post TELMO 205 0"}));
    EXPECT_TRUE(w.ports.Recorded().empty());
    EXPECT_TRUE(w.ops.Cached(W::kTelmo));
}

TEST(TelmoControllerTest, OtherCodesAndMessagesChangeNothing) {
    ModuleWorld w;
    w.Running({W::kTelmo});
    TelmoController telmo(w.record, w.ops.windows, w.ops.messages, w.ops.board);
    telmo.SetGuiToControllerMessage(kGuiToController);
    w.ops.ClearCalls();

    telmo.Handle(kGuiToController, g2c::DMB_GUI_INIT, 0);
    telmo.Handle(kGuiToController + 1, g2c::TELMO_GUI_INIT, 0);

    EXPECT_TRUE(w.ops.Calls().empty());
    EXPECT_TRUE(w.ports.Recorded().empty());
}

} // namespace
} // namespace controller
