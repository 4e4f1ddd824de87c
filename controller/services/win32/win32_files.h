// The file system on the real system.
#pragma once

#include "services/files.h"

namespace controller {

class Win32Files : public Files {
  public:
    bool FileExists(const wchar_t* path) override;
    FileRead ReadFile(const wchar_t* path, size_t maxBytes) override;
    std::optional<uint64_t> FileSize(const wchar_t* path) override;
    bool CopyFileOver(const wchar_t* from, const wchar_t* to) override;
    bool ProbeWritable(const wchar_t* path) override;
    bool DeleteTree(const std::wstring& path) override;
    bool RemoveFile(const std::wstring& path) override;
};

} // namespace controller
