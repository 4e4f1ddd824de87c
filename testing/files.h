// Files and folders for tests: whole-file reads and writes, a private
// temporary folder, and the folder of the running test program.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

// A new empty folder under the temporary directory, removed (with what it
// holds) when the object goes.
class TempFolder {
  public:
    explicit TempFolder(const wchar_t* tag);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::wstring& Path() const { return m_path; }
    std::wstring File(const std::wstring& name) const { return m_path + L"\\" + name; }

  private:
    std::wstring m_path;
};

// The file replaced by exactly these bytes; false when it cannot be.
bool WriteFileBytes(const std::wstring& path, const void* data, size_t size);
bool WriteFileBytes(const std::wstring& path, const std::vector<uint8_t>& bytes);
// Every byte of the file (read while others may have it open); empty when
// it cannot be opened.
std::vector<uint8_t> ReadFileBytes(const std::wstring& path);
std::string ReadFileText(const std::wstring& path);
bool FileExists(const std::wstring& path);

// The folder of the running test program (where the helper programs and
// DLLs of the tests are), without a trailing backslash.
std::wstring ProgramFolder();

} // namespace test_support
