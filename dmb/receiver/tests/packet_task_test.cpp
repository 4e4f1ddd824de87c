// The packet task on its own, fed as the read thread feeds it: whole
// 2048-byte packets in the order the bytes were written, a packet as soon
// as the ring holds one (the task sleeps on its wake event in between, so
// a lost wake would leave a packet in the ring for good), and a prompt end
// when it is stopped while it waits.
#include "dmb/packet_task.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace {

using dmb::PacketTask;

constexpr uint32_t kPacket = PacketTask::kPacketBytes;
// How long a packet the ring holds may take to come out on a loaded
// machine: far beyond a wake, far below forever.
constexpr DWORD kPacketLimitMs = 10000;

uint8_t PatternByte(uint32_t index) {
    return static_cast<uint8_t>(index * 7 + (index >> 11));
}

std::vector<uint8_t> Pattern(uint32_t from, uint32_t length) {
    std::vector<uint8_t> bytes(length);
    for (uint32_t i = 0; i < length; ++i)
        bytes[i] = PatternByte(from + i);
    return bytes;
}

// What the sink was handed; each packet also releases a semaphore the
// test waits on, so a wait ends the moment the packet is out.
class Packets {
  public:
    Packets() : m_arrived(CreateSemaphoreW(nullptr, 0, 0x7fffffff, nullptr)) {}
    ~Packets() { CloseHandle(m_arrived); }
    Packets(const Packets&) = delete;
    Packets& operator=(const Packets&) = delete;

    bool Ready() const { return m_arrived != nullptr; }

    PacketTask::Sink Sink() {
        return [this](int32_t kind, const uint8_t* packet, uint32_t length) {
            {
                std::lock_guard<std::mutex> guard(m_lock);
                m_kinds.push_back(kind);
                m_lengths.push_back(length);
                m_bytes.insert(m_bytes.end(), packet, packet + length);
            }
            ReleaseSemaphore(m_arrived, 1, nullptr);
        };
    }

    // Waits for `count` more packets.
    bool WaitForMore(int count) {
        for (int i = 0; i < count; ++i)
            if (WaitForSingleObject(m_arrived, kPacketLimitMs) != WAIT_OBJECT_0)
                return false;
        return true;
    }

    std::vector<uint8_t> Bytes() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_bytes;
    }

    // Every packet handed out was a whole one of kind 0; "" or what was not.
    std::string Shapes() {
        std::lock_guard<std::mutex> guard(m_lock);
        for (size_t i = 0; i < m_lengths.size(); ++i)
            if (m_kinds[i] != 0 || m_lengths[i] != kPacket)
                return "packet " + std::to_string(i) + ": kind " + std::to_string(m_kinds[i]) +
                       ", " + std::to_string(m_lengths[i]) + " bytes";
        return "";
    }

  private:
    HANDLE m_arrived;
    std::mutex m_lock;
    std::vector<int32_t> m_kinds;
    std::vector<uint32_t> m_lengths;
    std::vector<uint8_t> m_bytes;
};

class PacketTaskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_packets.Ready());
        ASSERT_TRUE(m_task.Start(m_packets.Sink()));
    }

    // Writes the next `length` bytes of the pattern.
    void Write(uint32_t length) {
        const std::vector<uint8_t> bytes = Pattern(m_written, length);
        m_task.Write(bytes.data(), length);
        m_written += length;
    }

    Packets m_packets;
    PacketTask m_task;
    uint32_t m_written = 0;
};

TEST_F(PacketTaskTest, APacketComesOutOnceTheRingHoldsOne) {
    struct Case {
        const char* name;
        std::vector<uint32_t> writes; // the last one completes the packets
        int packets;
    };
    const Case cases[] = {
        {"one write of a packet", {kPacket}, 1},
        {"the last byte completes it", {kPacket - 1, 1}, 1},
        {"driver-sized pieces", {188, 188, 1000, 672}, 1},
        {"one write of three packets and a part", {3 * kPacket + 5}, 3},
        {"the part held and what completes it", {kPacket - 6, 1}, 1},
    };
    uint32_t handedOut = 0;
    for (const Case& c : cases) {
        for (uint32_t length : c.writes)
            Write(length);
        ASSERT_TRUE(m_packets.WaitForMore(c.packets)) << c.name;
        handedOut += c.packets * kPacket;
    }
    EXPECT_EQ(m_written, handedOut);
    EXPECT_EQ(m_packets.Shapes(), "");
    EXPECT_EQ(m_packets.Bytes(), Pattern(0, handedOut)) << "the bytes come out in order";
}

// Each round's last write lands while the task is between handing out the
// round before and going back to its wait: a wake lost there stops the
// rounds.
TEST_F(PacketTaskTest, WritesRacingTheTasksLookAtTheRingAreNotMissed) {
    constexpr int kRounds = 1500;
    for (int round = 0; round < kRounds; ++round) {
        const uint32_t split = 1 + (round * 131) % (kPacket - 1);
        Write(split);
        Write(kPacket - split);
        ASSERT_TRUE(m_packets.WaitForMore(1)) << "round " << round << " split at " << split;
    }
    EXPECT_EQ(m_packets.Shapes(), "");
    EXPECT_EQ(m_packets.Bytes(), Pattern(0, kRounds * kPacket));
}

TEST_F(PacketTaskTest, AStopWhileTheTaskWaitsEndsIt) {
    // The task has run and gone back to its wait with half a packet held.
    Write(kPacket);
    ASSERT_TRUE(m_packets.WaitForMore(1));
    Write(kPacket / 2);
    const ULONGLONG start = GetTickCount64();
    m_task.Stop();
    EXPECT_LT(GetTickCount64() - start, ULONGLONG{PacketTask::kStopWaitMs})
        << "the task did not end before the stop gave up waiting for it";
    EXPECT_FALSE(m_task.Running());
    Write(kPacket); // dropped: no task, no ring

    ASSERT_TRUE(m_task.Start(m_packets.Sink()));
    Write(kPacket);
    ASSERT_TRUE(m_packets.WaitForMore(1)) << "a task started again wakes for its packets";
    std::vector<uint8_t> expected = Pattern(0, kPacket);
    const std::vector<uint8_t> afterStart = Pattern(m_written - kPacket, kPacket);
    expected.insert(expected.end(), afterStart.begin(), afterStart.end());
    EXPECT_EQ(m_packets.Bytes(), expected)
        << "a new start begins with an empty ring, without the half packet held before";
}

} // namespace
