// The traffic shell's channel list: only the two preferred TPEG ids, with
// their ensemble's place and signal, ordered ascending by signal and
// stable among equal signals.
#include "traffic/tpeg_channel_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Service {
    uint32_t sid;
    int32_t type;
};

struct Ensemble {
    uint32_t signal;
    std::vector<Service> services;
};

std::unique_ptr<dmb::EnsembleDatabase> Database(const std::vector<Ensemble>& ensembles) {
    auto database = std::make_unique<dmb::EnsembleDatabase>();
    for (size_t e = 0; e < ensembles.size(); ++e) {
        dmb::EnsembleDesc& desc = database->ensembles[e];
        desc.freq = 175280 + static_cast<uint32_t>(e) * 1000;
        desc.eid = static_cast<uint16_t>(0x3000 + e);
        desc.scan_signal = ensembles[e].signal;
        for (const Service& s : ensembles[e].services) {
            dmb::ServiceDesc& service = desc.svr_desc[desc.svr_count++];
            service.sid = s.sid;
            service.comp_count = 1;
            service.comp_desc[0].type = s.type;
        }
    }
    database->ensemble_count = static_cast<uint32_t>(ensembles.size());
    return database;
}

// "ensemble.service" of each entry, in list order.
std::vector<std::string> Order(const std::vector<traffic::TpegChannelItem>& list) {
    std::vector<std::string> order;
    for (const traffic::TpegChannelItem& item : list)
        order.push_back(std::to_string(item.EIndex) + "." + std::to_string(item.SIndex));
    return order;
}

constexpr uint32_t k248 = 0xF1E00248;
constexpr uint32_t k448 = 0xF1E00448;

TEST(TpegChannelList, FiltersAndSortsAscendingBySignalKeepingTies) {
    using Order_ = std::vector<std::string>;
    struct Case {
        const char* name;
        std::vector<Ensemble> ensembles;
        Order_ expected;
    };
    const Case cases[] = {
        {"empty database", {}, {}},
        {"no preferred id", {{500, {{0xF1E00245, 5}, {0xF1E00421, 5}, {0xE001, 1}}}}, {}},
        {"both ids in one ensemble", {{500, {{0xE001, 1}, {k448, 6}, {k248, 5}}}}, {"0.1", "0.2"}},
        {"weakest first",
         {{700, {{k248, 5}}}, {300, {{k448, 6}}}, {500, {{k248, 5}}}},
         {"1.0", "2.0", "0.0"}},
        {"equal signals keep the order found",
         {{400, {{k248, 5}, {k448, 5}}}, {200, {{k248, 5}}}, {400, {{k448, 6}}}},
         {"1.0", "0.0", "0.1", "2.0"}},
        {"the id counts, not the type", {{100, {{k248, 1}}}}, {"0.0"}},
    };
    for (const Case& c : cases) {
        const auto database = Database(c.ensembles);
        EXPECT_EQ(Order(traffic::BuildTpegChannelList(*database)), c.expected) << c.name;
    }
}

TEST(TpegChannelList, EntriesCarryTheirPlaceAndTheirAddingPosition) {
    const auto database = Database({{700, {{0xE001, 1}, {k248, 5}}}, {300, {{k448, 6}}}});
    const std::vector<traffic::TpegChannelItem> list = traffic::BuildTpegChannelList(*database);
    ASSERT_EQ(list.size(), 2u);
    const traffic::TpegChannelItem& first = list[0];
    EXPECT_EQ(first.position, 1u) << "added second";
    EXPECT_EQ(first.EIndex, 1);
    EXPECT_EQ(first.Eid, 0x3001);
    EXPECT_EQ(first.Freq, 176280u);
    EXPECT_EQ(first.SIndex, 0);
    EXPECT_EQ(first.Sid, k448);
    EXPECT_EQ(first.Type, 6);
    EXPECT_EQ(first.dwSignal, 300u);
    EXPECT_EQ(list[1].position, 0u);
    EXPECT_EQ(list[1].SIndex, 1);
}

TEST(TpegChannelList, CountsBeyondTheRoomAreNotFollowed) {
    auto database = Database({{100, {{k248, 5}}}});
    database->ensemble_count = 200;
    database->ensembles[0].svr_count = 300;
    EXPECT_EQ(traffic::BuildTpegChannelList(*database).size(), 1u);
}

TEST(TpegChannelList, TheReportSeesEveryEnsembleAndEveryAddedEntry) {
    const auto database = Database({{700, {{k248, 5}}}, {300, {{0xE001, 1}}}});
    std::vector<uint32_t> ensembles;
    std::vector<uint32_t> added;
    traffic::ChannelListReport report;
    report.ensemble = [&](uint32_t index, const dmb::EnsembleDesc&) { ensembles.push_back(index); };
    report.added = [&](const traffic::TpegChannelItem& item, const dmb::ServiceDesc& service) {
        added.push_back(service.sid);
        EXPECT_EQ(item.Sid, service.sid);
    };
    traffic::BuildTpegChannelList(*database, report);
    EXPECT_EQ(ensembles, (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(added, std::vector<uint32_t>{k248});
}

} // namespace
