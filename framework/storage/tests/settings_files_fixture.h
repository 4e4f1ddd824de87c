// A folder of its own under \TEMP of the device image for each test, and
// byte-level access to the files in it.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

class SettingsFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        m_dir = L"\\TEMP\\player_settings_" + std::to_wstring(GetCurrentProcessId()) + L"_" +
                std::wstring(name.begin(), name.end());
        ASSERT_TRUE(CreateDirectoryW(m_dir.c_str(), nullptr) ||
                    GetLastError() == ERROR_ALREADY_EXISTS);
    }
    void TearDown() override {
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((m_dir + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring path = m_dir + L"\\" + found.cFileName;
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveDirectoryW(path.c_str());
                else
                    DeleteFileW(path.c_str());
            } while (FindNextFileW(search, &found));
            FindClose(search);
        }
        RemoveDirectoryW(m_dir.c_str());
    }

    std::wstring PathOf(const wchar_t* name) const { return m_dir + L"\\" + name; }

  public:
    static void WriteBytes(const std::wstring& path, const void* data, size_t size) {
        FILE* file = _wfopen(path.c_str(), L"wb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(std::fwrite(data, 1, size, file), size);
        std::fclose(file);
    }
    static std::vector<unsigned char> ReadBytes(const std::wstring& path) {
        std::vector<unsigned char> bytes;
        FILE* file = _wfopen(path.c_str(), L"rb");
        if (file == nullptr)
            return bytes;
        unsigned char buffer[512];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
            bytes.insert(bytes.end(), buffer, buffer + got);
        std::fclose(file);
        return bytes;
    }
    static bool Exists(const std::wstring& path) {
        return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    }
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
    std::wstring m_dir;
};
