// The subchannel selection: which entries the DMB program's and the traffic
// shell's lists hold for a chosen service, and the bytes of the subchannel
// record the driver is given.
#include "dmb/selection.h"
#include "dmb/subchannel_record.h"

#include "ensemble_fixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using dmb::ServiceSelection;

constexpr uint32_t kFreq = 183008;
constexpr uint16_t kEid = 0x3051;

// One multiplex: the services in order, each with one component.
struct Service {
    uint32_t sid;
    int32_t type;
    uint32_t subch;
};

std::unique_ptr<dmb::EnsembleDatabase> Multiplex(const std::vector<Service>& services) {
    auto database = dmb_test::NewDatabase();
    dmb::EnsembleDesc& ensemble = dmb_test::AddEnsemble(*database, kFreq, kEid, "M");
    for (const Service& s : services)
        dmb_test::AddComponent(dmb_test::AddService(ensemble, s.sid, "S"), s.type, s.subch);
    return database;
}

constexpr int32_t kVideo = dmb::kComponentVideo;
constexpr int32_t kAudio = dmb::kComponentAudio;
constexpr int32_t kPacket60 = dmb::kComponentPacketData60;
constexpr int32_t kPacket5 = dmb::kComponentPacketData5;

TEST(DmbSelection, EntriesForEachKindOfMultiplex) {
    struct Case {
        const char* name;
        std::vector<Service> services;
        int32_t service; // chosen
        int32_t broadcaster;
        uint32_t count;
        uint32_t secondSid; // when count is 2
        bool packetData;
        bool unsupported;
    };
    const Case cases[] = {
        {"video without TPEG",
         {{0xE001, kVideo, 1}, {0xE002, kAudio, 2}},
         0,
         1,
         1,
         0,
         false,
         false},
        {"video with KBS TPEG 448",
         {{0xE001, kVideo, 1}, {0xF1E00448, kPacket60, 9}},
         0,
         1,
         2,
         0xF1E00448,
         true,
         false},
        {"audio with KBS TPEG 248",
         {{0xF1E00248, kPacket5, 9}, {0xE002, kAudio, 2}},
         1,
         1,
         2,
         0xF1E00248,
         true,
         false},
        {"the first KBS id found wins",
         {{0xE001, kVideo, 1}, {0xF1E00448, kPacket60, 8}, {0xF1E00248, kPacket60, 9}},
         0,
         1,
         2,
         0xF1E00448,
         true,
         false},
        {"KBS falls back to 245",
         {{0xE001, kVideo, 1}, {0xF1E00421, kPacket60, 8}, {0xF1E00245, kPacket60, 9}},
         0,
         1,
         2,
         0xF1E00245,
         true,
         false},
        {"KBS falls back to 445",
         {{0xE001, kVideo, 1}, {0xF1E00445, kPacket5, 9}},
         0,
         1,
         2,
         0xF1E00445,
         true,
         false},
        {"a fallback id that is not packet data",
         {{0xE001, kVideo, 1}, {0xF1E00245, dmb::kComponentDataKind3, 9}},
         0,
         1,
         1,
         0,
         false,
         false},
        {"a preferred id that is not packet data",
         {{0xE001, kVideo, 1}, {0xF1E00248, kAudio, 9}},
         0,
         1,
         1,
         0,
         false,
         false},
        {"MBC takes its own id only",
         {{0xE001, kVideo, 1}, {0xF1E00248, kPacket60, 8}, {0xF1E00421, kPacket60, 9}},
         0,
         2,
         2,
         0xF1E00421,
         true,
         false},
        {"MBC has no fallback",
         {{0xE001, kVideo, 1}, {0xF1E00245, kPacket60, 9}},
         0,
         2,
         1,
         0,
         false,
         false},
        {"SBS",
         {{0xE001, kAudio, 1}, {0xF1E00433, kPacket60, 9}},
         0,
         3,
         2,
         0xF1E00433,
         true,
         false},
        {"YTN", {{0xE001, kVideo, 1}, {0xF1E00404, kPacket5, 9}}, 0, 4, 2, 0xF1E00404, true, false},
        {"no broadcaster adds nothing",
         {{0xE001, kVideo, 1}, {0xF1E00248, kPacket60, 9}},
         0,
         0,
         1,
         0,
         false,
         false},
        {"an unsupported broadcaster adds nothing",
         {{0xE001, kVideo, 1}, {0xF1E00248, kPacket60, 9}},
         0,
         5,
         1,
         0,
         false,
         true},
        {"a TPEG service itself stays alone",
         {{0xE001, kVideo, 1}, {0xF1E00248, kPacket60, 9}},
         1,
         1,
         1,
         0,
         true,
         false},
        {"a data service stays alone",
         {{0xE005, dmb::kComponentDataKind2, 4}, {0xF1E00248, kPacket60, 9}},
         0,
         1,
         1,
         0,
         false,
         false},
    };
    for (const Case& c : cases) {
        const auto database = Multiplex(c.services);
        const dmb::SelectionResult result =
            dmb::BuildDmbSelection(*database, ServiceSelection{0, c.service, 0}, c.broadcaster);
        ASSERT_TRUE(result.ok) << c.name;
        ASSERT_EQ(result.list.select_count, c.count) << c.name;
        const dmb::SelectionEntry& first = result.list.entries[0];
        EXPECT_EQ(first.ulRFFreq, kFreq) << c.name;
        EXPECT_EQ(first.eid, kEid) << c.name;
        EXPECT_EQ(first.ulServiceID, c.services[c.service].sid) << c.name;
        EXPECT_EQ(first.ucSubChID, c.services[c.service].subch) << c.name;
        EXPECT_EQ(first.uiTmID, static_cast<uint32_t>(c.services[c.service].type)) << c.name;
        if (c.count == 2) {
            EXPECT_EQ(result.list.entries[1].ulServiceID, c.secondSid) << c.name;
            EXPECT_EQ(result.list.entries[1].ulRFFreq, kFreq) << c.name;
            ASSERT_NE(result.broadcaster, nullptr) << c.name;
            EXPECT_EQ(result.broadcaster->value, c.broadcaster) << c.name;
        } else {
            EXPECT_EQ(result.broadcaster, nullptr) << c.name;
        }
        EXPECT_EQ(result.packetData, c.packetData) << c.name;
        EXPECT_EQ(result.unsupported, c.unsupported) << c.name;
    }
}

