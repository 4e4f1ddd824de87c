// The settings file: exact 204-byte image, validation on load, defaults
// written back when the file is missing or short, a write while another
// program reads the file, and a failed write reported as a failure.
#include "config/config_store.h"

#include "testing/files.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// A temporary folder of its own for each test.
class ConfigStoreTest : public ::testing::Test {
  protected:
    void WriteFile(const void* data, size_t size) {
        ASSERT_TRUE(test_support::WriteFileBytes(m_path, data, size));
    }
    std::vector<unsigned char> ReadFileBytes() { return test_support::ReadFileBytes(m_path); }
    bool Exists(const std::wstring& path) { return test_support::FileExists(path); }

    test_support::TempFolder m_folder{L"config_store"};
    std::wstring m_dir = m_folder.Path();
    std::wstring m_path = m_folder.File(L"ConfigData.cfg");
};

TEST_F(ConfigStoreTest, WriteGivesExactlyTheRecordImage) {
    ipc::SettingsRecord record;
    record.nSystemVolume = 6;
    record.nFmtFreq = 929;
    controller::ConfigStore store(record, m_path);
    ASSERT_TRUE(store.Write());

    const std::vector<unsigned char> bytes = ReadFileBytes();
    ASSERT_EQ(bytes.size(), 204u);
    EXPECT_EQ(std::memcmp(bytes.data(), &record, 204), 0);
    EXPECT_FALSE(Exists(m_path + L".tmp")) << "no temporary file is left behind";

    // A second write replaces the file whole.
    record.nSystemVolume = 2;
    ASSERT_TRUE(store.Write());
    const std::vector<unsigned char> again = ReadFileBytes();
    ASSERT_EQ(again.size(), 204u);
    EXPECT_EQ(again[80], 2);
}

TEST_F(ConfigStoreTest, ReadTakesTheFirstRecordOfTheFile) {
    ipc::SettingsRecord stored;
    stored.nSystemVolume = 4;
    stored.nStartMenu = 3;
    std::vector<unsigned char> image(reinterpret_cast<unsigned char*>(&stored),
                                     reinterpret_cast<unsigned char*>(&stored) + 204);

    struct Case {
        const char* name;
        size_t size;
        bool accepted;
    } cases[] = {
        {"exact", 204, true}, {"short", 100, false}, {"oversized", 300, true}, {"empty", 0, false}};
    for (const Case& c : cases) {
        std::vector<unsigned char> bytes = image;
        bytes.resize(c.size, 0x77);
        WriteFile(bytes.data(), bytes.size());

        ipc::SettingsRecord record;
        record.nCurrentScreen = 5;
        controller::ConfigStore store(record, m_path);
        EXPECT_EQ(store.Read(), c.accepted) << c.name;
        // What the file gave (at most one record) is in the record; the rest
        // keeps its previous values.
        const auto* got = reinterpret_cast<const unsigned char*>(&record);
        const size_t given = c.size < 204 ? c.size : 204;
        EXPECT_EQ(std::memcmp(got, image.data(), given), 0) << c.name;
        if (given <= 196) {
            EXPECT_EQ(record.nCurrentScreen, 5) << c.name;
        }
    }
}

TEST_F(ConfigStoreTest, MissingFileIsNotRead) {
    ipc::SettingsRecord record;
    controller::ConfigStore store(record, m_path);
    EXPECT_FALSE(store.Read());
}

