// Files and folders for the CE layer's tests: a private temporary folder
// per test process, whole-file reads and writes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ce_test {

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

bool WriteFileBytes(const std::wstring& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadFileBytes(const std::wstring& path);

// The folder of the running test program (where the helper programs and
// DLLs of the tests are).
std::wstring ProgramFolder();

} // namespace ce_test
