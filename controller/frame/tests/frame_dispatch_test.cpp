// Every message passes the switch step (channel messages only), then every
// module in the fixed order, then the default handling.
#include "frame/frame_dispatch.h"

#include <mmsystem.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT kGuiToController = 0xC123;
constexpr UINT kNaviBroadcast = 0xC200;

std::vector<std::string> g_trace;

class RecordingModule : public controller::ControllerModule {
  public:
    explicit RecordingModule(std::string name) : m_name(std::move(name)) {}
    void Handle(UINT message, WPARAM wParam, LPARAM) override {
        g_trace.push_back(m_name + " " + std::to_string(message) + "/" + std::to_string(wParam));
    }

  private:
    std::string m_name;
};

struct Fixture {
    controller::ModuleChain chain;
    std::vector<RecordingModule> modules;
    controller::FrameDispatch dispatch;

    Fixture()
        : dispatch(chain, [](UINT message, WPARAM, LPARAM) -> LRESULT {
              g_trace.push_back("default " + std::to_string(message));
              return 77;
          }) {
        const char* names[] = {"navi",  "main",  "photo",   "setting", "music",  "movie",
                               "popup", "telmo", "rearcam", "dmb",     "remote", "trip"};
        modules.reserve(12);
        for (const char* name : names)
            modules.emplace_back(name);
        for (size_t i = 0; i < modules.size(); ++i)
            chain.Install(static_cast<controller::ModuleSlot>(i), &modules[i]);
        chain.SetNaviMessage(kNaviBroadcast);
        dispatch.SetGuiToControllerMessage(kGuiToController);
        dispatch.SetSwitchStep(
            [](WPARAM code, LPARAM) { g_trace.push_back("switch " + std::to_string(code)); });
        dispatch.SetClickSoundHandler([](UINT message, WPARAM, LPARAM) {
            g_trace.push_back("click " + std::to_string(message));
        });
    }
};

std::vector<std::string> ModulesFor(UINT message, WPARAM wParam, bool withNavi) {
    std::vector<std::string> names = {"main",  "photo",   "setting", "music",  "movie", "popup",
                                      "telmo", "rearcam", "dmb",     "remote", "trip"};
    if (withNavi)
        names.insert(names.begin(), "navi");
    for (std::string& n : names)
        n += " " + std::to_string(message) + "/" + std::to_string(wParam);
    return names;
}

TEST(FrameDispatchTest, ChannelCodeRunsSwitchThenEveryModuleThenDefault) {
    Fixture f;
    g_trace.clear();
    EXPECT_EQ(f.dispatch.Dispatch(kGuiToController, 8, 0), 77);

    std::vector<std::string> expected = {"switch 8"};
    for (const std::string& m : ModulesFor(kGuiToController, 8, false))
        expected.push_back(m);
    expected.push_back("default " + std::to_string(kGuiToController));
    EXPECT_EQ(g_trace, expected);
}

TEST(FrameDispatchTest, OtherMessagesSkipTheSwitchAndTheNavigationSlot) {
    Fixture f;
    g_trace.clear();
    f.dispatch.Dispatch(WM_TIMER, 1, 0);
    std::vector<std::string> expected = ModulesFor(WM_TIMER, 1, false);
    expected.push_back("default " + std::to_string(WM_TIMER));
    EXPECT_EQ(g_trace, expected);
}

TEST(FrameDispatchTest, NavigationBroadcastAlsoReachesTheNavigationSlot) {
    Fixture f;
    g_trace.clear();
    f.dispatch.Dispatch(kNaviBroadcast, 1008, 0);
    std::vector<std::string> expected = ModulesFor(kNaviBroadcast, 1008, true);
    expected.push_back("default " + std::to_string(kNaviBroadcast));
    EXPECT_EQ(g_trace, expected);
}

TEST(FrameDispatchTest, WaveOutNoticesGoToTheClickSoundFirst) {
    Fixture f;
    g_trace.clear();
    f.dispatch.Dispatch(MM_WOM_DONE, 0, 0);
    ASSERT_FALSE(g_trace.empty());
    EXPECT_EQ(g_trace.front(), "click " + std::to_string(MM_WOM_DONE));
    EXPECT_EQ(g_trace.size(), 1u + 11u + 1u) << "the modules and the default still see it";
}

TEST(FrameDispatchTest, EmptySlotsAreSkipped) {
    controller::ModuleChain chain;
    RecordingModule music("music");
    chain.Install(controller::ModuleSlot::kMusic, &music);
    controller::FrameDispatch dispatch(chain, [](UINT, WPARAM, LPARAM) -> LRESULT { return 0; });
    g_trace.clear();
    dispatch.Dispatch(WM_NULL, 0, 0);
    EXPECT_EQ(g_trace, std::vector<std::string>{"music 0/0"});
}

// A self-sent message from inside a module (a pause before a switch) runs
// the whole chain again before the outer message continues.
TEST(FrameDispatchTest, NestedDispatchFromAModule) {
    controller::ModuleChain chain;
    controller::FrameDispatch* dispatchPointer = nullptr;
    struct Reentering : controller::ControllerModule {
        controller::FrameDispatch** dispatch;
        void Handle(UINT message, WPARAM wParam, LPARAM) override {
            g_trace.push_back("main " + std::to_string(wParam));
            if (message == kGuiToController && wParam == 10)
                (*dispatch)->Dispatch(kGuiToController, 2, 147);
        }
    } main;
    main.dispatch = &dispatchPointer;
    RecordingModule music("music");
    chain.Install(controller::ModuleSlot::kMainGui, &main);
    chain.Install(controller::ModuleSlot::kMusic, &music);
    controller::FrameDispatch dispatch(chain, [](UINT, WPARAM, LPARAM) -> LRESULT { return 0; });
    dispatchPointer = &dispatch;
    dispatch.SetGuiToControllerMessage(kGuiToController);

    g_trace.clear();
    dispatch.Dispatch(kGuiToController, 10, 0);
    const std::string c = std::to_string(kGuiToController);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"main 10", "main 2", "music " + c + "/2",
                                                 "music " + c + "/10"}));
}

} // namespace
