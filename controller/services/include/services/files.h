// The file system as the controller's modules use it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace controller {

// Result of reading a small text file from elsewhere.
struct FileRead {
    enum class Status { Missing, Unopenable, Ok };
    Status status = Status::Missing;
    std::string bytes;
};

class Files {
  public:
    virtual ~Files() = default;

    virtual bool FileExists(const wchar_t* path) = 0;
    // At most maxBytes of the file.
    virtual FileRead ReadFile(const wchar_t* path, size_t maxBytes) = 0;
    // The size of an existing file opened for shared reading; std::nullopt
    // when it cannot be opened.
    virtual std::optional<uint64_t> FileSize(const wchar_t* path) = 0;
    virtual bool CopyFileOver(const wchar_t* from, const wchar_t* to) = 0;
    // Creates and deletes a probe file; false when it cannot be created.
    virtual bool ProbeWritable(const wchar_t* path) = 0;
    // A folder with everything below it.
    virtual bool DeleteTree(const std::wstring& path) = 0;
    // One file; false when it could not be deleted.
    virtual bool RemoveFile(const std::wstring& path) = 0;
};

} // namespace controller
