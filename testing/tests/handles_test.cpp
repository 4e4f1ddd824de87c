#include "testing/handles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Events {
    explicit Events(int count) {
        for (int i = 0; i < count; ++i)
            handles.push_back(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    }
    ~Events() {
        for (HANDLE h : handles)
            CloseHandle(h);
    }
    std::vector<HANDLE> handles;
};

uint64_t EventsOf(const test_support::ProcessHandles& handles) {
    const auto at = handles.kinds.find("Event");
    return at == handles.kinds.end() ? 0 : at->second;
}

TEST(Handles, OwnCountFollowsHandlesMadeAndClosed) {
    const auto before = test_support::OwnHandleCount();
    ASSERT_TRUE(before);
    {
        Events events(40);
        EXPECT_EQ(test_support::OwnHandleCount(), *before + 40);
        // A handle closed low in the table leaves a free slot the walk
        // passes over to the handles above it.
        CloseHandle(events.handles[3]);
        events.handles.erase(events.handles.begin() + 3);
        EXPECT_EQ(test_support::OwnHandleCount(), *before + 39);
    }
    EXPECT_EQ(test_support::OwnHandleCount(), *before);
}

TEST(Handles, OwnKindsNameTheObjectTypes) {
    const auto before = test_support::HandlesOf(GetCurrentProcessId());
    ASSERT_TRUE(before);
    Events events(5);
    const auto after = test_support::HandlesOf(GetCurrentProcessId());
    ASSERT_TRUE(after);
    EXPECT_EQ(after->count, before->count + 5);
    EXPECT_EQ(EventsOf(*after), EventsOf(*before) + 5);
}

// Another process's handles: copies of events given to a child held
// before its first instruction, so nothing of its own changes its table.
TEST(Handles, AnotherProcessCountsTheHandlesItWasGiven) {
    wchar_t self[MAX_PATH];
    ASSERT_NE(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child = {};
    std::wstring line = L"\"" + std::wstring(self) + L"\" --gtest_list_tests";
    ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                               nullptr, nullptr, &startup, &child));
    const auto before = test_support::HandlesOf(child.dwProcessId);
    Events events(7);
    for (HANDLE h : events.handles) {
        HANDLE given = nullptr;
        EXPECT_TRUE(DuplicateHandle(GetCurrentProcess(), h, child.hProcess, &given, 0, FALSE,
                                    DUPLICATE_SAME_ACCESS));
    }
    const auto after = test_support::HandlesOf(child.dwProcessId);
    TerminateProcess(child.hProcess, 1);
    WaitForSingleObject(child.hProcess, 10000);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    ASSERT_TRUE(before);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->count, before->count + 7);
    EXPECT_EQ(EventsOf(*after), EventsOf(*before) + 7);
}

TEST(Handles, AProcessThatIsGoneHasNone) {
    EXPECT_FALSE(test_support::HandlesOf(0xFFFFFFF0u));
}

} // namespace
