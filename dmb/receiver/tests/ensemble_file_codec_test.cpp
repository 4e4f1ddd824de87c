// The ensemble database file as bytes: the exact layout, round trips of
// both variants, and images that are cut short, tagged as incomplete or
// carry counts beyond what the database or the image holds.
#include "dmb/ensemble_file_codec.h"

#include "ensemble_fixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using dmb::EnsembleFileFormat;
using dmb_test::FileBytes;

constexpr EnsembleFileFormat kBothFormats[] = {EnsembleFileFormat::kPlain,
                                               EnsembleFileFormat::kWithScanSignal};

const char* Name(EnsembleFileFormat format) {
    return format == EnsembleFileFormat::kPlain ? "TMDB.dat" : "TPEG.dat";
}

std::vector<uint8_t> Encode(const dmb::EnsembleDatabase& database, EnsembleFileFormat format) {
    return dmb::EncodeEnsembleFile(database, format);
}

uint32_t Decode(const std::vector<uint8_t>& image, EnsembleFileFormat format,
                dmb::EnsembleDatabase& database) {
    return dmb::DecodeEnsembleFile(image.data(), image.size(), format, database);
}

TEST(EnsembleFileCodec, EmptyDatabaseIsTagAndZeroCount) {
    auto database = dmb_test::NewDatabase();
    const std::vector<uint8_t> expected = {'T', 'M', '0', '2', 0};
    for (EnsembleFileFormat format : kBothFormats)
        EXPECT_EQ(Encode(*database, format), expected) << Name(format);
}

// One ensemble with two services of one component each: 57 + 2 x (55 + 56)
// bytes, plus the 5-byte trailer in TPEG.dat.
TEST(EnsembleFileCodec, LayoutOfOneEnsembleIsFieldByField) {
    auto database = dmb_test::NewDatabase();
    dmb::EnsembleDesc& ensemble = dmb_test::AddEnsemble(*database, 181280, 0xBEEF, "MBC");
    ensemble.scan_signal = 0x11223344;
    dmb_test::AddComponent(dmb_test::AddService(ensemble, 0xF1E00421, "MBC TV"),
                           dmb::kComponentVideo, 7);
    dmb_test::AddComponent(dmb_test::AddService(ensemble, 0x12345678, "Unknown"),
                           dmb::kComponentUnknownData, 200)
        .reserved = 3;

    FileBytes body;
    body.Ensemble(181280, 0xBEEF, "MBC", 2)
        .Service(0xF1E00421, "MBC TV", 1)
        .Component(7, 1, 0, "")
        .Service(0x12345678, "Unknown", 1)
        .Component(200, 0xFF, 3, "");
    ASSERT_EQ(body.Size(), 279u);

    FileBytes plain;
    plain.Tag("TM02").U8(1);
    std::vector<uint8_t> expected = plain.Bytes();
    expected.insert(expected.end(), body.Bytes().begin(), body.Bytes().end());
    EXPECT_EQ(Encode(*database, EnsembleFileFormat::kPlain), expected);

    FileBytes trailer;
    trailer.U32(0x11223344).U8(0);
    expected.insert(expected.end(), trailer.Bytes().begin(), trailer.Bytes().end());
    EXPECT_EQ(Encode(*database, EnsembleFileFormat::kWithScanSignal), expected);
}

void ExpectSameComponent(const dmb::ComponentDesc& loaded, const dmb::ComponentDesc& saved,
                         const std::string& where) {
    // -1 is stored as 0xFF, which loads as 7 like every type byte above 7.
    const int32_t type =
        saved.type == dmb::kComponentUnknownData ? dmb::kComponentLoadedOther : saved.type;
    EXPECT_EQ(loaded.type, type) << where;
    EXPECT_EQ(loaded.reserved, saved.reserved) << where;
    EXPECT_EQ(loaded.subch_id, saved.subch_id) << where;
    EXPECT_EQ(std::memcmp(loaded.label, saved.label, dmb::kLabelBytes), 0) << where;
}

