// One writer and one reader on the ring, as the receiver read thread and
// the packet task use it: driver-sized blocks in, 2048-byte packets out,
// every byte in order, and no read refused after the reader's glance said
// there was enough.
#include "dmb/ring_buffer.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using dmb::RingBuffer;

constexpr uint32_t kRingSize = 32768;
constexpr uint32_t kPacket = 2048;
constexpr uint32_t kTotal = 1024 * kPacket; // 2 MB
constexpr ULONGLONG kDeadlineMs = 60000;

uint8_t PatternByte(uint32_t index) {
    return static_cast<uint8_t>(index * 7 + (index >> 11));
}

TEST(RingBufferThreads, OneWriterOneReaderKeepTheOrder) {
    RingBuffer ring;
    ASSERT_EQ(RingBuffer::Create(&ring, kRingSize), dmb::kRingDone);
    const ULONGLONG deadline = GetTickCount64() + kDeadlineMs;
    std::atomic<bool> timedOut{false};

    std::string writerError;
    std::thread writer([&] {
        // Block sizes as the driver hands them out, up to its 8192 bytes.
        const uint32_t blocks[] = {188, 8192, 1, 4096, 3000, 2048, 7777, 512};
        std::vector<uint8_t> block(8192);
        uint32_t sent = 0;
        for (size_t i = 0; sent < kTotal; ++i) {
            const uint32_t len = std::min(blocks[i % 8], kTotal - sent);
            for (uint32_t b = 0; b < len; ++b)
                block[b] = PatternByte(sent + b);
            for (;;) {
                const dmb::RingResult result = RingBuffer::Write(&ring, block.data(), len);
                if (result == dmb::kRingDone)
                    break;
                if (result != dmb::kRingNoRoom) {
                    writerError = "write gave " + std::to_string(result);
                    return;
                }
                if (timedOut || GetTickCount64() > deadline) {
                    timedOut = true;
                    return;
                }
                SwitchToThread();
            }
            sent += len;
        }
    });

    std::string readerError;
    uint32_t received = 0;
    std::vector<uint8_t> packet(kPacket);
    while (received < kTotal && readerError.empty()) {
        if (RingBuffer::GlanceUsedBytes(ring) < kPacket) {
            if (timedOut || GetTickCount64() > deadline) {
                timedOut = true;
                break;
            }
            SwitchToThread();
            continue;
        }
        const dmb::RingResult result = RingBuffer::Read(&ring, packet.data(), kPacket);
        if (result != dmb::kRingDone) {
            readerError = "read after the glance gave " + std::to_string(result);
            break;
        }
        for (uint32_t b = 0; b < kPacket; ++b) {
            if (packet[b] != PatternByte(received + b)) {
                readerError = "byte " + std::to_string(received + b) + " out of order";
                break;
            }
        }
        received += kPacket;
    }
    writer.join();

    EXPECT_FALSE(timedOut) << "the bytes did not all arrive within " << kDeadlineMs << " ms";
    EXPECT_EQ(writerError, "");
    EXPECT_EQ(readerError, "");
    EXPECT_EQ(received, kTotal);
    EXPECT_EQ(ring.used_bytes, 0u);
    EXPECT_EQ(ring.free_bytes, kRingSize);
    EXPECT_EQ(RingBuffer::Destroy(&ring), dmb::kRingDone);
}

} // namespace
