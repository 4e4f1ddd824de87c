// Gathering the TPEG packets with an injected sender: when a batch goes
// out, what it holds, and what a stopped channel discards.
#include "dmb/tpeg_gatherer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Batch = std::vector<uint8_t>;

std::vector<uint8_t> Packet(uint8_t number) {
    return std::vector<uint8_t>(2048, number);
}

class TpegGathererTest : public ::testing::Test {
  protected:
    dmb::TpegGatherer::AddResult Add(uint8_t number) {
        const std::vector<uint8_t> packet = Packet(number);
        return m_gatherer.Add(packet.data(), static_cast<uint32_t>(packet.size()));
    }
    void AddPackets(uint8_t first, int count) {
        for (int i = 0; i < count; ++i)
            Add(static_cast<uint8_t>(first + i));
    }

    std::vector<Batch> m_sent;
    dmb::TpegGatherer m_gatherer{
        [this](const uint8_t* bytes, uint32_t size) { m_sent.emplace_back(bytes, bytes + size); }};
};

TEST_F(TpegGathererTest, SevenPacketsSendNothingTheEighthSendsThem) {
    EXPECT_FALSE(m_gatherer.HasBuffer());
    AddPackets(1, 7);
    EXPECT_TRUE(m_sent.empty());
    EXPECT_EQ(m_gatherer.Held(), 7u * 2048);

    EXPECT_EQ(Add(8), dmb::TpegGatherer::AddResult::kSentAndHeld);
    ASSERT_EQ(m_sent.size(), 1u);
    ASSERT_EQ(m_sent[0].size(), 14336u);
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(m_sent[0][i * 2048], i + 1) << "packet " << i << " in the order it came";
    EXPECT_EQ(m_gatherer.Held(), 2048u) << "the eighth starts the next batch";
}

TEST_F(TpegGathererTest, EveryLaterBatchIsSevenPacketsToo) {
    AddPackets(1, 22);
    ASSERT_EQ(m_sent.size(), 3u);
    for (size_t b = 0; b < m_sent.size(); ++b) {
        EXPECT_EQ(m_sent[b].size(), 14336u) << "batch " << b;
        EXPECT_EQ(m_sent[b][0], 1 + 7 * b) << "batch " << b;
        EXPECT_EQ(m_sent[b][14335], 7 + 7 * b) << "batch " << b;
    }
}

TEST_F(TpegGathererTest, AStoppedChannelDiscardsWhatWasGathered) {
    AddPackets(1, 5);
    m_gatherer.Discard();
    EXPECT_EQ(m_gatherer.Held(), 0u);
    AddPackets(20, 7);
    EXPECT_TRUE(m_sent.empty()) << "the discarded packets do not count";
    Add(27);
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0].size(), 14336u);
    EXPECT_EQ(m_sent[0][0], 20);
}

TEST_F(TpegGathererTest, FreedBufferIsMadeAgainByTheNextPacket) {
    AddPackets(1, 3);
    m_gatherer.Free();
    EXPECT_FALSE(m_gatherer.HasBuffer());
    EXPECT_EQ(m_gatherer.Held(), 0u);
    Add(9);
    EXPECT_TRUE(m_gatherer.HasBuffer());
    EXPECT_EQ(m_gatherer.Held(), 2048u);
}

TEST_F(TpegGathererTest, APacketAsLargeAsTheBufferIsDropped) {
    const std::vector<uint8_t> huge(dmb::TpegGatherer::kCapacity, 1);
    EXPECT_EQ(m_gatherer.Add(huge.data(), static_cast<uint32_t>(huge.size())),
              dmb::TpegGatherer::AddResult::kDropped);
    EXPECT_EQ(m_gatherer.Add(nullptr, 10), dmb::TpegGatherer::AddResult::kDropped);
    EXPECT_EQ(m_gatherer.Held(), 0u);
    EXPECT_TRUE(m_sent.empty());
}

} // namespace
