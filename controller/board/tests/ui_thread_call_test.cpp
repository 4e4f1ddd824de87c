// Work from another thread runs on the thread that owns the caller, while
// that thread dispatches its messages; on the owner it runs at once.
#include "board/ui_thread_call.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

TEST(UiThreadCall, RunsOtherThreadsWorkOnTheUiThread) {
    controller::UiThreadCall call;
    const DWORD ui = GetCurrentThreadId();

    DWORD ranOn = 0;
    EXPECT_TRUE(call.Run([&] { ranOn = GetCurrentThreadId(); }));
    EXPECT_EQ(ranOn, ui);

    std::atomic<bool> done{false};
    std::atomic<DWORD> workerRanOn{0};
    std::thread worker([&] {
        call.Run([&] { workerRanOn = GetCurrentThreadId(); });
        done = true;
    });
    for (int i = 0; i < 5000 && !done; ++i) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
    worker.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(workerRanOn.load(), ui);
}

TEST(UiThreadCall, AMessageFromElsewhereRunsNothingItCarries) {
    controller::UiThreadCall call;
    // Any program can find the message-only window and send it the run
    // message with an address of its choosing; none of that may run.
    HWND window = FindWindowExW(HWND_MESSAGE, nullptr, L"HeadUnitUiThreadCall", nullptr);
    ASSERT_NE(window, nullptr);
    bool ran = false;
    const std::function<void()> forged = [&] { ran = true; };
    for (UINT message = WM_APP; message <= WM_APP + 4; ++message)
        SendMessageW(window, message, reinterpret_cast<WPARAM>(&forged),
                     reinterpret_cast<LPARAM>(&forged));
    EXPECT_FALSE(ran);

    // The object's own calls still run.
    EXPECT_TRUE(call.Run([&] { ran = true; }));
    EXPECT_TRUE(ran);
}

} // namespace
