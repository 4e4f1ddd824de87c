// The controller's per-window operations, its messages to itself and the
// DMB close and navigation commands, against windows of this process.
#include "messaging/controller_message_global.h"
#include "recording_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

using controller::ControllerMessageGlobal;
using test_support::PumpMessagesUntil;
using test_support::RecordingWindow;

namespace {

UINT Registered(const wchar_t* name) {
    return RegisterWindowMessageW(name);
}

TEST(ControllerMessageGlobal, EveryWindowOperationSendsNothingToAProgramNotRunning) {
    ControllerMessageGlobal global;
    global.init();
    const int32_t value = 7;
    for (int i = 0; i < kPeerWindowCount; ++i) {
        const auto peer = static_cast<PeerWindow>(i);
        if (global.window(peer) != nullptr)
            continue; // a window of the host's desktop with a unit title
        EXPECT_EQ(global.send(peer, 196, 0), 1) << i;
        EXPECT_EQ(global.post(peer, 196, 0), 1) << i;
        EXPECT_EQ(global.copy(peer, 196, &value, sizeof(value)), 1) << i;
    }
    EXPECT_EQ(global.closeDmb(), 1);
    EXPECT_EQ(global.navigationCommand(1035), 1);
    EXPECT_EQ(global.sendToSelf(31, 0), 1);
    EXPECT_EQ(global.postToSelf(31, 0), 1);
    EXPECT_EQ(global.copyToSelf(174, nullptr, 0), 1);
}

TEST(ControllerMessageGlobal, SendPostAndCopyReachTheCachedWindow) {
    const UINT controllerToGui = Registered(L"CONTROLLER_TO_GUI_MSG");
    RecordingWindow movie(L"MOVIE_WINDOW", {controllerToGui});
    ControllerMessageGlobal global;
    global.init();
    ASSERT_EQ(global.m_hwndMovieGUI, movie.hwnd());

    EXPECT_EQ(global.send(PeerWindow::kMovie, 193, 0), 0);
    EXPECT_EQ(global.post(PeerWindow::kMovie, 0, 185), 0); // channel 0, code 185
    const int32_t position[2] = {12, 300};
    EXPECT_EQ(global.copy(PeerWindow::kMovie, 188, position, sizeof(position)), 0);
    ASSERT_TRUE(PumpMessagesUntil([&] { return movie.received().size() == 3; }, 5000));

    const auto& got = movie.received();
    EXPECT_EQ(got[0].message, controllerToGui);
    EXPECT_EQ(got[0].wParam, 193u);
    EXPECT_EQ(got[1].message, static_cast<UINT>(WM_COPYDATA));
    EXPECT_EQ(got[1].wParam, controllerToGui);
    EXPECT_EQ(got[1].code, 188u);
    ASSERT_EQ(got[1].bytes.size(), sizeof(position));
    EXPECT_EQ(std::memcmp(got[1].bytes.data(), position, sizeof(position)), 0);
    // The post arrives last: sends are handled before queued messages.
    EXPECT_EQ(got[2].message, controllerToGui);
    EXPECT_EQ(got[2].wParam, 0u);
    EXPECT_EQ(got[2].lParam, 185);

    // A window forgotten after its program closed is not sent to again.
    global.forgetWindow(PeerWindow::kMovie);
    EXPECT_EQ(global.post(PeerWindow::kMovie, 0, 185), 1);
}

TEST(ControllerMessageGlobal, DmbCloseAndNavigationCommandsUseTheirOwnForms) {
    const UINT closeDmb = Registered(L"CLOSE_DMB_APPLICATION");
    RecordingWindow dmb(L"DMB_WINDOW", {closeDmb});
    RecordingWindow navigation(L"QARVI", {});
    ControllerMessageGlobal global;
    global.init();
    ASSERT_EQ(global.m_hwndDMBGUI, dmb.hwnd());
    ASSERT_EQ(global.m_hwndQarviGUI, navigation.hwnd());

    EXPECT_EQ(global.closeDmb(), 0);
    ASSERT_EQ(dmb.received().size(), 1u);
    EXPECT_EQ(dmb.received()[0].message, closeDmb);
    EXPECT_EQ(dmb.received()[0].wParam, 0u);
    EXPECT_EQ(dmb.received()[0].lParam, 0);

    const int32_t level = 3;
    EXPECT_EQ(global.navigationCommand(1069, &level, sizeof(level)), 0);
    EXPECT_EQ(global.navigationCommand(1038), 0);
    ASSERT_EQ(navigation.received().size(), 2u);
    EXPECT_EQ(navigation.received()[0].wParam, 0u);
    EXPECT_EQ(navigation.received()[0].code, 1069u);
    ASSERT_EQ(navigation.received()[0].bytes.size(), 4u);
    EXPECT_EQ(navigation.received()[0].bytes[0], 3);
    EXPECT_EQ(navigation.received()[1].code, 1038u);
    EXPECT_TRUE(navigation.received()[1].bytes.empty());
}

TEST(ControllerMessageGlobal, MessagesToItselfTravelAsAGuiWouldSendThem) {
    const UINT guiToController = Registered(L"GUI_TO_CONTROLLER_MSG");
    RecordingWindow frame(L"CONTROLLER", {guiToController});
    ControllerMessageGlobal global;
    global.init();
    ASSERT_EQ(global.m_hwndController, frame.hwnd());

    EXPECT_EQ(global.sendToSelf(2, 147), 0);
    ASSERT_EQ(frame.received().size(), 1u); // handled before the send returns
    EXPECT_EQ(frame.received()[0].message, guiToController);
    EXPECT_EQ(frame.received()[0].wParam, 2u);
    EXPECT_EQ(frame.received()[0].lParam, 147);

    const wchar_t path[] = L"\\SDMMC DISK\\m.avi";
    EXPECT_EQ(global.copyToSelf(174, path, sizeof(path) - sizeof(wchar_t)), 0);
    ASSERT_EQ(frame.received().size(), 2u);
    EXPECT_EQ(frame.received()[1].wParam, guiToController);
    EXPECT_EQ(frame.received()[1].code, 174u);
    EXPECT_EQ(frame.received()[1].bytes.size(), sizeof(path) - sizeof(wchar_t));

    EXPECT_EQ(global.postToSelf(10, 0), 0);
    ASSERT_TRUE(PumpMessagesUntil([&] { return frame.received().size() == 3; }, 5000));
    EXPECT_EQ(frame.received()[2].wParam, 10u);
}

TEST(ControllerMessageGlobal, AcceptsRecordsOnlyOnTheGuiChannel) {
    ControllerMessageGlobal global;
    global.registerMessages();
    COPYDATASTRUCT record = {145, 0, nullptr};
    const LPARAM lParam = reinterpret_cast<LPARAM>(&record);
    EXPECT_NE(global.acceptCopyDataFromGui(WM_COPYDATA, global.m_uiMsgGuiToController, lParam),
              nullptr);
    EXPECT_EQ(global.acceptCopyDataFromGui(WM_COPYDATA, global.m_uiMsgControllerToGui, lParam),
              nullptr);
    EXPECT_EQ(global.acceptCopyDataFromGui(WM_COPYDATA, 0, lParam), nullptr);
    EXPECT_TRUE(global.isGuiMessage(global.m_uiMsgGuiToController));
    EXPECT_FALSE(global.isGuiMessage(global.m_uiMsgControllerToGui));
}

} // namespace