TEST(EnsembleFileCodec, RoundTripKeepsEveryStoredField) {
    auto saved = dmb_test::ScannedDatabase();
    for (EnsembleFileFormat format : kBothFormats) {
        auto loaded = dmb_test::NewDatabase();
        ASSERT_EQ(Decode(Encode(*saved, format), format, *loaded), 2u) << Name(format);
        ASSERT_EQ(loaded->ensemble_count, 2u) << Name(format);
        for (uint32_t e = 0; e < 2; ++e) {
            const dmb::EnsembleDesc& in = loaded->ensembles[e];
            const dmb::EnsembleDesc& out = saved->ensembles[e];
            const std::string where = std::string(Name(format)) + " ensemble " + std::to_string(e);
            EXPECT_EQ(in.freq, out.freq) << where;
            EXPECT_EQ(in.eid, out.eid) << where;
            EXPECT_EQ(std::memcmp(in.label, out.label, dmb::kLabelBytes), 0) << where;
            EXPECT_EQ(in.scan_signal,
                      format == EnsembleFileFormat::kWithScanSignal ? out.scan_signal : 0u)
                << where;
            ASSERT_EQ(in.svr_count, out.svr_count) << where;
            for (uint32_t s = 0; s < in.svr_count; ++s) {
                const std::string at = where + " service " + std::to_string(s);
                EXPECT_EQ(in.svr_desc[s].sid, out.svr_desc[s].sid) << at;
                EXPECT_EQ(
                    std::memcmp(in.svr_desc[s].label, out.svr_desc[s].label, dmb::kLabelBytes), 0)
                    << at;
                ASSERT_EQ(in.svr_desc[s].comp_count, out.svr_desc[s].comp_count) << at;
                for (uint32_t c = 0; c < in.svr_desc[s].comp_count; ++c)
                    ExpectSameComponent(in.svr_desc[s].comp_desc[c], out.svr_desc[s].comp_desc[c],
                                        at + " component " + std::to_string(c));
            }
        }
        // Video 1, audio 1; types 5, 6, 3, 4 are other; -1 came back as 7
        // from 0xFF and is not counted.
        EXPECT_EQ(loaded->video_total, 1) << Name(format);
        EXPECT_EQ(loaded->audio_total, 1) << Name(format);
        EXPECT_EQ(loaded->other_total, 4) << Name(format);
    }
}

// What a decoder makes of an image: the ensembles it counts, their
// service counts, and the totals.
struct DecodeCase {
    const char* name;
    EnsembleFileFormat format;
    std::vector<uint8_t> image;
    uint32_t ensembles;
    std::vector<uint16_t> services; // per counted ensemble
    uint8_t video, audio, other;
};

FileBytes TwoEnsembles(EnsembleFileFormat format) {
    FileBytes bytes;
    bytes.Tag("TM02").U8(2);
    bytes.Ensemble(175280, 1, "A", 1).Service(10, "a", 1).Component(1, 1, 0, "");
    if (format == EnsembleFileFormat::kWithScanSignal)
        bytes.U32(5).U8(0);
    bytes.Ensemble(177008, 2, "B", 2).Service(20, "b", 1).Component(2, 0, 0, "");
    bytes.Service(21, "c", 1).Component(3, 5, 0, "");
    if (format == EnsembleFileFormat::kWithScanSignal)
        bytes.U32(6).U8(0);
    return bytes;
}

