// The volume is applied on the writer's own thread, in order, a waiting
// one replaced by a later one, and what waits at the end is still applied.
#include "board/volume_writer.h"

#include "testing/wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Records what was applied and on which thread; the first apply can be
// held until the test lets it go, so later volumes queue behind it.
class Recorder {
  public:
    explicit Recorder(bool holdFirst) {
        m_release = CreateEventW(nullptr, TRUE, holdFirst ? FALSE : TRUE, nullptr);
    }
    ~Recorder() { CloseHandle(m_release); }

    controller::VolumeWriter::Apply Apply() {
        return [this](uint32_t volume) {
            m_entered = true;
            WaitForSingleObject(m_release, 10000);
            std::lock_guard<std::mutex> hold(m_lock);
            m_applied.push_back(volume);
            m_threads.push_back(GetCurrentThreadId());
        };
    }
    void Release() { SetEvent(m_release); }
    bool Entered() const { return m_entered; }
    std::vector<uint32_t> Applied() {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_applied;
    }
    std::vector<DWORD> Threads() {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_threads;
    }

  private:
    HANDLE m_release = nullptr;
    std::atomic<bool> m_entered{false};
    std::mutex m_lock;
    std::vector<uint32_t> m_applied;
    std::vector<DWORD> m_threads;
};

TEST(VolumeWriter, AppliesOnItsOwnThreadTheLastOfWhatWaited) {
    Recorder recorder(true);
    controller::VolumeWriter writer(recorder.Apply());

    writer.Set(1);
    ASSERT_TRUE(test_support::WaitFor([&] { return recorder.Entered(); }));
    // The first is still being applied: these wait, the last replacing
    // the one before it, and Set returns at once meanwhile.
    writer.Set(2);
    writer.Set(3);
    EXPECT_TRUE(recorder.Applied().empty());
    recorder.Release();

    ASSERT_TRUE(test_support::WaitFor([&] { return recorder.Applied().size() == 2; }));
    EXPECT_EQ(recorder.Applied(), (std::vector<uint32_t>{1, 3}));
    for (DWORD thread : recorder.Threads())
        EXPECT_NE(thread, GetCurrentThreadId());
}

TEST(VolumeWriter, AppliesWhatWaitsBeforeItEnds) {
    Recorder recorder(true);
    {
        controller::VolumeWriter writer(recorder.Apply());
        writer.Set(7);
        ASSERT_TRUE(test_support::WaitFor([&] { return recorder.Entered(); }));
        writer.Set(9);
        recorder.Release();
    }
    EXPECT_EQ(recorder.Applied(), (std::vector<uint32_t>{7, 9}));
}

} // namespace
