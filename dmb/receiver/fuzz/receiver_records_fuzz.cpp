// What the receiver driver hands the receiver layer, on any bytes: a scan
// record becomes an ensemble slot whose counts, types and labels are in
// range; a read block's parts are handed out within the block and never
// longer than their areas, and its packet data gathered for the TPEG
// decoder never overflows the batch.
//
// Input: one byte choosing the record, then the record's bytes (shorter
// records included; a read block is padded to its size with zeros after
// the bytes given, as the driver's buffer is the layer's own).
#include "dmb/read_block.h"
#include "dmb/scan_record.h"
#include "dmb/tpeg_gatherer.h"

#include "common/receiver_driver.h"

#include "fuzz/check.h"
#include "fuzz/input.h"

#include <cstring>
#include <memory>

using namespace dmb;
namespace rd = receiver_driver;

namespace {

void CheckScanRecord(const std::vector<uint8_t>& bytes) {
    auto slot = std::make_unique<EnsembleDesc>();
    std::memset(slot->label, 'x', sizeof(slot->label));
    const bool parsed = ParseScanRecord(bytes.data(), bytes.size(), *slot);
    FUZZ_CHECK(parsed == (bytes.size() >= sizeof(rd::ScanRecord)));
    if (!parsed)
        return;
    FUZZ_CHECK(slot->svr_count <= kMaxServices);
    FUZZ_CHECK(std::memchr(slot->label, 0, kLabelBytes) != nullptr);
    FUZZ_CHECK(slot->video_count + slot->audio_count + slot->data_count <= slot->svr_count);
    for (uint32_t s = 0; s < slot->svr_count; ++s) {
        const ServiceDesc& service = slot->svr_desc[s];
        FUZZ_CHECK(service.comp_count == 1);
        FUZZ_CHECK(std::memchr(service.label, 0, kLabelBytes) != nullptr);
        const int32_t type = service.comp_desc[0].type;
        FUZZ_CHECK(type == kComponentUnknownData ||
                   (type >= kComponentAudio && type <= 6 && type != 2));
        FUZZ_CHECK(service.comp_desc[0].subch_id <= 0xFF);
    }
}

void CheckReadBlock(const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> block(sizeof(rd::ReadBlock), 0);
    if (!bytes.empty())
        std::memcpy(block.data(), bytes.data(), std::min(bytes.size(), block.size()));
    const uint8_t* begin = block.data();
    const uint8_t* end = begin + block.size();
    auto inside = [&](const uint8_t* part, uint32_t length) {
        FUZZ_CHECK(part >= begin && length <= static_cast<size_t>(end - part));
    };
    uint32_t batchBytes = 0;
    TpegGatherer gatherer([&](const uint8_t* batch, uint32_t size) {
        FUZZ_CHECK(batch != nullptr && size <= TpegGatherer::kCapacity);
        batchBytes += size;
    });
    uint32_t packetBytes = 0;
    ReadBlockSinks sinks;
    sinks.stream = [&](int32_t kind, const uint8_t* part, uint32_t length) {
        FUZZ_CHECK(kind == kStreamKindAudio || kind == kStreamKindVideo);
        FUZZ_CHECK(length <= rd::kStreamBytes);
        inside(part, length);
    };
    sinks.packet = [&](const uint8_t* part, uint32_t length) {
        FUZZ_CHECK(length <= rd::kStreamBytes);
        inside(part, length);
        if (gatherer.Add(part, length) != TpegGatherer::AddResult::kDropped)
            packetBytes += length;
        FUZZ_CHECK(gatherer.Held() <= TpegGatherer::kCapacity);
    };
    sinks.fic = [&](const uint8_t* part, uint32_t length) {
        FUZZ_CHECK(length == rd::kFicBytes);
        inside(part, length);
    };
    // The read thread hands out the same buffer again after each read.
    DispatchReadBlock(block.data(), block.size(), sinks);
    DispatchReadBlock(block.data(), block.size(), sinks);
    FUZZ_CHECK(batchBytes + gatherer.Held() == packetBytes);
    uint32_t cleared = 0;
    std::memcpy(&cleared, block.data() + offsetof(rd::ReadBlock, packet_length), sizeof(cleared));
    FUZZ_CHECK(cleared == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint8_t choice = input.Take<uint8_t>();
    const std::vector<uint8_t> bytes = input.Rest();
    if (choice & 1)
        CheckReadBlock(bytes);
    else
        CheckScanRecord(bytes);
    return 0;
}