std::vector<DecodeCase> DecodeCases() {
    const auto plain = EnsembleFileFormat::kPlain;
    const auto signal = EnsembleFileFormat::kWithScanSignal;
    std::vector<DecodeCase> cases;
    cases.push_back({"whole plain file", plain, TwoEnsembles(plain).Bytes(), 2, {1, 2}, 1, 1, 1});
    cases.push_back(
        {"whole file with signals", signal, TwoEnsembles(signal).Bytes(), 2, {1, 2}, 1, 1, 1});
    // The second ensemble's last service lacks 30 bytes of its component:
    // the ensemble keeps its first service, and only the kept services'
    // components are counted.
    cases.push_back({"cut in a service", plain, TwoEnsembles(plain).CutBy(30), 2, {1, 1}, 1, 1, 0});
    cases.push_back(
        {"cut in the trailer", signal, TwoEnsembles(signal).CutBy(2), 2, {1, 2}, 1, 1, 1});
    cases.push_back({"cut in an ensemble's record",
                     plain,
                     TwoEnsembles(plain).CutBy(2 * (55 + 56) + 1),
                     1,
                     {1},
                     1,
                     0,
                     0});
    cases.push_back({"cut in an ensemble's first service",
                     plain,
                     TwoEnsembles(plain).CutBy(2 * (55 + 56) - 1),
                     2,
                     {1, 0},
                     1,
                     0,
                     0});
    cases.push_back({"cut after the first ensemble",
                     plain,
                     TwoEnsembles(plain).CutBy(57 + 2 * (55 + 56)),
                     1,
                     {1},
                     1,
                     0,
                     0});
    cases.push_back(
        {"count byte only", plain, FileBytes().Tag("TM02").U8(3).Bytes(), 0, {}, 0, 0, 0});
    cases.push_back({"tag only", plain, FileBytes().Tag("TM02").Bytes(), 0, {}, 0, 0, 0});
    // A plain file read as one with signals takes the second ensemble's
    // first bytes for the trailer and reads the rest out of step: three
    // services without components fit before the image ends.
    cases.push_back(
        {"plain file read with signals", signal, TwoEnsembles(plain).Bytes(), 2, {1, 3}, 1, 0, 0});

    // A count byte above the limit is followed by as many records as the
    // limit: the rest of the image is never read as records.
    FileBytes manyServices;
    manyServices.Tag("TM02").U8(2).Ensemble(1, 1, "many", 20);
    for (int s = 0; s < 16; ++s)
        manyServices.Service(100 + s, "s", 1).Component(s, 0, 0, "");
    manyServices.Ensemble(2, 2, "next", 1).Service(200, "t", 1).Component(1, 1, 0, "");
    cases.push_back({"service count 20", plain, manyServices.Bytes(), 2, {16, 1}, 1, 16, 0});

    FileBytes manyComponents;
    manyComponents.Tag("TM02").U8(1).Ensemble(1, 1, "many", 2).Service(1, "s", 17);
    for (int c = 0; c < 16; ++c)
        manyComponents.Component(c, 6, 0, "");
    manyComponents.Service(2, "t", 1).Component(1, 1, 0, "");
    cases.push_back({"component count 17", plain, manyComponents.Bytes(), 1, {2}, 1, 0, 16});

    FileBytes manyEnsembles;
    manyEnsembles.Tag("TM02").U8(255);
    for (int e = 0; e < 40; ++e)
        manyEnsembles.Ensemble(e, e, "e", 0);
    cases.push_back({"ensemble count 255", plain, manyEnsembles.Bytes(), 32,
                     std::vector<uint16_t>(32, 0), 0, 0, 0});

    // Type bytes 0 to 7 are counted by kind; 9 and 0xFF load as 7 uncounted.
    FileBytes types;
    types.Tag("TM02").U8(1).Ensemble(1, 1, "types", 1).Service(1, "s", 10);
    for (uint8_t type : {0, 1, 2, 3, 4, 5, 6, 7, 9, 0xFF})
        types.Component(type, type, 0, "");
    cases.push_back({"every type byte", plain, types.Bytes(), 1, {1}, 1, 1, 6});
    return cases;
}

TEST(EnsembleFileCodec, DecodeCountsOnlyWhatTheImageHolds) {
    for (const DecodeCase& test : DecodeCases()) {
        auto database = dmb_test::NewDatabase();
        EXPECT_EQ(Decode(test.image, test.format, *database), test.ensembles) << test.name;
        ASSERT_EQ(database->ensemble_count, test.ensembles) << test.name;
        for (uint32_t e = 0; e < test.ensembles; ++e)
            EXPECT_EQ(database->ensembles[e].svr_count, test.services[e])
                << test.name << ", ensemble " << e;
        EXPECT_EQ(database->video_total, test.video) << test.name;
        EXPECT_EQ(database->audio_total, test.audio) << test.name;
        EXPECT_EQ(database->other_total, test.other) << test.name;
    }
}

TEST(EnsembleFileCodec, TypeBytesAboveSevenLoadAsSeven) {
    FileBytes bytes;
    bytes.Tag("TM02").U8(1).Ensemble(1, 1, "e", 1).Service(1, "s", 4);
    bytes.Component(0, 7, 0, "").Component(0, 8, 0, "").Component(0, 9, 0, "");
    bytes.Component(0, 0xFF, 0, "");
    auto database = dmb_test::NewDatabase();
    ASSERT_EQ(Decode(bytes.Bytes(), EnsembleFileFormat::kPlain, *database), 1u);
    const dmb::ServiceDesc& service = database->ensembles[0].svr_desc[0];
    ASSERT_EQ(service.comp_count, 4);
    for (uint32_t c = 0; c < 4; ++c)
        EXPECT_EQ(service.comp_desc[c].type, dmb::kComponentLoadedOther) << "component " << c;
    EXPECT_EQ(database->other_total, 1) << "only the stored 7 counts";
}