TEST(DmbSelection, TheSecondEntryCarriesItsOwnSubchannelAndType) {
    const auto database = Multiplex({{0xE001, kVideo, 1}, {0xF1E00448, kPacket5, 12}});
    const dmb::SelectionResult result =
        dmb::BuildDmbSelection(*database, ServiceSelection{0, 0, 0}, 1);
    ASSERT_EQ(result.list.select_count, 2u);
    EXPECT_EQ(result.list.entries[1].ucSubChID, 12u);
    EXPECT_EQ(result.list.entries[1].uiTmID, static_cast<uint32_t>(kPacket5));
    EXPECT_EQ(result.list.entries[1].eid, kEid);
}

TEST(DmbSelection, IndexesOutsideTheDatabaseBuildNothing) {
    const auto database = Multiplex({{0xE001, kVideo, 1}});
    const ServiceSelection bad[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0},  {0, -1, 0},
                                    {0, 0, 1}, {0, 0, -1}, {40, 0, 0}, {0, 16, 0}};
    for (const ServiceSelection& s : bad) {
        EXPECT_FALSE(dmb::BuildDmbSelection(*database, s, 1).ok)
            << s.ensemble << "/" << s.service << "/" << s.component;
        EXPECT_FALSE(dmb::BuildTrafficSelection(*database, s, 1, 0).ok)
            << s.ensemble << "/" << s.service << "/" << s.component;
    }
}

TEST(TrafficSelection, OnlyTheChosenTpegServiceIsDecoded) {
    struct Case {
        const char* name;
        Service chosen;
        int32_t broadcaster;
        int32_t chipConfig;
        bool ok;
        uint32_t count;
        bool packetData;
    };
    const Case cases[] = {
        {"KBS 248", {0xF1E00248, kPacket60, 9}, 1, 0, true, 1, true},
        {"KBS 448", {0xF1E00448, kPacket5, 9}, 1, 0, true, 1, true},
        {"KBS 245", {0xF1E00245, kPacket60, 9}, 1, 0, true, 1, true},
        {"KBS 445", {0xF1E00445, kPacket60, 9}, 1, 0, true, 1, true},
        {"KBS refuses MBC's id", {0xF1E00421, kPacket60, 9}, 1, 0, true, 0, true},
        {"MBC", {0xF1E00421, kPacket60, 9}, 2, 0, true, 1, true},
        {"MBC refuses KBS's id", {0xF1E00248, kPacket60, 9}, 2, 0, true, 0, true},
        {"SBS", {0xF1E00433, kPacket5, 9}, 3, 0, true, 1, true},
        {"YTN", {0xF1E00404, kPacket60, 9}, 4, 0, true, 1, true},
        {"a video service", {0xE001, kVideo, 1}, 1, 0, true, 0, false},
        {"an audio service", {0xF1E00248, kAudio, 1}, 1, 0, true, 0, false},
        {"no broadcaster", {0xF1E00248, kPacket60, 9}, 0, 0, true, 0, false},
        {"chip configuration 1", {0xF1E00248, kPacket60, 9}, 1, 1, true, 0, false},
        {"unsupported broadcaster", {0xF1E00248, kPacket60, 9}, 7, 0, false, 0, true},
    };
    for (const Case& c : cases) {
        const auto database = Multiplex({{0xE001, kVideo, 1}, c.chosen});
        const dmb::SelectionResult result = dmb::BuildTrafficSelection(
            *database, ServiceSelection{0, 1, 0}, c.broadcaster, c.chipConfig);
        EXPECT_EQ(result.ok, c.ok) << c.name;
        EXPECT_EQ(result.packetData, c.packetData) << c.name;
        ASSERT_EQ(result.list.select_count, c.count) << c.name;
        if (c.count == 1) {
            EXPECT_EQ(result.list.entries[0].ulServiceID, c.chosen.sid) << c.name;
            EXPECT_EQ(result.list.entries[0].ucSubChID, c.chosen.subch) << c.name;
            EXPECT_EQ(result.list.entries[0].ulRFFreq, kFreq) << c.name;
        }
    }
}

