// The ensemble database file on disk: what a save leaves, what a load
// takes back, and files that are missing, incomplete or far too long.
#include "dmb/ensemble_file.h"

#include "ensemble_fixtures.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using dmb::EnsembleFileFormat;

// A folder of its own under \TEMP of the device image for each test.
class EnsembleFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir =
            "\\TEMP\\ensemble_file_" + std::to_string(GetCurrentProcessId()) + "_" + info->name();
        ASSERT_TRUE(CreateDirectoryA(m_dir.c_str(), nullptr) ||
                    GetLastError() == ERROR_ALREADY_EXISTS);
        m_path = m_dir + "\\TMDB.dat";
    }
    void TearDown() override {
        DeleteFileA(m_path.c_str());
        RemoveDirectoryA(m_dir.c_str());
    }

    void WriteBytes(const std::vector<uint8_t>& bytes) {
        FILE* file = std::fopen(m_path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
        std::fclose(file);
    }
    std::vector<uint8_t> ReadBytes() {
        std::vector<uint8_t> bytes;
        FILE* file = std::fopen(m_path.c_str(), "rb");
        if (file == nullptr)
            return bytes;
        uint8_t buffer[4096];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
            bytes.insert(bytes.end(), buffer, buffer + got);
        std::fclose(file);
        return bytes;
    }

    std::string m_dir;
    std::string m_path;
};

TEST_F(EnsembleFileTest, SaveLeavesTheCompleteImageAndLoadTakesItBack) {
    auto saved = dmb_test::ScannedDatabase();
    for (EnsembleFileFormat format :
         {EnsembleFileFormat::kPlain, EnsembleFileFormat::kWithScanSignal}) {
        const char* name = format == EnsembleFileFormat::kPlain ? "TMDB.dat" : "TPEG.dat";
        ASSERT_EQ(dmb::SaveEnsembleFile(m_path.c_str(), *saved, format), dmb::kEnsembleFileDone)
            << name;
        EXPECT_EQ(ReadBytes(), dmb::EncodeEnsembleFile(*saved, format)) << name;

        auto loaded = dmb_test::NewDatabase();
        ASSERT_EQ(dmb::LoadEnsembleFile(m_path.c_str(), *loaded, format), dmb::kEnsembleFileDone)
            << name;
        EXPECT_EQ(loaded->ensemble_count, 2u) << name;
        EXPECT_EQ(loaded->ensembles[1].svr_desc[0].sid, 0xF1E00448u) << name;
        const uint32_t signal = format == EnsembleFileFormat::kPlain ? 0 : 77;
        EXPECT_EQ(loaded->ensembles[1].scan_signal, signal) << name;
    }
}

TEST_F(EnsembleFileTest, SaveReplacesALongerFileWhole) {
    WriteBytes(std::vector<uint8_t>(100000, 0x5A));
    auto empty = dmb_test::NewDatabase();
    ASSERT_EQ(dmb::SaveEnsembleFile(m_path.c_str(), *empty, EnsembleFileFormat::kPlain),
              dmb::kEnsembleFileDone);
    EXPECT_EQ(ReadBytes(), (std::vector<uint8_t>{'T', 'M', '0', '2', 0}));
}

TEST_F(EnsembleFileTest, SaveToAFolderThatIsMissingFails) {
    auto database = dmb_test::ScannedDatabase();
    const std::string path = m_dir + "\\missing\\TMDB.dat";
    EXPECT_EQ(dmb::SaveEnsembleFile(path.c_str(), *database, EnsembleFileFormat::kPlain),
              dmb::kEnsembleFileFailed);
    EXPECT_EQ(dmb::SaveEnsembleFile(nullptr, *database, EnsembleFileFormat::kPlain),
              dmb::kEnsembleFileFailed);
}

TEST_F(EnsembleFileTest, LoadOfAMissingFileFailsWithTheTotalsCleared) {
    auto database = dmb_test::ScannedDatabase();
    database->audio_total = 3;
    EXPECT_EQ(dmb::LoadEnsembleFile(m_path.c_str(), *database, EnsembleFileFormat::kPlain),
              dmb::kEnsembleFileFailed);
    EXPECT_EQ(database->audio_total, 0);
    EXPECT_EQ(database->ensemble_count, 2u) << "the ensembles stay";
}

// A file left "__02" by a save that stopped half-way loads nothing.
TEST_F(EnsembleFileTest, LoadIgnoresAFileLeftIncomplete) {
    std::vector<uint8_t> image =
        dmb::EncodeEnsembleFile(*dmb_test::ScannedDatabase(), EnsembleFileFormat::kPlain);
    std::memcpy(image.data(), dmb::kPendingTag, 4);
    WriteBytes(image);
    auto database = dmb_test::NewDatabase();
    EXPECT_EQ(dmb::LoadEnsembleFile(m_path.c_str(), *database, EnsembleFileFormat::kPlain),
              dmb::kEnsembleFileDone);
    EXPECT_EQ(database->ensemble_count, 0u);
    EXPECT_EQ(database->ensembles[0].freq, 0u);
}

// Bytes past the largest database are never read, however long the file.
TEST_F(EnsembleFileTest, LoadOfAnOversizedFileReadsOnlyTheDatabase) {
    std::vector<uint8_t> image =
        dmb::EncodeEnsembleFile(*dmb_test::ScannedDatabase(), EnsembleFileFormat::kPlain);
    image[4] = 255; // claims far more ensembles than follow
    image.resize(3 * dmb::MaxEnsembleFileBytes(EnsembleFileFormat::kPlain), 0xFF);
    WriteBytes(image);
    auto database = dmb_test::NewDatabase();
    EXPECT_EQ(dmb::LoadEnsembleFile(m_path.c_str(), *database, EnsembleFileFormat::kPlain),
              dmb::kEnsembleFileDone);
    EXPECT_EQ(database->ensembles[0].freq, 175280u);
    EXPECT_EQ(database->ensembles[1].freq, 214736u);
    EXPECT_LE(database->ensemble_count, dmb::kMaxEnsembles);
    for (uint32_t e = 0; e < database->ensemble_count; ++e) {
        EXPECT_LE(database->ensembles[e].svr_count, dmb::kMaxServices) << "ensemble " << e;
        for (uint32_t s = 0; s < database->ensembles[e].svr_count; ++s)
            EXPECT_LE(database->ensembles[e].svr_desc[s].comp_count, dmb::kMaxComponents)
                << "ensemble " << e << ", service " << s;
    }
}

} // namespace
