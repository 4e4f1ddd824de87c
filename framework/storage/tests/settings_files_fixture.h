// A temporary folder of its own for each test, byte-level access to the
// files in it, and the byte image of the players' records.
#pragma once

#include "testing/files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class SettingsFilesTest : public ::testing::Test {
  protected:
    std::wstring PathOf(const wchar_t* name) const { return m_folder.File(name); }

  public:
    static void WriteBytes(const std::wstring& path, const void* data, size_t size) {
        ASSERT_TRUE(test_support::WriteFileBytes(path, data, size));
    }
    static std::vector<unsigned char> ReadBytes(const std::wstring& path) {
        return test_support::ReadFileBytes(path);
    }
    static bool Exists(const std::wstring& path) { return test_support::FileExists(path); }
    static int32_t Int32At(const std::vector<unsigned char>& bytes, size_t offset) {
        int32_t value = 0;
        std::memcpy(&value, bytes.data() + offset, sizeof(value));
        return value;
    }
    // A little-endian int32 appended to a byte image under construction.
    static void PutInt32(std::vector<unsigned char>& bytes, int32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<unsigned char>(static_cast<uint32_t>(value) >> shift));
    }

    // The 536-byte image both players' records share: four int32 fields
    // and a 260-unit UTF-16 path, built byte by byte from the layout.
    static std::vector<unsigned char> PlayerRecordImage(int32_t field0, int32_t field4,
                                                        int32_t field8, int32_t field12,
                                                        const std::wstring& lastFile) {
        std::vector<unsigned char> bytes;
        for (int32_t field : {field0, field4, field8, field12})
            PutInt32(bytes, field);
        for (size_t i = 0; i < 260; ++i) {
            const uint16_t unit = i < lastFile.size() ? static_cast<uint16_t>(lastFile[i]) : 0;
            bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
            bytes.push_back(static_cast<unsigned char>(unit >> 8));
        }
        return bytes;
    }

  protected:
    test_support::TempFolder m_folder{L"player_settings"};
};
