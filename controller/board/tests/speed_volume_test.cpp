// The speed-dependent volume with a fake clock and a recording sink: the
// target for a table of speeds, the one-level steps and their waits, the
// floor of the user volume, the early stop, and one thread however often
// it is started.
#include "board/speed_volume.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cmath>
#include <deque>
#include <limits>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

using controller::SpeedVolume;
using controller::SpeedVolumeTarget;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(SpeedVolumeTarget, ForATableOfSpeeds) {
    struct Case {
        double kmh;
        int32_t userVolume;
        std::optional<int32_t> target;
    };
    const Case cases[] = {
        {-3.6, 0, 3}, // no GPS: -1 m/s
        {0, 0, 3},       {15.9, 0, 3},  {26, 0, 4},     {30, 0, 4},    {46, 0, 5},
        {56, 0, 6},      {66, 0, 6},    {76, 0, 7},     {86, 0, 8},    {96, 0, 9},
        {100, 0, 9},     {105.9, 0, 9}, {106, 0, 10},   {150, 0, 10},  {205.9, 0, 10},
        {206, 0, {}},    {250, 0, {}},  {1e300, 0, {}}, {-13.9, 0, 3}, // still step 0
        {-14, 0, 10},                                                  // below zero
        {-1e300, 0, 10}, {30, 7, 7}, // the user volume is the floor
        {150, 10, 10},   {0, 4, 4},     {kNaN, 0, {}},  {kInf, 0, {}}, {-kInf, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpeedVolumeTarget(c.kmh, c.userVolume), c.target)
            << c.kmh << " km/h, user volume " << c.userVolume;
    }
}

// A clock that moves only when the code waits, and a record of what the
// volume did: "<time> level <n>" for each change, "<time> wait <ms>".
class FakeEnv : public controller::SpeedVolumeEnv {
  public:
    double GroundSpeedKmh() override {
        if (speeds.empty()) {
            record.bSpeedVolume = 0; // the script ended: switched off
            return 0;
        }
        const double kmh = speeds.front();
        speeds.pop_front();
        return kmh;
    }
    void Wait(uint32_t ms) override {
        events.push_back(std::to_string(now) + " wait " + std::to_string(ms));
        now += ms;
    }
    void Serialised(const Change& change) override { change(record, userVolume); }
    void ApplySystemVolume(const ipc::SettingsRecord& r) override {
        events.push_back(std::to_string(now) + " level " + std::to_string(r.nSystemVolume) +
                         (r.bMute ? " muted" : ""));
        if (++applied == stopAfter)
            record.bSpeedVolume = 0;
    }
    void ReportState(bool on) override {
        events.push_back(std::string("state ") + (on ? "1" : "0"));
    }

    ipc::SettingsRecord record;
    int32_t userVolume = 0;
    std::deque<double> speeds;
    std::vector<std::string> events;
    uint64_t now = 0;
    int applied = 0;
    int stopAfter = -1;
};

std::vector<std::string> Steps(std::initializer_list<int> levels, uint64_t start = 0) {
    std::vector<std::string> events;
    uint64_t now = start;
    for (int level : levels) {
        events.push_back(std::to_string(now) + " level " + std::to_string(level));
        events.push_back(std::to_string(now) + " wait 300");
        now += 300;
    }
    return events;
}

TEST(SpeedVolumeStep, MovesOneLevelEvery300Ms) {
    struct Case {
        const char* name;
        double kmh;
        int32_t volume;
        int32_t userVolume;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"no GPS raises to 3", -3.6, 0, 0, Steps({1, 2, 3})},
        {"30 km/h", 30, 1, 1, Steps({2, 3, 4})},
        {"100 km/h", 100, 6, 0, Steps({7, 8, 9})},
        {"150 km/h", 150, 8, 0, Steps({9, 10})},
        {"slower goes down", 0, 6, 0, Steps({5, 4, 3})},
        {"the floor of 7 at 30 km/h", 30, 7, 7, {}},
        {"down to the floor", 30, 9, 7, Steps({8, 7})},
        {"above 206 km/h unchanged", 250, 2, 0, {}},
        {"not a number unchanged", kNaN, 2, 0, {}},
        {"infinite unchanged", kInf, 2, 0, {}},
        {"below zero is 10", -20, 9, 0, Steps({10})},
        {"at the target", 30, 4, 0, {}},
    };
    for (const Case& c : cases) {
        FakeEnv env;
        env.record.bSpeedVolume = 1;
        env.record.nSystemVolume = c.volume;
        env.userVolume = c.userVolume;
        SpeedVolume volume(env);
        volume.Step(c.kmh);
        EXPECT_EQ(env.events, c.expected) << c.name;
    }
}