// The record's bytes at their documented offsets.
uint32_t At(const receiver_driver::SubchannelRecord& record, size_t offset, size_t size) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i)
        value |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
    return value;
}

size_t NonZeroBytes(const receiver_driver::SubchannelRecord& record) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    size_t count = 0;
    for (size_t i = 0; i < sizeof(record); ++i)
        count += bytes[i] != 0;
    return count;
}

dmb::SelectionList List(std::initializer_list<dmb::SelectionEntry> entries) {
    dmb::SelectionList list;
    for (const dmb::SelectionEntry& entry : entries)
        list.entries[list.select_count++] = entry;
    return list;
}

TEST(SubchannelRecord, EveryEntryAtItsOffsetAndNothingElse) {
    const dmb::SelectionList list =
        List({{183008, kEid, 0xE0510011, 3, 1}, {183008, kEid, 0xF1E00248, 0x89, 5}});
    receiver_driver::SubchannelRecord record;
    std::memset(&record, 0xAA, sizeof(record));
    ASSERT_TRUE(dmb::EncodeSubchannelRecord(&list, record));
    EXPECT_EQ(At(record, 0, 2), 2u);
    EXPECT_EQ(At(record, 4 + 0, 4), 183008u);
    EXPECT_EQ(At(record, 4 + 8, 1), 1u);
    EXPECT_EQ(At(record, 4 + 44, 1), 3u);
    EXPECT_EQ(At(record, 4 + 56, 4), 0xE0510011u);
    EXPECT_EQ(At(record, 104 + 0, 4), 183008u);
    EXPECT_EQ(At(record, 104 + 8, 1), 3u);
    EXPECT_EQ(At(record, 104 + 44, 1), 0x89u);
    EXPECT_EQ(At(record, 104 + 56, 4), 0xF1E00248u);
    size_t expected = 0;
    for (uint32_t value : {2u, 183008u, 1u, 3u, 0xE0510011u, 183008u, 3u, 0x89u, 0xF1E00248u})
        for (; value != 0; value >>= 8)
            expected += (value & 0xFF) != 0;
    EXPECT_EQ(NonZeroBytes(record), expected) << "every other byte is zero";
}

TEST(SubchannelRecord, DecodeKindOfEachType) {
    const struct {
        int32_t type;
        uint8_t kind;
    } cases[] = {{kAudio, 0}, {kVideo, 1}, {kPacket60, 3}, {kPacket5, 3},
                 {3, 0},      {4, 0},      {7, 0},         {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(dmb::DecodeKindOf(static_cast<uint32_t>(c.type)), c.kind) << c.type;
}

TEST(SubchannelRecord, ListsThatAreNotSent) {
    receiver_driver::SubchannelRecord record;
    dmb::SelectionList empty;
    dmb::SelectionList three = List({{1, 1, 1, 1, 1}});
    three.select_count = 3;
    EXPECT_FALSE(dmb::EncodeSubchannelRecord(nullptr, record));
    EXPECT_FALSE(dmb::EncodeSubchannelRecord(&empty, record));
    EXPECT_FALSE(dmb::EncodeSubchannelRecord(&three, record));
}

TEST(SubchannelRecord, TrafficShellSendsItsFirstPacketEntryAlone) {
    const dmb::SelectionList tpeg = List({{205280, kEid, 0xF1E00448, 7, 6}, {1, 2, 3, 4, 1}});
    receiver_driver::SubchannelRecord record;
    ASSERT_TRUE(dmb::EncodePacketSubchannelRecord(&tpeg, record));
    EXPECT_EQ(At(record, 0, 2), 1u);
    EXPECT_EQ(At(record, 4, 4), 205280u);
    EXPECT_EQ(At(record, 4 + 8, 1), 3u);
    EXPECT_EQ(At(record, 4 + 44, 1), 7u);
    EXPECT_EQ(At(record, 4 + 56, 4), 0xF1E00448u);
    EXPECT_EQ(At(record, 104, 4), 0u) << "no second entry";

    const dmb::SelectionList video = List({{205280, kEid, 0xE001, 1, 1}});
    dmb::SelectionList empty;
    EXPECT_FALSE(dmb::EncodePacketSubchannelRecord(&video, record));
    EXPECT_FALSE(dmb::EncodePacketSubchannelRecord(&empty, record));
    EXPECT_FALSE(dmb::EncodePacketSubchannelRecord(nullptr, record));
}

} // namespace
