#include <ce/thread_priority.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(ThreadPriority, MapsEveryCePriorityToWin32) {
    struct Case {
        int ce;
        int win32;
    };
    const Case cases[] = {
        {0, THREAD_PRIORITY_TIME_CRITICAL},   {1, THREAD_PRIORITY_TIME_CRITICAL},
        {98, THREAD_PRIORITY_TIME_CRITICAL},  {247, THREAD_PRIORITY_TIME_CRITICAL},
        {248, THREAD_PRIORITY_TIME_CRITICAL}, {249, THREAD_PRIORITY_HIGHEST},
        {250, THREAD_PRIORITY_ABOVE_NORMAL},  {251, THREAD_PRIORITY_NORMAL},
        {252, THREAD_PRIORITY_BELOW_NORMAL},  {253, THREAD_PRIORITY_LOWEST},
        {254, THREAD_PRIORITY_LOWEST},        {255, THREAD_PRIORITY_IDLE},
    };
    for (const Case& c : cases) {
        const std::optional<int> win32 = ce::Win32PriorityFromCe(c.ce);
        ASSERT_TRUE(win32.has_value()) << "CE priority " << c.ce;
        EXPECT_EQ(*win32, c.win32) << "CE priority " << c.ce;
    }
    for (int outside : {-1, 256, 1000})
        EXPECT_FALSE(ce::Win32PriorityFromCe(outside).has_value()) << "CE priority " << outside;
}

TEST(ThreadPriority, LevelsAreTheTopOfTheCeRange) {
    EXPECT_EQ(ce::kLevelBase + ce::kPriorityTimeCritical, 248);
    EXPECT_EQ(ce::kLevelBase + ce::kPriorityHighest, 249);
    EXPECT_EQ(ce::kLevelBase + ce::kPriorityNormal, 251);
    EXPECT_EQ(ce::kLevelBase + ce::kPriorityIdle, 255);
    for (int level = ce::kPriorityTimeCritical; level <= ce::kPriorityIdle; ++level) {
        const std::optional<int> win32 = ce::Win32PriorityFromCe(ce::kLevelBase + level);
        ASSERT_TRUE(win32.has_value()) << "level " << level;
        // Every Win32 priority a level maps to reads back as a level at
        // least as high.
        const std::optional<int> back = ce::CePriorityFromWin32(*win32);
        ASSERT_TRUE(back.has_value()) << "level " << level;
        EXPECT_LE(*back, ce::kLevelBase + level) << "level " << level;
    }
    EXPECT_FALSE(ce::CePriorityFromWin32(THREAD_PRIORITY_ERROR_RETURN).has_value());
}

// Runs the body on a fresh thread, so the test process's own priority is
// never changed.
template <typename Body> void OnWorkerThread(Body body) {
    std::thread worker([&] { body(GetCurrentThread()); });
    worker.join();
}

TEST(ThreadPriority, SetsAndReadsBackOnARealThread) {
    OnWorkerThread([](HANDLE self) {
        ASSERT_TRUE(ce::SetThreadPriority(self, ce::kPriorityNormal)) << GetLastError();
        EXPECT_EQ(GetThreadPriority(self), THREAD_PRIORITY_NORMAL);
        EXPECT_EQ(CeGetThreadPriority(self), 251);

        ASSERT_TRUE(ce::SetThreadPriority(self, ce::kPriorityHighest)) << GetLastError();
        EXPECT_EQ(GetThreadPriority(self), THREAD_PRIORITY_HIGHEST);
        EXPECT_EQ(CeGetThreadPriority(self), 249);

        ASSERT_TRUE(CeSetThreadPriority(self, 98)) << GetLastError();
        EXPECT_EQ(GetThreadPriority(self), THREAD_PRIORITY_TIME_CRITICAL);
        EXPECT_EQ(CeGetThreadPriority(self), 98);

        // Changed behind the layer's back: the Win32 value wins.
        ASSERT_TRUE(::SetThreadPriority(self, THREAD_PRIORITY_BELOW_NORMAL));
        EXPECT_EQ(CeGetThreadPriority(self), 252);
    });
}

TEST(ThreadPriority, RefusesValuesOutsideTheRanges) {
    OnWorkerThread([](HANDLE self) {
        ASSERT_TRUE(ce::SetThreadPriority(self, ce::kPriorityNormal));
        struct Case {
            const char* what;
            BOOL result;
        };
        const Case cases[] = {
            {"level -1", ce::SetThreadPriority(self, -1)},
            {"level 8", ce::SetThreadPriority(self, 8)},
            {"CE -1", CeSetThreadPriority(self, -1)},
            {"CE 256", CeSetThreadPriority(self, 256)},
        };
        for (const Case& c : cases)
            EXPECT_FALSE(c.result) << c.what;
        EXPECT_EQ(GetThreadPriority(self), THREAD_PRIORITY_NORMAL);
        EXPECT_EQ(CeGetThreadPriority(self), 251);
    });
}

} // namespace
