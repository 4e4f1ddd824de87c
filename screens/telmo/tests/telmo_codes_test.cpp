// The AV input screen's reading of the controller's codes.
#include "telmo_controller_codes.h"

#include "common/message_codes.h"

#include <gtest/gtest.h>

namespace {

namespace c2g = ipc::controller_to_gui;
namespace channel = ipc::channel;
namespace channel_code = ipc::channel_code;

TEST(TelmoControllerCodes, ClosesOnlyOnItsOwnChannelsCloseAndTurnsReadyOn205) {
    const struct {
        const char* name;
        WPARAM wParam;
        LPARAM lParam;
        TelmoControllerAction action;
    } cases[] = {
        {"close on the AV-input channel", channel::CONTROLLER_2_TELMO_GUI,
         channel_code::CLOSE_APPLICATION, TelmoControllerAction::Close},
        {"close on the movie channel", channel::CONTROLLER_2_MOVIE_GUI,
         channel_code::CLOSE_APPLICATION, TelmoControllerAction::None},
        {"close on the popup channel", channel::CONTROLLER_2_POPUP, channel_code::CLOSE_APPLICATION,
         TelmoControllerAction::None},
        {"another code on the AV-input channel", channel::CONTROLLER_2_TELMO_GUI, 205,
         TelmoControllerAction::None},
        {"ready", c2g::CONTROLLER_2_TELMO_GUI_READY, 0, TelmoControllerAction::Ready},
        {"ready with a value", c2g::CONTROLLER_2_TELMO_GUI_READY, 7, TelmoControllerAction::Ready},
        {"the main menu's refresh", c2g::CONTROLLER_2_MAINSCREEN_REFRESH, 0,
         TelmoControllerAction::None},
        {"85 as a code", channel_code::CLOSE_APPLICATION, 0, TelmoControllerAction::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TelmoActionOf(c.wParam, c.lParam), c.action) << c.name;
}

} // namespace