// An image that is not complete leaves the database as it was, except for
// the totals.
TEST(EnsembleFileCodec, IncompleteTagChangesNothingButTheTotals) {
    const std::vector<std::vector<uint8_t>> images = {
        FileBytes().Tag("__02").U8(1).Ensemble(1, 1, "e", 0).Bytes(),
        FileBytes().Tag("TM01").U8(1).Ensemble(1, 1, "e", 0).Bytes(),
        FileBytes().Tag("TM0").Bytes(),
        {},
    };
    for (size_t i = 0; i < images.size(); ++i) {
        auto database = dmb_test::ScannedDatabase();
        database->video_total = 9;
        database->other_total = 9;
        EXPECT_EQ(Decode(images[i], EnsembleFileFormat::kPlain, *database), 0u) << "image " << i;
        EXPECT_EQ(database->ensemble_count, 2u) << "image " << i;
        EXPECT_EQ(database->ensembles[0].freq, 175280u) << "image " << i;
        EXPECT_EQ(database->video_total, 0) << "image " << i;
        EXPECT_EQ(database->other_total, 0) << "image " << i;
    }
}

// Counts in memory beyond the arrays never reach the file: the count bytes
// say how many records follow, so the image reads back as it was written.
TEST(EnsembleFileCodec, CountsBeyondTheArraysAreWrittenAsTheRecordsThatFollow) {
    auto database = dmb_test::NewDatabase();
    for (uint32_t e = 0; e < dmb::kMaxEnsembles; ++e)
        dmb_test::AddEnsemble(*database, e, static_cast<uint16_t>(e), "e");
    database->ensemble_count = 300;
    database->ensembles[0].svr_count = 260;
    database->ensembles[0].svr_desc[15].comp_count = 272;

    const std::vector<uint8_t> image = Encode(*database, EnsembleFileFormat::kPlain);
    EXPECT_EQ(image[4], 32);
    EXPECT_EQ(image[5 + 56], 16);
    auto loaded = dmb_test::NewDatabase();
    ASSERT_EQ(Decode(image, EnsembleFileFormat::kPlain, *loaded), 32u);
    EXPECT_EQ(loaded->ensembles[0].svr_count, 16);
    EXPECT_EQ(loaded->ensembles[0].svr_desc[15].comp_count, 16);
    EXPECT_EQ(loaded->ensembles[31].freq, 31u);
}

TEST(EnsembleFileCodec, TotalsStopAt255) {
    FileBytes bytes;
    bytes.Tag("TM02").U8(17);
    for (int e = 0; e < 17; ++e) {
        bytes.Ensemble(e, e, "e", 16);
        for (int s = 0; s < 16; ++s)
            bytes.Service(s, "s", 1).Component(s, 0, 0, "");
    }
    auto database = dmb_test::NewDatabase();
    ASSERT_EQ(Decode(bytes.Bytes(), EnsembleFileFormat::kPlain, *database), 17u);
    EXPECT_EQ(database->audio_total, 255) << "272 audio components";
}

TEST(EnsembleFileCodec, MaxImageHoldsTheFullestDatabase) {
    auto database = dmb_test::FullestDatabase();
    for (EnsembleFileFormat format : kBothFormats)
        EXPECT_EQ(Encode(*database, format).size(), dmb::MaxEnsembleFileBytes(format))
            << Name(format);
}

TEST(EnsembleDatabase, BoundedLabelStopsAtZeroOrAtFiftyBytes) {
    char label[dmb::kLabelBytes];
    dmb_test::SetLabel(label, "KBS 1TV");
    label[30] = 'X';
    EXPECT_EQ(dmb::BoundedLabel(label), "KBS 1TV");
    std::memset(label, 'A', sizeof(label));
    EXPECT_EQ(dmb::BoundedLabel(label), std::string(50, 'A'));
}

} // namespace
