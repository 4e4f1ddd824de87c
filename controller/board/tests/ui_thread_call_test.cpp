// Work from another thread runs on the thread that owns the caller, while
// that thread dispatches its messages; on the owner it runs at once.
#include "board/ui_thread_call.h"

#include <gtest/gtest.h>

#include <atomic>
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

} // namespace