TEST(SpeedVolumeStep, NothingWhileOffOrMuted) {
    for (const bool muted : {false, true}) {
        FakeEnv env;
        env.record.bSpeedVolume = muted ? 1 : 0;
        env.record.bMute = muted ? 1 : 0;
        env.record.nSystemVolume = 0;
        SpeedVolume volume(env);
        volume.Step(100);
        EXPECT_TRUE(env.events.empty()) << (muted ? "muted" : "off");
        EXPECT_EQ(env.record.nSystemVolume, 0);
    }
}

TEST(SpeedVolumeStep, EachLevelUnmutesAndStopsOnceSwitchedOff) {
    FakeEnv env;
    env.record.bSpeedVolume = 1;
    env.record.nSystemVolume = 0;
    env.stopAfter = 2; // switched off while the second level applies
    SpeedVolume volume(env);
    volume.Step(100);
    EXPECT_EQ(env.events, Steps({1, 2}));
    EXPECT_EQ(env.record.nSystemVolume, 2);
}

TEST(SpeedVolumeRun, StepsWithTheSpeedEvery500MsAndTakesTheFloorAtStart) {
    FakeEnv env;
    env.record.bSpeedVolume = 1;
    env.record.nSystemVolume = 5;
    env.userVolume = 0;
    env.speeds = {30, 30, 100};
    SpeedVolume volume(env);
    volume.Run();
    // The user volume is the system volume at the start: 30 km/h asks for
    // 4, so the volume stays at 5 until 100 km/h.
    EXPECT_EQ(env.userVolume, 5);
    std::vector<std::string> expected = {"0 wait 500", "500 wait 500"};
    for (const std::string& step : Steps({6, 7, 8, 9}, 1000))
        expected.push_back(step);
    expected.push_back("2200 wait 500");
    expected.push_back("2700 wait 500"); // the script ended and switched it off
    EXPECT_EQ(env.events, expected);
}

// A real thread with a fake environment, to count the threads that step.
class ThreadedEnv : public controller::SpeedVolumeEnv {
  public:
    double GroundSpeedKmh() override {
        std::lock_guard<std::mutex> guard(lock);
        threads.insert(std::this_thread::get_id());
        ++queries;
        return 30;
    }
    void Wait(uint32_t) override {
        const int inside = ++waiting;
        int seen = maxWaiting.load();
        while (inside > seen && !maxWaiting.compare_exchange_weak(seen, inside)) {
        }
        Sleep(1);
        --waiting;
    }
    void Serialised(const Change& change) override {
        std::lock_guard<std::mutex> guard(recordLock);
        change(record, userVolume);
    }
    void ApplySystemVolume(const ipc::SettingsRecord&) override {}
    void ReportState(bool) override {}

    int Queries() {
        std::lock_guard<std::mutex> guard(lock);
        return queries;
    }

    std::mutex lock;
    std::mutex recordLock;
    std::set<std::thread::id> threads;
    int queries = 0;
    std::atomic<int> waiting{0};
    std::atomic<int> maxWaiting{0};
    ipc::SettingsRecord record;
    int32_t userVolume = 0;
};

bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i)
        Sleep(1);
    return done();
}

TEST(SpeedVolumeThread, StartingAgainWhileItRunsKeepsOneThread) {
    ThreadedEnv env;
    env.record.nSystemVolume = 4;
    SpeedVolume volume(env);
    volume.Start();
    volume.Start();
    ASSERT_TRUE(WaitFor([&] { return env.Queries() >= 5; }));
    volume.Start();
    // Off and on again before the thread's next check.
    volume.Stop();
    volume.Start();
    const int seen = env.Queries();
    ASSERT_TRUE(WaitFor([&] { return env.Queries() >= seen + 5; }));
    volume.Stop();
    ASSERT_TRUE(volume.WaitUntilStopped(5000));
    EXPECT_FALSE(volume.IsRunning());
    EXPECT_EQ(env.maxWaiting.load(), 1) << "two threads were stepping at once";

    // Once it ended, a start makes a new thread.
    volume.Start();
    ASSERT_TRUE(WaitFor([&] { return env.Queries() >= seen + 10; }));
    volume.Stop();
    ASSERT_TRUE(volume.WaitUntilStopped(5000));
    EXPECT_EQ(env.maxWaiting.load(), 1);
}

} // namespace