TEST_F(ConfigStoreTest, ValidationRepairsEachInvalidField) {
    using Setter = std::function<void(ipc::SettingsRecord&)>;
    using Getter = std::function<int32_t(const ipc::SettingsRecord&)>;
    struct Case {
        const char* name;
        Setter set;
        Getter get;
        int32_t expected;
    };
#define FIELD(f, v)                                                                                \
    [](ipc::SettingsRecord& r) { r.f = v; },                                                       \
        [](const ipc::SettingsRecord& r) { return static_cast<int32_t>(r.f); }
    const Case cases[] = {
        {"nBrightSys 11", FIELD(nBrightSys, 11), 10},
        {"nBrightSys -1", FIELD(nBrightSys, -1), 10},
        {"nBrightSys 10 kept", FIELD(nBrightSys, 10), 10},
        {"nDayBright 11", FIELD(nDayBright, 11), 10},
        {"nNightBright 11", FIELD(nNightBright, 11), 5},
        {"nNightBright 0 kept", FIELD(nNightBright, 0), 0},
        {"nAmHour 13", FIELD(nAmHour, 13), 8},
        {"nAmHour 12 kept", FIELD(nAmHour, 12), 12},
        {"nPmHour -1", FIELD(nPmHour, -1), 7},
        {"nAmMinute 60", FIELD(nAmMinute, 60), 0},
        {"nAmMinute 59 kept", FIELD(nAmMinute, 59), 59},
        {"nPmMinute 60", FIELD(nPmMinute, 60), 0},
        {"nSystemVolume 11", FIELD(nSystemVolume, 11), 8},
        {"nSystemVolume 0 kept", FIELD(nSystemVolume, 0), 0},
        {"nMusicVolume 11", FIELD(nMusicVolume, 11), 18},
        {"nMovieVolume -1", FIELD(nMovieVolume, -1), 18},
        {"nDmbVolume 18", FIELD(nDmbVolume, 18), 18},
        {"nDmbVolume 10 kept", FIELD(nDmbVolume, 10), 10},
        {"bScreenSaver 2", FIELD(bScreenSaver, 2), 1},
        {"bScreenSaver -1 (unsigned)", FIELD(bScreenSaver, -1), 1},
        {"bScreenSaver 0 kept", FIELD(bScreenSaver, 0), 0},
        {"nStartMenu 3 kept", FIELD(nStartMenu, 3), 3},
        {"nStartMenu 4", FIELD(nStartMenu, 4), 0},
        {"nStartMenu 5", FIELD(nStartMenu, 5), 0},
        {"nStartMenu -1", FIELD(nStartMenu, -1), 0},
        {"nFmtFreq 900", FIELD(nFmtFreq, 900), 875},
        {"nFmtFreq 0", FIELD(nFmtFreq, 0), 875},
        {"nFmtFreq 899 kept", FIELD(nFmtFreq, 899), 899},
        {"nFmtFreq 929 kept", FIELD(nFmtFreq, 929), 929},
        {"nFmtFreq 989 kept", FIELD(nFmtFreq, 989), 989},
        {"nFmtFreq 1049 kept", FIELD(nFmtFreq, 1049), 1049},
        {"nFmtFreq 1080 kept", FIELD(nFmtFreq, 1080), 1080},
        // Fields outside the rules are never touched.
        {"nSlideTime unchecked", FIELD(nSlideTime, -7), -7},
        {"nCurrentScreen unchecked", FIELD(nCurrentScreen, 42), 42},
    };
#undef FIELD
    for (const Case& c : cases) {
        ipc::SettingsRecord record;
        record.nFmtFreq = 875; // the default image's 0 is not a valid frequency
        c.set(record);
        controller::ConfigStore store(record, m_path);
        store.Validate();
        EXPECT_EQ(c.get(record), c.expected) << c.name;
    }
}

TEST_F(ConfigStoreTest, LoadValidatesAGoodFile) {
    ipc::SettingsRecord stored;
    stored.nFmtFreq = 900;
    stored.nMusicVolume = 11;
    stored.nStartMenu = 3;
    WriteFile(&stored, 204);

    ipc::SettingsRecord record;
    controller::ConfigStore store(record, m_path);
    EXPECT_TRUE(store.Load(controller::kResetAll, true));
    EXPECT_EQ(record.nFmtFreq, 875);
    EXPECT_EQ(record.nMusicVolume, 18);
    EXPECT_EQ(record.nStartMenu, 3);
}

