// The firmware description "INFO.txt", a text file from elsewhere: line 1
// the version as four numbers with separators ("2.1.0.7"), line 4 the
// upgrade folder name, line 5 the package size in MiB. Every field is read
// within its line and with bounds; a field that is not there or does not
// parse is reported as absent, and the caller picks the failure value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace launcher {

struct FirmwareVersion {
    int32_t a = 0, b = 0, c = 0, d = 0;
    // The version number the unit compares: a x 1000 + b x 100 + c x 10 + d
    // (in range for every version that InfoFile::Version gives).
    int32_t Number() const;
};

class InfoFile {
  public:
    // Longest upgrade folder name accepted; a longer word is no name.
    static constexpr size_t kMaxFolderName = 259;
    // Largest file read; INFO.txt is a few short lines.
    static constexpr size_t kMaxFileBytes = 4096;

    explicit InfoFile(std::string_view text) : m_text(text) {}

    // Line 1: a number, one separator character, a number, and so on, four
    // numbers in all; std::nullopt when any is missing or out of range.
    std::optional<FirmwareVersion> Version() const;
    // Line 4: its first word.
    std::optional<std::string> UpgradeFolder() const;
    // Line 5: a decimal number of MiB.
    std::optional<int32_t> PackageMegabytes() const;

  private:
    // The text of line `index` (1-based) without its line break.
    std::optional<std::string_view> Line(int index) const;

    std::string_view m_text;
};

} // namespace launcher
