// The GUI side's cache, dump, sends to the controller and the checks on
// what arrives, against windows of this process.
#include "ipc/gui_message_global.h"
#include "ipc/message_global.h"
#include "recording_window.h"

#include "common/message_names.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

using test_support::PumpMessagesUntil;
using test_support::RecordingWindow;

namespace {

UINT GuiToControllerId() {
    return RegisterWindowMessageW(L"GUI_TO_CONTROLLER_MSG");
}
UINT ControllerToGuiId() {
    return RegisterWindowMessageW(L"CONTROLLER_TO_GUI_MSG");
}

std::string DumpLine(const char* member, HWND hwnd) {
    return std::string("\n\nMESSAGEGLOBAL___Init ") + member + ": " +
           std::to_string(static_cast<int>(reinterpret_cast<intptr_t>(hwnd)));
}

TEST(MessageGlobal, InitFindsRunningPeersOnceAndLeavesTheOthersZero) {
    RecordingWindow music(L"MUSIC_WINDOW", {});
    RecordingWindow controller(L"CONTROLLER", {});
    RecordingWindow popup(L"POPUP", {});
    ASSERT_NE(music.hwnd(), nullptr);

    MessageGlobal global;
    global.m_hwndPopupGUI = reinterpret_cast<HWND>(1234); // cleared by init
    global.init();

    EXPECT_EQ(global.m_uiMsgGuiToController, GuiToControllerId());
    EXPECT_EQ(global.m_uiMsgControllerToGui, ControllerToGuiId());
    EXPECT_EQ(global.m_hwndMusicGUI, music.hwnd());
    EXPECT_EQ(global.m_hwndController, controller.hwnd());
    // The popup is looked up by the controller only.
    EXPECT_EQ(global.m_hwndPopupGUI, nullptr);
    EXPECT_EQ(global.m_hwndMovieGUI, nullptr);
    EXPECT_EQ(global.m_hwndQarviGUI, nullptr);

    const std::vector<std::string> expected = {
        DumpLine("m_hwndMusicGUI", music.hwnd()),
        DumpLine("m_hwndMovieGUI", nullptr),
        DumpLine("m_hwndPhotoGUI", nullptr),
        DumpLine("m_hwndSettingGUI", nullptr),
        DumpLine("m_hwndDMBGUI", nullptr),
        DumpLine("m_hwndScreenSaverGUI", nullptr),
        DumpLine("m_hwndRevguideGUI", nullptr),
        DumpLine("m_hwndTelmoGUI", nullptr),
        DumpLine("m_hwndController", controller.hwnd()),
    };
    EXPECT_EQ(global.handleDump(), expected);

    // A peer that starts later stays unknown: nothing refreshes the cache.
    RecordingWindow movie(L"MOVIE_WINDOW", {});
    EXPECT_EQ(global.m_hwndMovieGUI, nullptr);
}

// The one walk over the windows finds for each title the window FindWindowW
// finds: the frontmost, whatever the case of its title.
TEST(MessageGlobal, FindWindowsFindsWhatFindWindowFinds) {
    RecordingWindow behind(L"MUSIC_WINDOW", {});
    RecordingWindow front(L"music_window", {});
    RecordingWindow navigation(L"Qarvi", {});
    RecordingWindow longer(L"SWIFTBAR_WINDOW and more", {});
    SetWindowPos(front.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    MessageGlobal global;
    global.m_hwndMovieGUI = reinterpret_cast<HWND>(1234); // not there any more
    global.findWindows();

    for (int i = 0; i < static_cast<int>(kPeerWindowCount); ++i) {
        const PeerWindow peer = static_cast<PeerWindow>(i);
        if (peer == PeerWindow::kController || peer == PeerWindow::kPopup ||
            peer == PeerWindow::kUpgrade)
            continue;
        EXPECT_EQ(global.window(peer), FindWindowW(nullptr, PeerTitle(peer))) << i;
    }
    EXPECT_EQ(global.m_hwndMusicGUI, FindWindowW(nullptr, L"MUSIC_WINDOW"));
    EXPECT_NE(global.m_hwndMusicGUI, nullptr);
    EXPECT_NE(global.m_hwndQarviGUI, nullptr);
    EXPECT_EQ(global.m_hwndSwiftbarGUI, nullptr);
    EXPECT_EQ(global.m_hwndMovieGUI, nullptr);
}

TEST(MessageGlobal, PostSendAndRecordReachTheController) {
    const UINT guiToController = GuiToControllerId();
    RecordingWindow controller(L"CONTROLLER", {guiToController});
    MessageGlobal global;
    global.init();
    ASSERT_EQ(global.m_hwndController, controller.hwnd());

    EXPECT_EQ(global.postMessageToController(31, 0), 0);
    ASSERT_TRUE(PumpMessagesUntil([&] { return controller.received().size() == 1; }, 5000));
    EXPECT_EQ(controller.received()[0].message, guiToController);
    EXPECT_EQ(controller.received()[0].wParam, 31u);

    EXPECT_EQ(global.sendMessageToController(2, 146), 0);
    ASSERT_EQ(controller.received().size(), 2u); // a send is handled before it returns
    EXPECT_EQ(controller.received()[1].wParam, 2u);
    EXPECT_EQ(controller.received()[1].lParam, 146);

    // A record of size 0 still carries its code.
    EXPECT_EQ(global.sendToControllerWithData(150, 0, nullptr), 0);
    ASSERT_EQ(controller.received().size(), 3u);
    EXPECT_EQ(controller.received()[2].message, static_cast<UINT>(WM_COPYDATA));
    EXPECT_EQ(controller.received()[2].wParam, guiToController);
    EXPECT_EQ(controller.received()[2].code, 150u);
    EXPECT_TRUE(controller.received()[2].bytes.empty());

    const wchar_t path[] = L"\\SDMMC DISK\\a.mp3";
    const int size = static_cast<int>(std::wcslen(path) * sizeof(wchar_t));
    global.sendToControllerWithData(145, size, path);
    ASSERT_EQ(controller.received().size(), 4u);
    EXPECT_EQ(controller.received()[3].code, 145u);
    ASSERT_EQ(controller.received()[3].bytes.size(), static_cast<size_t>(size));
    EXPECT_EQ(std::memcmp(controller.received()[3].bytes.data(), path, size), 0);

    // A size that cannot be a record sends nothing.
    global.sendToControllerWithData(145, -1, path);
    global.sendToControllerWithData(145, 8, nullptr);
    PumpMessagesUntil([] { return false; }, 50);
    EXPECT_EQ(controller.received().size(), 4u);
}

// A top-level window on a thread of its own that stops handling messages
// once made, until the window is let go.
class HungWindow {
  public:
    HungWindow() : m_release(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
        HANDLE made = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        m_thread = std::thread([this, made] {
            m_hwnd = CreateWindowExW(0, L"STATIC", L"HUNG_WINDOW", WS_POPUP, 0, 0, 10, 10, nullptr,
                                     nullptr, nullptr, nullptr);
            SetEvent(made);
            WaitForSingleObject(m_release, INFINITE);
            DestroyWindow(m_hwnd);
        });
        WaitForSingleObject(made, 5000);
        CloseHandle(made);
    }
    ~HungWindow() {
        Release();
        m_thread.join();
        CloseHandle(m_release);
    }
    HWND hwnd() const { return m_hwnd; }
    // Its thread handles what waits for it and ends.
    void Release() { SetEvent(m_release); }

  private:
    HANDLE m_release;
    HWND m_hwnd = nullptr;
    std::thread m_thread;
};

// The DMB program broadcasts its signal level at every tick of its watch:
// a window anywhere that stopped answering must not hold it, and the
// windows that answer have the code when the broadcast returns.
TEST(MessageGlobal, ABroadcastPassesAHungWindowAndReachesTheOthers) {
    const UINT controllerToGui = ControllerToGuiId();
    RecordingWindow healthy(L"MUSIC_WINDOW", {controllerToGui});
    // Made last, so the broadcast comes to it first.
    HungWindow hung;
    ASSERT_NE(hung.hwnd(), nullptr);
    MessageGlobal global;
    global.registerMessages();

    std::atomic<bool> returned{false};
    std::atomic<bool> healthyHadIt{false};
    std::thread broadcaster([&] {
        global.sendToAllGUI(242, 5);
        healthyHadIt = !healthy.received().empty();
        returned = true;
    });
    // The bound for the hung window, then time to spare for the rest.
    const DWORD limitMs = MessageGlobal::kPeerSendTimeoutMs + 5000;
    const bool inTime = PumpMessagesUntil([&] { return returned.load(); }, limitMs);
    // A broadcast still waiting goes on once the window is let go.
    hung.Release();
    PumpMessagesUntil([&] { return returned.load(); }, limitMs);
    broadcaster.join();
    EXPECT_TRUE(inTime) << "the broadcast waited for the hung window";
    EXPECT_TRUE(healthyHadIt) << "a window that answers has the code when the broadcast returns";
    ASSERT_EQ(healthy.received().size(), 1u);
    EXPECT_EQ(healthy.received()[0].wParam, 242u);
    EXPECT_EQ(healthy.received()[0].lParam, 5);
}

TEST(MessageGlobal, WithoutAControllerNothingIsPostedToTheProgramItself) {
    MessageGlobal global;
    global.init();
    ASSERT_EQ(global.m_hwndController, nullptr);
    EXPECT_EQ(global.postMessageToController(31, 0), 0);
    EXPECT_EQ(global.sendMessageToController(2, 146), 0);
    EXPECT_EQ(global.sendToControllerWithData(150, 0, nullptr), 0);
    MSG msg;
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, global.m_uiMsgGuiToController,
                              global.m_uiMsgGuiToController, PM_REMOVE));
}

