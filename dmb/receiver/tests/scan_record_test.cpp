// The driver's scan record turned into an ensemble slot: how each service
// kind, data type and component kind becomes a component type and which
// count it adds to, the 16-service room, and labels that fill their field.
#include "dmb/scan_record.h"

#include "scan_record_bytes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using dmb_test::ScanRecordBytes;
using dmb_test::ScanService;

std::unique_ptr<dmb::EnsembleDesc> Parse(const std::vector<uint8_t>& record) {
    auto slot = std::make_unique<dmb::EnsembleDesc>();
    EXPECT_TRUE(dmb::ParseScanRecord(record.data(), record.size(), *slot));
    return slot;
}

TEST(ScanRecord, EachKindBecomesItsTypeAndCount) {
    enum Counted { kNone, kVideo, kAudio, kData };
    struct Case {
        const char* name;
        uint8_t kind;
        uint16_t dataType;
        uint8_t componentKind;
        int32_t type;
        Counted counted;
    };
    const Case cases[] = {
        {"audio", 0, 0, 0, dmb::kComponentAudio, kAudio},
        {"audio ignores the data fields", 0, 4, 60, dmb::kComponentAudio, kAudio},
        {"video", 1, 0, 0, dmb::kComponentVideo, kVideo},
        {"packet data, component 60", 3, 4, 60, dmb::kComponentPacketData60, kData},
        {"packet data, component 5", 3, 4, 5, dmb::kComponentPacketData5, kData},
        {"packet data, another component", 3, 4, 7, 0, kNone},
        {"data type 3", 3, 3, 0, dmb::kComponentDataKind3, kData},
        {"data type 2", 3, 2, 60, dmb::kComponentDataKind2, kData},
        {"another data type", 3, 9, 60, dmb::kComponentUnknownData, kNone},
        {"data type 0", 3, 0, 0, dmb::kComponentUnknownData, kNone},
        {"unknown kind 2", 2, 4, 60, 0, kNone},
        {"unknown kind 255", 255, 0, 0, 0, kNone},
    };
    for (const Case& c : cases) {
        ScanService service;
        service.sid = 0x1234;
        service.kind = c.kind;
        service.dataType = c.dataType;
        service.componentKind = c.componentKind;
        service.subch = 17;
        const auto slot = Parse(ScanRecordBytes(181280, 1, "E", {service}));
        ASSERT_EQ(slot->svr_count, 1) << c.name;
        const dmb::ServiceDesc& parsed = slot->svr_desc[0];
        EXPECT_EQ(parsed.comp_count, 1) << c.name;
        EXPECT_EQ(parsed.comp_desc[0].type, c.type) << c.name;
        EXPECT_EQ(parsed.comp_desc[0].subch_id, 17u) << c.name;
        EXPECT_EQ(parsed.comp_desc[0].reserved, 0) << c.name;
        EXPECT_EQ(parsed.comp_desc[0].label[0], '\0') << c.name;
        EXPECT_EQ(slot->video_count, c.counted == kVideo ? 1 : 0) << c.name;
        EXPECT_EQ(slot->audio_count, c.counted == kAudio ? 1 : 0) << c.name;
        EXPECT_EQ(slot->data_count, c.counted == kData ? 1 : 0) << c.name;
    }
}

TEST(ScanRecord, EnsembleAndServiceFieldsAreCopied) {
    const std::vector<ScanService> services = {
        {0xE0510011, 1, 3, 0, 0, "KBS1 TV"},
        {0xF1E00248, 3, 9, 4, 60, "KBS TPEG"},
        {0xE0510031, 0, 5, 0, 0, "KBS Music FM"},
    };
    const auto slot = Parse(ScanRecordBytes(183008, 0x3051, "KBS Seoul", services));
    EXPECT_EQ(slot->freq, 183008u);
    EXPECT_EQ(slot->eid, 0x3051);
    EXPECT_EQ(dmb::BoundedLabel(slot->label), "KBS Seoul");
    ASSERT_EQ(slot->svr_count, 3);
    EXPECT_EQ(slot->svr_desc[1].sid, 0xF1E00248u);
    EXPECT_EQ(dmb::BoundedLabel(slot->svr_desc[2].label), "KBS Music FM");
    EXPECT_EQ(slot->svr_desc[2].comp_desc[0].subch_id, 5u);
    EXPECT_EQ(slot->video_count, 1);
    EXPECT_EQ(slot->audio_count, 1);
    EXPECT_EQ(slot->data_count, 1);
    EXPECT_EQ(slot->scan_signal, 0u);
}

TEST(ScanRecord, TwentyServicesKeepTheFirstSixteen) {
    std::vector<ScanService> services;
    for (uint32_t i = 0; i < 20; ++i)
        services.push_back({0xE0000000 + i, 0, static_cast<uint8_t>(i), 0, 0, "S"});
    const auto slot = Parse(ScanRecordBytes(175280, 7, "Many", services));
    EXPECT_EQ(slot->svr_count, 16);
    EXPECT_EQ(slot->svr_desc[15].sid, 0xE000000Fu);
    EXPECT_EQ(slot->audio_count, 16);
}

TEST(ScanRecord, ACountBeyondTheRecordsRoomKeepsSixteen) {
    const auto slot = Parse(ScanRecordBytes(175280, 7, "Odd", {}, 255));
    EXPECT_EQ(slot->svr_count, 16);
}

TEST(ScanRecord, FullLabelsStayWithinTheirSeventeenBytes) {
    const std::string seventeen = "ABCDEFGHIJKLMNOPQ";
    const auto slot = Parse(
        ScanRecordBytes(175280, 7, seventeen, {{1, 0, 1, 0, 0, seventeen}, {2, 0, 2, 0, 0, "B"}}));
    EXPECT_EQ(dmb::BoundedLabel(slot->label), seventeen);
    EXPECT_EQ(dmb::BoundedLabel(slot->svr_desc[0].label), seventeen);
    EXPECT_EQ(dmb::BoundedLabel(slot->svr_desc[1].label), "B");
}

TEST(ScanRecord, ReplacesWhateverTheSlotHeld) {
    dmb::EnsembleDesc slot;
    slot.svr_count = 9;
    slot.video_count = 4;
    slot.svr_desc[0].comp_desc[0].type = dmb::kComponentVideo;
    slot.svr_desc[3].sid = 99;
    const std::vector<uint8_t> record = ScanRecordBytes(175280, 7, "E", {{1, 2, 1, 0, 0, "U"}});
    ASSERT_TRUE(dmb::ParseScanRecord(record.data(), record.size(), slot));
    EXPECT_EQ(slot.svr_count, 1);
    EXPECT_EQ(slot.video_count, 0);
    EXPECT_EQ(slot.svr_desc[0].comp_desc[0].type, 0);
    EXPECT_EQ(slot.svr_desc[3].sid, 0u);
}

TEST(ScanRecord, ShortRecordLeavesTheSlot) {
    std::vector<uint8_t> record = ScanRecordBytes(175280, 7, "E", {{1, 1, 1, 0, 0, "V"}});
    record.pop_back();
    dmb::EnsembleDesc slot;
    slot.eid = 42;
    EXPECT_FALSE(dmb::ParseScanRecord(record.data(), record.size(), slot));
    EXPECT_FALSE(dmb::ParseScanRecord(nullptr, 2788, slot));
    EXPECT_EQ(slot.eid, 42);
}

} // namespace
