#include <threads/starting_threads.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Tells it has run, then waits for its release.
struct Worker {
    HANDLE running = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread = nullptr;

    explicit Worker(DWORD flags) {
        thread = CreateThread(nullptr, 0, &Worker::Body, this, flags, nullptr);
    }
    ~Worker() {
        SetEvent(release);
        if (thread) {
            ResumeThread(thread);
            WaitForSingleObject(thread, INFINITE);
            CloseHandle(thread);
        }
        CloseHandle(running);
        CloseHandle(release);
    }
    static DWORD WINAPI Body(LPVOID self) {
        auto* worker = static_cast<Worker*>(self);
        SetEvent(worker->running);
        return WaitForSingleObject(worker->release, INFINITE);
    }
};

TEST(StartingThreadsTest, AThreadThatHasNotRunIsWaitedFor) {
    Worker worker(CREATE_SUSPENDED);
    ASSERT_NE(worker.thread, nullptr);
    EXPECT_FALSE(threads::AwaitStartingThreads(50));

    ASSERT_NE(ResumeThread(worker.thread), static_cast<DWORD>(-1));
    EXPECT_TRUE(threads::AwaitStartingThreads(threads::kExitWaitMs));
    EXPECT_EQ(WaitForSingleObject(worker.running, threads::kExitWaitMs), WAIT_OBJECT_0);
}

TEST(StartingThreadsTest, RunningAndEndedThreadsAreNotWaitedFor) {
    Worker running(0);
    ASSERT_NE(running.thread, nullptr);
    ASSERT_EQ(WaitForSingleObject(running.running, threads::kExitWaitMs), WAIT_OBJECT_0);

    {
        Worker ended(0);
        ASSERT_NE(ended.thread, nullptr);
    }
    EXPECT_TRUE(threads::AwaitStartingThreads(0));
}

TEST(StartingThreadsTest, ManyThreadsStartedAtOnceAreAllWaitedFor) {
    std::vector<std::unique_ptr<Worker>> workers;
    for (int i = 0; i < 32; ++i) {
        workers.push_back(std::make_unique<Worker>(0));
        ASSERT_NE(workers.back()->thread, nullptr);
    }
    EXPECT_TRUE(threads::AwaitStartingThreads(threads::kExitWaitMs));
}

} // namespace