TEST(MessageGlobal, RecordsAreAcceptedOnlyWithTheControllersChannelId) {
    MessageGlobal global;
    global.registerMessages();
    COPYDATASTRUCT record = {196, 0, nullptr};
    const LPARAM lParam = reinterpret_cast<LPARAM>(&record);
    struct Case {
        const char* name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool accepted;
    };
    const Case cases[] = {
        {"controller's id", WM_COPYDATA, global.m_uiMsgControllerToGui, lParam, true},
        {"GUI-to-controller id", WM_COPYDATA, global.m_uiMsgGuiToController, lParam, false},
        {"wParam 0", WM_COPYDATA, 0, lParam, false},
        {"no record", WM_COPYDATA, global.m_uiMsgControllerToGui, 0, false},
        {"not WM_COPYDATA", global.m_uiMsgControllerToGui, global.m_uiMsgControllerToGui, lParam,
         false},
    };
    for (const Case& c : cases) {
        const COPYDATASTRUCT* accepted = global.acceptCopyData(c.message, c.wParam, c.lParam);
        EXPECT_EQ(accepted != nullptr, c.accepted) << c.name;
    }
    EXPECT_TRUE(global.isControllerMessage(ControllerToGuiId()));
    EXPECT_FALSE(global.isControllerMessage(GuiToControllerId()));
    EXPECT_FALSE(MessageGlobal().isControllerMessage(0));
}

TEST(MessageGlobal, StartUpRegistersTheNavigationAndDmbCloseMessages) {
    RecordingWindow controller(L"CONTROLLER", {});
    InitMessageGlobal();
    EXPECT_EQ(g_uiMsgQarvi, RegisterWindowMessageW(L"QARVI"));
    EXPECT_EQ(g_uiMsgCloseDmbApplication, RegisterWindowMessageW(L"CLOSE_DMB_APPLICATION"));
    EXPECT_NE(g_uiMsgQarvi, g_uiMsgCloseDmbApplication);
    EXPECT_EQ(g_MessageGlobal.m_hwndController, controller.hwnd());
}

} // namespace
