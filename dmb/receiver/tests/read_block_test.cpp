// One driver block handed to the sinks: the order of its parts, lengths the
// driver got wrong, the FIC marker, and what is left in the block after.
#include "dmb/read_block.h"

#include "common/receiver_driver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

namespace rd = receiver_driver;

class Block {
  public:
    Block() : m_bytes(sizeof(rd::ReadBlock), 0) {}

    Block& Area(size_t lengthOffset, uint32_t length, uint8_t fill) {
        std::memcpy(m_bytes.data() + lengthOffset, &length, 4);
        std::memset(m_bytes.data() + lengthOffset + 4, fill, rd::kStreamBytes);
        return *this;
    }
    Block& Video(uint32_t length) { return Area(4848, length, 'v'); }
    Block& Audio(uint32_t length) { return Area(13044, length, 'a'); }
    Block& Packet(uint32_t length) { return Area(21240, length, 'p'); }
    Block& Fic(uint32_t marker) {
        std::memset(m_bytes.data(), 'f', rd::kFicBytes);
        std::memcpy(m_bytes.data() + 28, &marker, 4);
        return *this;
    }

    uint32_t U32(size_t offset) const {
        uint32_t value;
        std::memcpy(&value, m_bytes.data() + offset, 4);
        return value;
    }
    std::vector<uint8_t>& Bytes() { return m_bytes; }

  private:
    std::vector<uint8_t> m_bytes;
};

// What the sinks were handed, in order: "<part> <length> <first byte>".
struct Recorder {
    std::vector<std::string> calls;

    dmb::ReadBlockSinks Sinks() {
        dmb::ReadBlockSinks sinks;
        sinks.stream = [this](int32_t kind, const uint8_t* bytes, uint32_t length) {
            Note(kind == dmb::kStreamKindVideo ? "video" : "audio", bytes, length);
        };
        sinks.packet = [this](const uint8_t* bytes, uint32_t length) {
            Note("packet", bytes, length);
        };
        sinks.fic = [this](const uint8_t* bytes, uint32_t length) { Note("fic", bytes, length); };
        return sinks;
    }
    void Note(const char* part, const uint8_t* bytes, uint32_t length) {
        calls.push_back(std::string(part) + " " + std::to_string(length) + " " +
                        static_cast<char>(bytes[0]));
    }
};

using Calls = std::vector<std::string>;

TEST(ReadBlock, PartsGoOutInTheDriversOrder) {
    struct Case {
        const char* name;
        Block block;
        Calls expected;
    };
    Case cases[] = {
        {"empty", Block(), {}},
        {"all parts",
         Block().Packet(2048).Audio(300).Video(188).Fic(1),
         {"video 188 v", "audio 300 a", "packet 2048 p", "fic 4848 f"}},
        {"packet only", Block().Packet(10), {"packet 10 p"}},
        {"lengths over 8192 are cut",
         Block().Video(8193).Audio(0xFFFFFFFF).Packet(8192),
         {"video 8192 v", "audio 8192 a", "packet 8192 p"}},
        {"FIC without its marker", Block().Fic(0), {}},
        {"any marker value", Block().Fic(0x80000000), {"fic 4848 f"}},
    };
    for (Case& c : cases) {
        Recorder recorder;
        dmb::DispatchReadBlock(c.block.Bytes().data(), c.block.Bytes().size(), recorder.Sinks());
        EXPECT_EQ(recorder.calls, c.expected) << c.name;
    }
}

TEST(ReadBlock, HandedOutPartsAreClearedFromTheBlock) {
    Block block;
    block.Video(100).Audio(200).Packet(300).Fic(5);
    Recorder recorder;
    dmb::DispatchReadBlock(block.Bytes().data(), block.Bytes().size(), recorder.Sinks());
    EXPECT_EQ(block.U32(4848), 0u);
    EXPECT_EQ(block.U32(13044), 0u);
    EXPECT_EQ(block.U32(21240), 0u);
    for (size_t i = 0; i < rd::kFicBytes; ++i)
        ASSERT_EQ(block.Bytes()[i], 0) << "FIC byte " << i;
}

TEST(ReadBlock, MissingSinksDropTheirParts) {
    Block block;
    block.Video(100).Audio(200).Packet(300).Fic(5);
    Recorder recorder;
    dmb::ReadBlockSinks sinks = recorder.Sinks();
    sinks.stream = nullptr;
    sinks.fic = nullptr;
    dmb::DispatchReadBlock(block.Bytes().data(), block.Bytes().size(), sinks);
    EXPECT_EQ(recorder.calls, Calls{"packet 300 p"});
    EXPECT_EQ(block.U32(28), 0u) << "a FIC nobody takes is cleared too";
}

TEST(ReadBlock, ShortBufferHandsNothingOut) {
    Block block;
    block.Video(100).Packet(300);
    Recorder recorder;
    dmb::DispatchReadBlock(block.Bytes().data(), block.Bytes().size() - 1, recorder.Sinks());
    dmb::DispatchReadBlock(nullptr, block.Bytes().size(), recorder.Sinks());
    EXPECT_TRUE(recorder.calls.empty());
}

} // namespace