TEST_F(ConfigStoreTest, LoadWritesDefaultsBackForABadFile) {
    struct Case {
        const char* name;
        size_t size; // SIZE_MAX: no file
    } cases[] = {{"missing", SIZE_MAX}, {"short", 100}, {"one byte short", 203}};
    for (const Case& c : cases) {
        DeleteFileW(m_path.c_str());
        if (c.size != SIZE_MAX) {
            std::vector<unsigned char> bytes(c.size, 0);
            WriteFile(bytes.data(), bytes.size());
        }
        ipc::SettingsRecord record;
        controller::ConfigStore store(record, m_path);
        EXPECT_FALSE(store.Load(controller::kResetAll, true)) << c.name;

        EXPECT_EQ(record.nSystemVolume, 8) << c.name;
        EXPECT_EQ(record.nFmtFreq, 875) << c.name;
        EXPECT_EQ(record.nBrightSys, 10) << c.name;
        EXPECT_EQ(record.bWarnScreen, 1) << c.name;
        EXPECT_EQ(record.nSlideTime, 5000) << c.name;
        EXPECT_EQ(record.bPhotoFileName, 1) << c.name;

        const std::vector<unsigned char> bytes = ReadFileBytes();
        ASSERT_EQ(bytes.size(), 204u) << c.name << ": the defaults are written back whole";
        EXPECT_EQ(std::memcmp(bytes.data(), &record, 204), 0) << c.name;
    }
}

TEST_F(ConfigStoreTest, ALongerFileLoadsAsItsFirstRecord) {
    ipc::SettingsRecord stored;
    stored.nSystemVolume = 3;
    stored.nStartMenu = 2;
    stored.nFmtFreq = 1049;
    std::vector<unsigned char> bytes(reinterpret_cast<unsigned char*>(&stored),
                                     reinterpret_cast<unsigned char*>(&stored) + 204);
    bytes.resize(260, 0x55);
    WriteFile(bytes.data(), bytes.size());

    ipc::SettingsRecord record;
    controller::ConfigStore store(record, m_path);
    EXPECT_TRUE(store.Load(controller::kResetAll, true)) << "no group is reset";
    EXPECT_EQ(std::memcmp(&record, &stored, 204), 0);
    EXPECT_EQ(ReadFileBytes(), bytes) << "loading writes nothing";
}

// The settings program and the DMB program read the file with a plain
// fopen "rb"; a change made meanwhile still reaches the file.
TEST_F(ConfigStoreTest, AChangeWhileAReaderHoldsTheFileIsWritten) {
    ipc::SettingsRecord record;
    controller::ConfigStore store(record, m_path);
    ASSERT_TRUE(store.Write());
    FILE* reader = _wfopen(m_path.c_str(), L"rb");
    ASSERT_NE(reader, nullptr);

    record.nSystemVolume = 3;
    const bool written = store.Write();
    std::fclose(reader);

    EXPECT_TRUE(written);
    const std::vector<unsigned char> bytes = ReadFileBytes();
    ASSERT_EQ(bytes.size(), 204u);
    EXPECT_EQ(std::memcmp(bytes.data(), &record, 204), 0);
}

TEST_F(ConfigStoreTest, FailedWriteIsReported) {
    ipc::SettingsRecord record;
    // No such folder: the new file cannot be created.
    controller::ConfigStore noFolder(record, m_dir + L"\\absent\\ConfigData.cfg");
    EXPECT_FALSE(noFolder.Write());

    // The target is a folder: the new file cannot replace it.
    ASSERT_TRUE(CreateDirectoryW(m_path.c_str(), nullptr));
    controller::ConfigStore blocked(record, m_path);
    EXPECT_FALSE(blocked.Write());
    EXPECT_FALSE(Exists(m_path + L".tmp")) << "the temporary file is removed after a failure";
}

} // namespace
