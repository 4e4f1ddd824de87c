// The ring buffer on one thread: runs of writes and reads checked against a
// plain queue (result codes, positions, counts and the bytes that come
// out), destroyed and never-created rings, and the shared lock's life.
#include "dmb/ring_buffer.h"

#include "ring_buffer_shared_lock.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <thread>
#include <vector>

namespace {

using dmb::RingBuffer;

enum class Op { kWrite, kRead };

struct Step {
    Op op;
    uint32_t len;
    dmb::RingResult result;
    uint32_t writePos; // expected after the step
    uint32_t readPos;
    uint32_t used;
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

constexpr uint32_t kSize = 8;

std::vector<Scenario> Scenarios() {
    using dmb::kRingDone;
    using dmb::kRingNoRoom;
    using dmb::kRingTooFewBytes;
    const Op W = Op::kWrite;
    const Op R = Op::kRead;
    return {
        {"exactly the free space, then one byte more",
         {{W, 8, kRingDone, 0, 0, 8}, {W, 1, kRingNoRoom, 0, 0, 8}, {R, 8, kRingDone, 0, 0, 0}}},
        {"a write and a read across the end",
         {{W, 6, kRingDone, 6, 0, 6},
          {R, 4, kRingDone, 6, 4, 2},
          {W, 5, kRingDone, 3, 4, 7},
          {R, 7, kRingDone, 3, 3, 0}}},
        {"a read of more than is held",
         {{W, 3, kRingDone, 3, 0, 3},
          {R, 4, kRingTooFewBytes, 3, 0, 3},
          {R, 3, kRingDone, 3, 3, 0}}},
        {"reads and writes of nothing",
         {{R, 1, kRingTooFewBytes, 0, 0, 0},
          {W, 0, kRingDone, 0, 0, 0},
          {R, 0, kRingDone, 0, 0, 0}}},
        {"filled again from the middle",
         {{W, 5, kRingDone, 5, 0, 5},
          {R, 5, kRingDone, 5, 5, 0},
          {W, 8, kRingDone, 5, 5, 8},
          {W, 1, kRingNoRoom, 5, 5, 8},
          {R, 8, kRingDone, 5, 5, 0}}},
        {"a write ending exactly at the end",
         {{W, 2, kRingDone, 2, 0, 2},
          {R, 2, kRingDone, 2, 2, 0},
          {W, 6, kRingDone, 0, 2, 6},
          {W, 2, kRingDone, 2, 2, 8},
          {R, 6, kRingDone, 2, 0, 2},
          {R, 2, kRingDone, 2, 2, 0}}},
    };
}

TEST(RingBuffer, WritesAndReadsFollowTheQueue) {
    for (const Scenario& scenario : Scenarios()) {
        RingBuffer ring;
        ASSERT_EQ(RingBuffer::Create(&ring, kSize), dmb::kRingDone) << scenario.name;
        std::deque<uint8_t> model;
        uint8_t next = 1;
        for (size_t i = 0; i < scenario.steps.size(); ++i) {
            const Step& step = scenario.steps[i];
            const std::string where = std::string(scenario.name) + ", step " + std::to_string(i);
            std::vector<uint8_t> bytes(step.len + 1);
            if (step.op == Op::kWrite) {
                for (uint8_t& byte : bytes)
                    byte = next++;
                ASSERT_EQ(RingBuffer::Write(&ring, bytes.data(), step.len), step.result) << where;
                if (step.result == dmb::kRingDone)
                    model.insert(model.end(), bytes.begin(), bytes.begin() + step.len);
            } else {
                ASSERT_EQ(RingBuffer::Read(&ring, bytes.data(), step.len), step.result) << where;
                if (step.result == dmb::kRingDone) {
                    const std::vector<uint8_t> expected(model.begin(), model.begin() + step.len);
                    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + step.len),
                              expected)
                        << where << ": bytes come out in the order written";
                    model.erase(model.begin(), model.begin() + step.len);
                }
            }
            EXPECT_EQ(ring.write_pos, step.writePos) << where;
            EXPECT_EQ(ring.read_pos, step.readPos) << where;
            EXPECT_EQ(ring.used_bytes, step.used) << where;
            EXPECT_EQ(ring.free_bytes, kSize - step.used) << where;
            EXPECT_EQ(RingBuffer::GlanceUsedBytes(ring), step.used) << where;
        }
        ASSERT_EQ(RingBuffer::Destroy(&ring), dmb::kRingDone) << scenario.name;
    }
}

