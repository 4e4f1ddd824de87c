// The start-up applies the settings to the board in a fixed order.
#include "config/startup_settings.h"

#include "fake_services.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

class StartupSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = L"\\TEMP\\startup_settings_" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(m_dir.c_str(), nullptr);
        m_sd = m_dir + L"\\SD";
        CreateDirectoryW(m_sd.c_str(), nullptr);
        m_path = m_dir + L"\\ConfigData.cfg";
        DeleteFileW(m_path.c_str());
    }
    void TearDown() override {
        DeleteFileW(m_path.c_str());
        RemoveDirectoryW(m_sd.c_str());
        RemoveDirectoryW(m_dir.c_str());
    }
    void Store(const ipc::SettingsRecord& record) {
        FILE* file = _wfopen(m_path.c_str(), L"wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(&record, 1, sizeof(record), file);
        std::fclose(file);
    }
    long FileSize() {
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (!GetFileAttributesExW(m_path.c_str(), GetFileExInfoStandard, &data))
            return -1;
        return static_cast<long>(data.nFileSizeLow);
    }

    std::wstring m_dir, m_sd, m_path;
};

TEST_F(StartupSettingsTest, MissingFileAppliesDefaultsInOrder) {
    ipc::SettingsRecord record;
    controller::ConfigStore store(record, m_path);
    controller::StorageProbe storage(m_sd, m_dir + L"\\NoUsb");
    fakes::Calls calls;
    fakes::FakeBoard board(calls);
    controller::LoadAndApplyAtStartup(store, board, storage, 12);

    const std::vector<std::string> expected = {"volume 8", "brightness 10", "fmt power 0",
                                               "audio 11"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(FileSize(), 204);
    EXPECT_EQ(record.nSlideTime, 5000);
    EXPECT_EQ(record.nPhotoRotation, 0);
    EXPECT_EQ(record.bPhotoFileName, 1);
    EXPECT_EQ(record.bSdPresent, 1);
    EXPECT_EQ(record.bUsbPresent, 0);
    EXPECT_EQ(record.bSdLocked, 0);
}

TEST_F(StartupSettingsTest, StoredTransmitterIsTunedWithItsAudioSource) {
    struct Case {
        const char* name;
        uint8_t fmtOn, soundMode, mute;
        int32_t freq;
        std::vector<std::string> expected;
    } cases[] = {
        {"on, mode 0", 1, 0, 0, 929, {"volume 5", "brightness 4", "tune 92.9", "audio 2"}},
        {"on, mode 1", 1, 1, 0, 1080, {"volume 5", "brightness 4", "tune 108.0", "audio 11"}},
        {"off, mode 1", 0, 1, 0, 875, {"volume 5", "brightness 4", "fmt power 0", "audio 43"}},
        {"muted", 0, 0, 1, 875, {"volume 0", "brightness 4", "fmt power 0", "audio 11"}},
        {"stored 2 counts as off",
         2,
         0,
         0,
         875,
         {"volume 5", "brightness 4", "fmt power 0", "audio 11"}},
    };
    for (const Case& c : cases) {
        ipc::SettingsRecord stored;
        stored.bFmtOn = c.fmtOn;
        stored.bFmtSoundMode = c.soundMode;
        stored.bMute = c.mute;
        stored.nFmtFreq = c.freq;
        stored.nSystemVolume = 5;
        stored.nBrightSys = 4;
        Store(stored);

        ipc::SettingsRecord record;
        controller::ConfigStore store(record, m_path);
        controller::StorageProbe storage(m_sd, m_dir + L"\\NoUsb");
        fakes::Calls calls;
        fakes::FakeBoard board(calls);
        controller::LoadAndApplyAtStartup(store, board, storage, 12);
        EXPECT_EQ(calls, c.expected) << c.name;
        EXPECT_LE(record.bFmtOn, 1) << c.name;
    }
}

TEST_F(StartupSettingsTest, OnCreateKeepsTheStoredRecordAsItIs) {
    ipc::SettingsRecord stored;
    stored.nSystemVolume = 3;
    stored.nBrightSys = 2;
    stored.nFmtFreq = 900;     // not validated here
    stored.nCurrentScreen = 4; // restored until the start screen opens
    Store(stored);

    ipc::SettingsRecord record;
    controller::ConfigStore store(record, m_path);
    controller::StorageProbe storage(m_sd, m_dir + L"\\NoUsb");
    fakes::Calls calls;
    fakes::FakeBoard board(calls);
    controller::LoadAndApplyOnCreate(store, board, storage, 12);
    const std::vector<std::string> expected = {"volume 3", "brightness 2"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(record.nFmtFreq, 900);
    EXPECT_EQ(record.nCurrentScreen, 4);
}

TEST_F(StartupSettingsTest, OnCreateWithoutFileKeepsThePhotoFields) {
    ipc::SettingsRecord record;
    record.nSlideTime = 3000;
    record.nPhotoRotation = 2;
    controller::ConfigStore store(record, m_path);
    controller::StorageProbe storage(m_sd, m_dir + L"\\NoUsb");
    fakes::Calls calls;
    fakes::FakeBoard board(calls);
    controller::LoadAndApplyOnCreate(store, board, storage, 12);
    EXPECT_EQ(record.nSlideTime, 3000);
    EXPECT_EQ(record.nPhotoRotation, 2);
    EXPECT_EQ(record.nSystemVolume, 8);
    EXPECT_EQ(FileSize(), 204);
}

TEST_F(StartupSettingsTest, RunTimeStatesLeftByAPowerLossAreCleared) {
    // Stored while the camera was up, a movie request held and the
    // navigation speaking, then the power went.
    ipc::SettingsRecord stored;
    stored.bRearCamOn = 1;
    stored.bMoviePlayPending = 1;
    stored.bVoiceGuide = 1;
    stored.nSystemVolume = 6;
    Store(stored);

    ipc::SettingsRecord record;
    controller::ConfigStore store(record, m_path);
    controller::StorageProbe storage(m_sd, m_dir + L"\\NoUsb");
    fakes::Calls calls;
    fakes::FakeBoard board(calls);
    controller::LoadAndApplyAtStartup(store, board, storage, 12);
    EXPECT_EQ(record.bRearCamOn, 0);
    EXPECT_EQ(record.bMoviePlayPending, 0);
    EXPECT_EQ(record.bVoiceGuide, 0);
    EXPECT_EQ(record.nSystemVolume, 6) << "the stored settings stay";

    // The frame's creation reads the file again: the file was written
    // with the states cleared, and a file that still holds them (written
    // by an older unit) is cleared on that read too.
    ipc::SettingsRecord written;
    controller::ConfigStore check(written, m_path);
    ASSERT_TRUE(check.Read());
    EXPECT_EQ(written.bRearCamOn, 0);
    EXPECT_EQ(written.bMoviePlayPending, 0);
    EXPECT_EQ(written.bVoiceGuide, 0);
    Store(stored);
    controller::LoadAndApplyOnCreate(store, board, storage, 12);
    EXPECT_EQ(record.bRearCamOn, 0);
    EXPECT_EQ(record.bMoviePlayPending, 0);
    EXPECT_EQ(record.bVoiceGuide, 0);
}

TEST_F(StartupSettingsTest, OutOfRangeBrightnessNeverReachesTheBoard) {
    ipc::SettingsRecord record;
    record.bAutoBright = 1;
    record.nAmHour = 8;
    record.nPmHour = 7;
    record.nDayBright = 11;
    fakes::Calls calls;
    fakes::FakeBoard board(calls);
    controller::ApplyBrightnessRule(record, board, 10);
    EXPECT_TRUE(calls.empty());
}

} // namespace
