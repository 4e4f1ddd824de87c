// The record files both players keep: reading over defaults whatever the
// file's length, whole replacement on write, failures reported, the
// position file and the fixed-width path field.
#include "settings/last_file_field.h"
#include "settings/record_file.h"

#include "settings_files_fixture.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

using player_settings::RecordFileRead;

struct Record {
    int32_t first = 11;
    int32_t second = 22;
};

using RecordFileTest = SettingsFilesTest;

TEST_F(RecordFileTest, ReadOverlaysOnlyTheBytesTheFileHolds) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        RecordFileRead result;
        int32_t first;
        int32_t second;
    };
    const std::vector<Case> cases = {
        {"empty file", {}, RecordFileRead::Short, 11, 22},
        {"first field only", {5, 0, 0, 0}, RecordFileRead::Short, 5, 22},
        {"half a field", {5, 1}, RecordFileRead::Short, 0x0105, 22},
        {"exact", {5, 0, 0, 0, 6, 0, 0, 0}, RecordFileRead::Whole, 5, 6},
        {"longer", {5, 0, 0, 0, 6, 0, 0, 0, 7, 7}, RecordFileRead::Oversized, 5, 6},
    };
    const std::wstring path = PathOf(L"record.cfg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.bytes.data(), c.bytes.size());
        Record record;
        EXPECT_EQ(player_settings::ReadRecordFile(path, &record, sizeof(record)), c.result);
        EXPECT_EQ(record.first, c.first);
        EXPECT_EQ(record.second, c.second);
    }
}

TEST_F(RecordFileTest, MissingFileLeavesTheRecord) {
    Record record;
    EXPECT_EQ(player_settings::ReadRecordFile(PathOf(L"absent.cfg"), &record, sizeof(record)),
              RecordFileRead::Missing);
    EXPECT_EQ(record.first, 11);
    EXPECT_EQ(record.second, 22);
    EXPECT_FALSE(Exists(PathOf(L"absent.cfg"))) << "reading creates nothing";
}

TEST_F(RecordFileTest, WriteReplacesTheFileWhole) {
    const std::wstring path = PathOf(L"record.cfg");
    const std::vector<unsigned char> longer(40, 0xEE);
    WriteBytes(path, longer.data(), longer.size());

    Record record;
    record.second = 7;
    ASSERT_TRUE(player_settings::WriteRecordFile(path, &record, sizeof(record)));
    const std::vector<unsigned char> bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), sizeof(record)) << "an older, longer file does not shine through";
    EXPECT_EQ(Int32At(bytes, 0), 11);
    EXPECT_EQ(Int32At(bytes, 4), 7);
    EXPECT_FALSE(Exists(path + L".tmp")) << "no temporary file is left behind";
}

TEST_F(RecordFileTest, FailedWriteIsReportedAndLeavesNothingBehind) {
    Record record;
    EXPECT_FALSE(
        player_settings::WriteRecordFile(PathOf(L"absent\\record.cfg"), &record, sizeof(record)))
        << "no folder for the new file";

    // The target is a folder: the new file cannot replace it.
    const std::wstring blocked = PathOf(L"blocked.cfg");
    ASSERT_TRUE(CreateDirectoryW(blocked.c_str(), nullptr));
    EXPECT_FALSE(player_settings::WriteRecordFile(blocked, &record, sizeof(record)));
    EXPECT_TRUE(GetFileAttributesW(blocked.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_FALSE(Exists(blocked + L".tmp")) << "the temporary file is removed after a failure";
}

TEST_F(RecordFileTest, PositionFileReadsAsZeroUnlessItHoldsASecondCount) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        int32_t seconds;
    };
    const std::vector<Case> cases = {
        {"seconds", {0x2C, 0x01, 0, 0}, 300},
        {"longer file", {10, 0, 0, 0, 9, 9}, 10},
        {"short file", {10, 0}, 0},
        {"empty file", {}, 0},
        {"negative", {0xFF, 0xFF, 0xFF, 0xFF}, 0},
    };
    const std::wstring path = PathOf(L"time.cfg");
    EXPECT_EQ(player_settings::ReadPositionFile(path), 0) << "missing file";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.bytes.data(), c.bytes.size());
        EXPECT_EQ(player_settings::ReadPositionFile(path), c.seconds);
    }

    ASSERT_TRUE(player_settings::WritePositionFile(path, 1234));
    const std::vector<unsigned char> bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 4u);
    EXPECT_EQ(Int32At(bytes, 0), 1234);
}

TEST(LastFileFieldTest, StoresAPathOnlyWhenItFitsWithItsTerminator) {
    struct Case {
        const char* name;
        size_t length;
        bool stored;
    };
    const Case cases[] = {
        {"empty", 0, true},
        {"259 units", 259, true},
        {"260 units", 260, false},
        {"600 units", 600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player_settings::LastFileField field;
        std::fill(std::begin(field), std::end(field), L'#');
        const std::wstring path(c.length, L'a');
        EXPECT_EQ(player_settings::StoreLastFile(field, path), c.stored);
        EXPECT_EQ(std::wstring(field), c.stored ? path : std::wstring());
        for (size_t i = c.stored ? c.length : 0; i < player_settings::kLastFileUnits; ++i)
            ASSERT_EQ(field[i], L'\0') << "unit " << i << " behind the path is zero";
    }
}

TEST(LastFileFieldTest, AFieldWithoutTerminatorIsEmptied) {
    player_settings::LastFileField field;
    std::fill(std::begin(field), std::end(field), L'x');
    EXPECT_FALSE(player_settings::EnsureTerminated(field));
    EXPECT_EQ(field[0], L'\0');
    EXPECT_EQ(field[player_settings::kLastFileUnits - 1], L'\0');

    field[player_settings::kLastFileUnits - 1] = L'\0';
    field[0] = L'\\';
    EXPECT_TRUE(player_settings::EnsureTerminated(field)) << "a zero in the last unit is enough";
    EXPECT_EQ(field[0], L'\\');
}

} // namespace
