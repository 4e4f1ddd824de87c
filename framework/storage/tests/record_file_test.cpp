// The raw record files: reading over defaults whatever the file's length,
// whole replacement on write, a file held open by a reader, failures
// reported, and the players' position file.
#include "storage/position_file.h"
#include "storage/record_file.h"

#include "settings_files_fixture.h"

#include <cstdint>
#include <cstdio>

namespace {

using storage::RecordFileRead;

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
        EXPECT_EQ(storage::ReadRecordFile(path, &record, sizeof(record)), c.result);
        EXPECT_EQ(record.first, c.first);
        EXPECT_EQ(record.second, c.second);
    }
}

TEST_F(RecordFileTest, MissingFileLeavesTheRecord) {
    Record record;
    EXPECT_EQ(storage::ReadRecordFile(PathOf(L"absent.cfg"), &record, sizeof(record)),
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
    ASSERT_TRUE(storage::WriteRecordFile(path, &record, sizeof(record)));
    const std::vector<unsigned char> bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), sizeof(record)) << "an older, longer file does not shine through";
    EXPECT_EQ(Int32At(bytes, 0), 11);
    EXPECT_EQ(Int32At(bytes, 4), 7);
    EXPECT_FALSE(Exists(path + L".tmp")) << "no temporary file is left behind";
}

TEST_F(RecordFileTest, FailedWriteIsReportedAndLeavesNothingBehind) {
    Record record;
    EXPECT_FALSE(
        storage::WriteRecordFile(PathOf(L"absent\\record.cfg"), &record, sizeof(record)))
        << "no folder for the new file";

    // The target is a folder: the new file cannot replace it.
    const std::wstring blocked = PathOf(L"blocked.cfg");
    ASSERT_TRUE(CreateDirectoryW(blocked.c_str(), nullptr));
    EXPECT_FALSE(storage::WriteRecordFile(blocked, &record, sizeof(record)));
    EXPECT_TRUE(GetFileAttributesW(blocked.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_FALSE(Exists(blocked + L".tmp")) << "the temporary file is removed after a failure";
}

// Another program reads the file with a plain fopen "rb" while the record
// is written: the rename is refused (error 5 under Wine), and the record
// still reaches the file, whole, in place.
TEST_F(RecordFileTest, AReaderHoldingTheFileDoesNotLoseTheWrite) {
    const std::wstring path = PathOf(L"record.cfg");
    const std::vector<unsigned char> longer(40, 0xEE);
    WriteBytes(path, longer.data(), longer.size());
    FILE* reader = _wfopen(path.c_str(), L"rb");
    ASSERT_NE(reader, nullptr);

    Record record;
    record.first = 5;
    const bool written = storage::WriteRecordFile(path, &record, sizeof(record));
    unsigned char seen[sizeof(record) + 1] = {};
    const size_t got = std::fread(seen, 1, sizeof(seen), reader);
    std::fclose(reader);

    EXPECT_TRUE(written);
    EXPECT_EQ(got, sizeof(record)) << "the reader sees the new record whole";
    const std::vector<unsigned char> bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), sizeof(record));
    EXPECT_EQ(Int32At(bytes, 0), 5);
    EXPECT_EQ(Int32At(bytes, 4), 22);
    EXPECT_FALSE(Exists(path + L".tmp")) << "no temporary file is left behind";

    record.first = 6;
    ASSERT_TRUE(storage::WriteRecordFile(path, &record, sizeof(record)));
    EXPECT_EQ(Int32At(ReadBytes(path), 0), 6) << "once the reader is gone the rename works again";
}

TEST_F(RecordFileTest, PositionFileFillsTheBytesItHolds) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        int32_t seconds;
    };
    const std::vector<Case> cases = {
        {"seconds", {0x2C, 0x01, 0, 0}, 300},
        {"longer file", {10, 0, 0, 0, 9, 9}, 10},
        {"two bytes", {0x2C, 0x01}, 300},
        {"one byte", {10}, 10},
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

} // namespace
