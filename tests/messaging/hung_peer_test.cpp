// A program that stops answering never holds the controller: every call
// the controller makes on another process's window (show, hide, front,
// topmost, foreground, close, the sends and copies) returns at once or
// within its bound while the peer is hung.
#include "peer_processes.h"

#include "messaging/controller_message_global.h"
#include "services/win32/win32_messages.h"
#include "services/win32/win32_windows.h"

#include "common/fixed_messages.h"
#include "common/message_names.h"
#include "common/window_titles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace {

using controller::PeerWindow;

// Longer than any bounded send of the controller (3 s), far shorter than a
// hang.
constexpr DWORD kCallLimitMs = 8000;

// The peers' titles: the cached windows, the DMB and the trip program's
// window found by title.
const wchar_t* const kPeers[] = {ipc::title::PHOTO, ipc::title::MUSIC, ipc::title::NAVIGATION,
                                 ipc::title::DMB, ipc::title::TRIP_MENU};

class HungPeerTest : public ::testing::Test {
  protected:
    void SetUp() override { StartHungPeers(); }

    void StartHungPeers() {
        m_peers = std::make_unique<messaging_peer::PeerProcesses>();
        for (const wchar_t* title : kPeers)
            ASSERT_TRUE(m_peers->Start(title, true));
        m_cache.init();
        // Each peer stops answering at the first message it is sent.
        const UINT controllerToGui =
            RegisterWindowMessageW(ipc::message_name::CONTROLLER_TO_GUI_MSG);
        for (const wchar_t* title : kPeers) {
            HWND peer = FindWindowW(nullptr, title);
            ASSERT_NE(peer, nullptr);
            SendMessageTimeoutW(peer, controllerToGui, 0, 0, SMTO_NORMAL, 200, nullptr);
        }
        for (PeerWindow cached : {PeerWindow::kPhoto, PeerWindow::kMusic, PeerWindow::kNavi})
            ASSERT_NE(m_cache.findWindow(cached), nullptr);
    }

    // Runs the call on a thread of its own; true when it returned within
    // the limit. A call that waits for a peer is released by ending the
    // peers, which are then started again for the next call.
    bool ReturnsInTime(const std::function<void()>& call) {
        std::atomic<bool> done{false};
        std::thread caller([&] {
            call();
            done = true;
        });
        const DWORD start = GetTickCount();
        while (!done && GetTickCount() - start < kCallLimitMs)
            Sleep(10);
        const bool inTime = done;
        if (!inTime)
            m_peers.reset();
        caller.join();
        if (!inTime)
            StartHungPeers();
        return inTime;
    }

    std::unique_ptr<messaging_peer::PeerProcesses> m_peers;
    controller::ControllerMessageGlobal m_cache;
    controller::Win32Windows m_windows{m_cache};
    controller::Win32Messages m_messages{m_cache};
};

TEST_F(HungPeerTest, EveryCallOnAHungWindowReturns) {
    const PeerWindow photo = PeerWindow::kPhoto;
    const PeerWindow music = PeerWindow::kMusic;
    const int32_t record[4] = {1, 2, 3, 4};
    const struct {
        const char* name;
        std::function<void()> call;
    } calls[] = {
        {"show", [&] { m_windows.Show(photo); }},
        {"hide", [&] { m_windows.Hide(photo); }},
        {"front", [&] { m_windows.BringToFront(photo); }},
        {"topmost", [&] { m_windows.MakeTopmost(photo); }},
        {"foreground", [&] { m_windows.SetForeground(photo); }},
        {"focus", [&] { m_windows.SetFocus(photo); }},
        {"raise keeping the owner", [&] { m_windows.RaiseKeepOwner(photo); }},
        {"lower keeping the owner", [&] { m_windows.LowerKeepOwner(photo); }},
        {"behind another", [&] { m_windows.PlaceBehind(photo, music); }},
        {"post", [&] { m_messages.Post(photo, 1, 2); }},
        {"send", [&] { m_messages.Send(photo, 1, 2); }},
        {"copy", [&] { m_messages.Copy(photo, 7, record, sizeof record); }},
        {"copy to all", [&] { m_messages.CopyToAll(7, record, sizeof record); }},
        {"close", [&] { m_messages.PostClose(music); }},
        {"close by title", [&] { m_messages.PostCloseTo(ipc::title::PHOTO); }},
        {"bounded close by title", [&] { m_messages.SendCloseTo(ipc::title::PHOTO); }},
        {"DMB close", [&] { m_messages.SendDmbClose(); }},
        {"navigation command", [&] { m_messages.SendNaviCommand(1038, std::nullopt); }},
        {"trip control", [&] { m_messages.SendTripControl(ipc::title::TRIP_MENU, 10, 1); }},
    };
    for (const auto& c : calls) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(ReturnsInTime(c.call)) << c.name << " waited for the hung peer";
    }
}

} // namespace
