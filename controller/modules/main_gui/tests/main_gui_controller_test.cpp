// The main-menu module opens the start screen the settings name and the
// upgrade question, and ignores everything else.
#include "main_gui/main_gui_controller.h"

#include "fake_services.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr UINT kGuiToController = 0xC001;

using controller::PeerWindow;
using Calls = std::vector<std::string>;

struct Fixture {
    ipc::SettingsRecord record;
    fakes::FakeServices ops;
    launcher::Global global{ops.Services(), record};
    controller::MainGUIController module{record, global, ops.windows, ops.frame};
    std::vector<int32_t> origins;

    Fixture() {
        module.SetGuiToControllerMessage(kGuiToController);
        module.SetUpgradeOrigin([this](int32_t origin) { origins.push_back(origin); });
        ops.Running(PeerWindow::kMain, false);
    }

    // The codes the module posted to the controller itself.
    std::vector<uint32_t> Posted() const {
        std::vector<uint32_t> posted;
        for (const std::string& call : ops.Calls()) {
            unsigned code = 0;
            if (std::sscanf(call.c_str(), "post-self %u 0", &code) == 1)
                posted.push_back(code);
        }
        return posted;
    }
};

TEST(MainGUIControllerTest, StartScreenByTheSettings) {
    struct Case {
        int32_t startMenu;
        std::vector<uint32_t> posted;
    } cases[] = {{1, {7}}, {2, {8}}, {3, {10}}, {4, {}}, {-1, {}}};
    for (const Case& c : cases) {
        Fixture f;
        f.record.nStartMenu = c.startMenu;
        f.record.nCurrentScreen = 5;
        f.module.Handle(kGuiToController, 31, 0);
        EXPECT_EQ(f.Posted(), c.posted) << "start menu " << c.startMenu;
        EXPECT_EQ(f.record.nCurrentScreen, 5) << "start menu " << c.startMenu;
        EXPECT_TRUE(f.ops.Cached(PeerWindow::kMain)) << "the cache is refreshed first";
    }
}

TEST(MainGUIControllerTest, MainMenuStartShowsAndRaisesIt) {
    Fixture f;
    f.record.nStartMenu = 0;
    f.record.nCurrentScreen = 4;
    f.module.Handle(kGuiToController, 31, 0);
    EXPECT_EQ(f.ops.Calls(), (Calls{"show MAIN", "front MAIN"}));
    EXPECT_EQ(f.record.nCurrentScreen, 0);
    EXPECT_TRUE(f.Posted().empty());
}

TEST(MainGUIControllerTest, UpgradeQuestionFromTheMainMenu) {
    Fixture f;
    f.ops.Lookup(PeerWindow::kMain);
    f.module.Handle(kGuiToController, 239, 0);
    const Calls& calls = f.ops.Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "launch Popup.exe 8");
    EXPECT_EQ(calls.back(), "hide MAIN");
    EXPECT_EQ(f.record.nCurrentScreen, 6);
    EXPECT_EQ(f.origins, std::vector<int32_t>{0});
}

TEST(MainGUIControllerTest, OtherMessagesAreIgnored) {
    Fixture f;
    f.record.nStartMenu = 3;
    f.module.Handle(kGuiToController + 1, 31, 0); // another message with the same wParam
    f.module.Handle(kGuiToController, 8, 0);
    f.module.Handle(WM_TIMER, 31, 0);
    EXPECT_TRUE(f.Posted().empty());
    EXPECT_TRUE(f.ops.Calls().empty());
}

} // namespace
