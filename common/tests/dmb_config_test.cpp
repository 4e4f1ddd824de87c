// "\DataStorage\DMB.cfg" as bytes: the defaults, images shorter than the
// record, and stored values the DMB program could not use as they are.
#include "common/dmb_config.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <vector>

namespace {

std::vector<uint8_t> Image(std::initializer_list<int32_t> fields) {
    std::vector<uint8_t> image;
    for (int32_t field : fields) {
        for (int i = 0; i < 4; ++i)
            image.push_back(static_cast<uint8_t>(static_cast<uint32_t>(field) >> (8 * i)));
    }
    return image;
}

void ExpectConfig(const ipc::DmbConfigInfo& actual, int32_t volume, int32_t mode, int32_t dmb,
                  int32_t dab, const char* name) {
    EXPECT_EQ(actual.nVolume, volume) << name;
    EXPECT_EQ(actual.nPlayMode, mode) << name;
    EXPECT_EQ(actual.nPlayDMBIndex, dmb) << name;
    EXPECT_EQ(actual.nPlayDABIndex, dab) << name;
}

TEST(DmbConfig, DefaultsAreVolumeEightOnTheTdmbList) {
    ExpectConfig(ipc::DmbConfigInfo{}, 8, 0, 0, 0, "constructed");
    ExpectConfig(ipc::DecodeDmbConfig(nullptr, 0), 8, 0, 0, 0, "no image");
}

TEST(DmbConfig, ImagesAreReadOverTheDefaultsAndChecked) {
    struct Case {
        const char* name;
        std::vector<uint8_t> image;
        int32_t volume, mode, dmb, dab;
    };
    std::vector<uint8_t> sixBytes = Image({3, 1});
    sixBytes.resize(6);
    const Case cases[] = {
        {"whole record", Image({3, 1, 4, 2}), 3, 1, 4, 2},
        {"longer image", Image({5, 0, 1, 7, 99}), 5, 0, 1, 7},
        {"volume only", Image({2}), 2, 0, 0, 0},
        {"cut inside the mode", sixBytes, 3, 1, 0, 0},
        {"volume above 10", Image({11, 0, 0, 0}), 10, 0, 0, 0},
        {"negative volume", Image({-1, 0, 0, 0}), 0, 0, 0, 0},
        {"unknown play mode", Image({8, 7, 0, 0}), 8, 0, 0, 0},
        {"negative play mode", Image({8, -1, 0, 0}), 8, 0, 0, 0},
        {"negative positions", Image({8, 1, -3, INT32_MIN}), 8, 1, 0, 0},
        {"large positions kept", Image({8, 1, 100000, 40}), 8, 1, 100000, 40},
    };
    for (const Case& c : cases)
        ExpectConfig(ipc::DecodeDmbConfig(c.image.data(), c.image.size()), c.volume, c.mode, c.dmb,
                     c.dab, c.name);
}

class DmbConfigFile : public ::testing::Test {
  protected:
    void SetUp() override {
        wchar_t folder[MAX_PATH];
        ASSERT_NE(GetTempPathW(MAX_PATH, folder), 0u);
        m_path = std::wstring(folder) + L"dmb_config_test.cfg";
        DeleteFileW(m_path.c_str());
    }
    void TearDown() override { DeleteFileW(m_path.c_str()); }

    std::wstring m_path;
};

TEST_F(DmbConfigFile, SavedRecordIsSixteenRawBytesAndLoadsBack) {
    ipc::DmbConfigInfo config;
    config.nVolume = 4;
    config.nPlayMode = ipc::kDmbPlayModeDab;
    config.nPlayDMBIndex = 2;
    config.nPlayDABIndex = 5;
    ASSERT_TRUE(ipc::SaveDmbConfig(m_path.c_str(), config));

    FILE* file = _wfopen(m_path.c_str(), L"rb");
    ASSERT_NE(file, nullptr);
    uint8_t bytes[32];
    const size_t size = std::fread(bytes, 1, sizeof(bytes), file);
    std::fclose(file);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + size), Image({4, 1, 2, 5}));

    ExpectConfig(ipc::LoadDmbConfig(m_path.c_str()), 4, 1, 2, 5, "loaded");
}

TEST_F(DmbConfigFile, MissingOrShortFileLeavesTheDefaults) {
    ExpectConfig(ipc::LoadDmbConfig(m_path.c_str()), 8, 0, 0, 0, "missing");
    FILE* file = _wfopen(m_path.c_str(), L"wb");
    ASSERT_NE(file, nullptr);
    const std::vector<uint8_t> image = Image({6, 1});
    std::fwrite(image.data(), 1, 7, file);
    std::fclose(file);
    ExpectConfig(ipc::LoadDmbConfig(m_path.c_str()), 6, 1, 0, 0, "seven bytes");
}

} // namespace