TEST(RingBuffer, CreateSetsUpAnEmptyRing) {
    RingBuffer ring;
    ASSERT_EQ(RingBuffer::Create(&ring, 32768), dmb::kRingDone);
    EXPECT_NE(ring.buffer, nullptr);
    EXPECT_EQ(ring.size, 32768u);
    EXPECT_EQ(ring.free_bytes, 32768u);
    EXPECT_EQ(ring.used_bytes, 0u);
    EXPECT_EQ(ring.marker, dmb::kRingValidMarker);
    EXPECT_EQ(RingBuffer::Destroy(&ring), dmb::kRingDone);
    EXPECT_EQ(ring.marker, 0u);
    EXPECT_EQ(ring.buffer, nullptr);
}

// Every operation on a header that is not a live ring answers 1 and leaves
// it as it is, whether or not the shared lock is taken up at the time.
TEST(RingBuffer, OperationsOnRingsThatAreNotLive) {
    uint8_t bytes[4] = {1, 2, 3, 4};
    auto expectNotLive = [&](RingBuffer* ring, const char* name) {
        EXPECT_EQ(RingBuffer::Write(ring, bytes, 1), dmb::kRingNotValid) << name;
        EXPECT_EQ(RingBuffer::Read(ring, bytes, 1), dmb::kRingNotValid) << name;
        EXPECT_EQ(RingBuffer::Write(ring, bytes, 0), dmb::kRingNotValid) << name;
        EXPECT_EQ(RingBuffer::Destroy(ring), dmb::kRingNotValid) << name;
    };

    RingBuffer live;
    ASSERT_EQ(RingBuffer::Create(&live, 16), dmb::kRingDone);
    RingBuffer neverCreated;
    expectNotLive(&neverCreated, "never created, lock taken up");
    expectNotLive(nullptr, "null header");

    RingBuffer failed;
    EXPECT_EQ(RingBuffer::Create(&failed, 0), dmb::kRingNoMemory) << "size 0";
    EXPECT_EQ(RingBuffer::Create(&failed, 0xFFFFFFFFu), dmb::kRingNoMemory) << "4 GB";
    EXPECT_EQ(failed.marker, 0u);
    expectNotLive(&failed, "failed create");

    ASSERT_EQ(RingBuffer::Destroy(&live), dmb::kRingDone);
    expectNotLive(&live, "destroyed, lock given up");
    expectNotLive(&neverCreated, "never created, lock given up");
}

TEST(RingBuffer, DestroyGivesUpTheSharedLockAndCreateTakesItUpAgain) {
    ASSERT_EQ(dmb::RingBufferSharedLock(), nullptr) << "no ring is left from another test";
    RingBuffer ring;
    ASSERT_EQ(RingBuffer::Create(&ring, 64), dmb::kRingDone);
    ASSERT_NE(dmb::RingBufferSharedLock(), nullptr);

    ASSERT_EQ(RingBuffer::Destroy(&ring), dmb::kRingDone);
    EXPECT_EQ(dmb::RingBufferSharedLock(), nullptr);

    ASSERT_EQ(RingBuffer::Create(&ring, 64), dmb::kRingDone);
    CRITICAL_SECTION* lock = dmb::RingBufferSharedLock();
    ASSERT_NE(lock, nullptr);
    // The lock is recursive, so only another thread can tell it is free.
    bool entered = false;
    std::thread other([&] {
        entered = TryEnterCriticalSection(lock) != 0;
        if (entered)
            LeaveCriticalSection(lock);
    });
    other.join();
    EXPECT_TRUE(entered) << "not left held by Create";
    const uint8_t in[3] = {7, 8, 9};
    uint8_t out[3] = {};
    EXPECT_EQ(RingBuffer::Write(&ring, in, 3), dmb::kRingDone);
    EXPECT_EQ(RingBuffer::Read(&ring, out, 3), dmb::kRingDone);
    EXPECT_EQ(out[2], 9);
    EXPECT_EQ(RingBuffer::Destroy(&ring), dmb::kRingDone);
}

} // namespace
