// The ensemble database file on disk: what a save leaves, what a load
// takes back, saves cut off or meeting a reader, and files that are
// missing, incomplete, cut short or far too long.
#include "dmb/ensemble_file.h"

#include "ensemble_fixtures.h"

#include "testing/files.h"
#include "testing/process.h"
#include "testing/wait.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using dmb::EnsembleFileFormat;

// The scanned fixture's ensembles and services, all of them.
bool HoldsTheScannedDatabase(const dmb::EnsembleDatabase& database) {
    return database.ensemble_count == 2 && database.ensembles[0].svr_count == 4 &&
           database.ensembles[1].svr_count == 2;
}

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
        m_temporary = m_path + ".tmp";
    }
    void TearDown() override {
        DeleteFileA(m_path.c_str());
        DeleteFileA(m_temporary.c_str());
        RemoveDirectoryA(m_dir.c_str());
    }

    void WriteBytes(const std::vector<uint8_t>& bytes) { WriteBytesTo(m_path, bytes); }
    void WriteBytesTo(const std::string& path, const std::vector<uint8_t>& bytes) {
        FILE* file = std::fopen(path.c_str(), "wb");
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

    bool TemporaryFileIsThere() const {
        return GetFileAttributesA(m_temporary.c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    std::string m_dir;
    std::string m_path;
    std::string m_temporary; // where a save makes the new file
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

// A save killed while it wrote the new file leaves that file "__02" beside
// the old database, which still loads whole; the next save replaces both.
TEST_F(EnsembleFileTest, ASaveCutOffLeavesTheOldDatabase) {
    auto saved = dmb_test::ScannedDatabase();
    ASSERT_EQ(dmb::SaveEnsembleFile(m_path.c_str(), *saved, EnsembleFileFormat::kPlain),
              dmb::kEnsembleFileDone);
    EXPECT_FALSE(TemporaryFileIsThere()) << "a finished save leaves only the database";

    std::vector<uint8_t> cut = dmb::EncodeEnsembleFile(*saved, EnsembleFileFormat::kPlain);
    std::memcpy(cut.data(), dmb::kPendingTag, 4);
    cut.resize(cut.size() / 2);
    WriteBytesTo(m_temporary, cut);
    auto loaded = dmb_test::NewDatabase();
    ASSERT_EQ(dmb::LoadEnsembleFile(m_path.c_str(), *loaded, EnsembleFileFormat::kPlain),
              dmb::kEnsembleFileDone);
    EXPECT_TRUE(HoldsTheScannedDatabase(*loaded));

    auto empty = dmb_test::NewDatabase();
    ASSERT_EQ(dmb::SaveEnsembleFile(m_path.c_str(), *empty, EnsembleFileFormat::kPlain),
              dmb::kEnsembleFileDone);
    EXPECT_EQ(ReadBytes(), (std::vector<uint8_t>{'T', 'M', '0', '2', 0}));
    EXPECT_FALSE(TemporaryFileIsThere());
}

// A save killed at any moment (a power loss) leaves a database that loads
// whole: the one before the save or the one it wrote, never a file that
// is cut or still tagged "__02". The saver writes the fullest database
// and a small one in turn, and is killed at moments spread over its loop.
TEST_F(EnsembleFileTest, ASaveKilledAtAnyMomentLeavesAWholeDatabase) {
    char full[MAX_PATH];
    ASSERT_NE(GetFullPathNameA(m_path.c_str(), MAX_PATH, full, nullptr), 0u);
    const std::wstring saver = test_support::ProgramFolder() + L"\\ensemble_save_loop.exe";
    const std::wstring arguments(full, full + std::strlen(full));
    constexpr int kKills = 12;
    for (int kill = 0; kill < kKills; ++kill) {
        DeleteFileA(m_path.c_str());
        test_support::StartedProcess saving(saver.c_str(), arguments.c_str());
        ASSERT_TRUE(saving.Started());
        ASSERT_TRUE(test_support::WaitFor([&] {
            return GetFileAttributesA(m_path.c_str()) != INVALID_FILE_ATTRIBUTES;
        })) << "the saver made no file";
        // Not a wait for a condition: the moment of the kill.
        Sleep(static_cast<DWORD>(1 + kill * 7 % 40));
        ASSERT_TRUE(TerminateProcess(saving.Handle(), 9));
        ASSERT_TRUE(saving.WaitForExit(10000));

        auto loaded = dmb_test::NewDatabase();
        ASSERT_EQ(dmb::LoadEnsembleFile(m_path.c_str(), *loaded, EnsembleFileFormat::kPlain),
                  dmb::kEnsembleFileDone);
        const bool fullest = loaded->ensemble_count == dmb::kMaxEnsembles &&
                             loaded->ensembles[31].svr_count == dmb::kMaxServices &&
                             loaded->ensembles[31].svr_desc[15].comp_count == dmb::kMaxComponents;
        EXPECT_TRUE(fullest || HoldsTheScannedDatabase(*loaded))
            << "kill " << kill << " left " << loaded->ensemble_count << " ensembles";
    }
}

// Another program reading the file refuses the rename; the save then
// writes the same bytes over the file in place.
TEST_F(EnsembleFileTest, AReaderHoldingTheFileDoesNotLoseTheSave) {
    auto empty = dmb_test::NewDatabase();
    ASSERT_EQ(dmb::SaveEnsembleFile(m_path.c_str(), *empty, EnsembleFileFormat::kPlain),
              dmb::kEnsembleFileDone);
    FILE* reader = std::fopen(m_path.c_str(), "rb");
    ASSERT_NE(reader, nullptr);
    auto saved = dmb_test::ScannedDatabase();
    const dmb::EnsembleFileResult result =
        dmb::SaveEnsembleFile(m_path.c_str(), *saved, EnsembleFileFormat::kPlain);
    std::fclose(reader);
    ASSERT_EQ(result, dmb::kEnsembleFileDone);
    EXPECT_EQ(ReadBytes(), dmb::EncodeEnsembleFile(*saved, EnsembleFileFormat::kPlain));
    EXPECT_FALSE(TemporaryFileIsThere());
}

// A file that lost its end keeps every service it holds in full.
TEST_F(EnsembleFileTest, LoadOfAFileCutShortKeepsItsCompleteServices) {
    std::vector<uint8_t> image =
        dmb::EncodeEnsembleFile(*dmb_test::ScannedDatabase(), EnsembleFileFormat::kPlain);
    image.resize(image.size() - 30); // into the last service's component
    WriteBytes(image);
    auto database = dmb_test::NewDatabase();
    ASSERT_EQ(dmb::LoadEnsembleFile(m_path.c_str(), *database, EnsembleFileFormat::kPlain),
              dmb::kEnsembleFileDone);
    ASSERT_EQ(database->ensemble_count, 2u);
    EXPECT_EQ(database->ensembles[0].svr_count, 4);
    ASSERT_EQ(database->ensembles[1].svr_count, 1);
    EXPECT_EQ(database->ensembles[1].svr_desc[0].sid, 0xF1E00448u);
    EXPECT_EQ(database->ensembles[1].svr_desc[0].comp_count, 2);
    EXPECT_EQ(database->video_total, 1);
    EXPECT_EQ(database->audio_total, 1);
    EXPECT_EQ(database->other_total, 3) << "the cut service's component is not counted";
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
