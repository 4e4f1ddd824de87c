// "trip.cfg" on the SD card names one file that the trip program expects
// in "\TEMP": its first line is the file's name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace launcher {

class TripConfig {
  public:
    // The longest first line taken; a longer one names no file.
    static constexpr size_t kMaxLine = 259;

    // The file name on the first line of the file's bytes (UTF-16 or UTF-8
    // after their byte-order marks, else the ANSI code page, as the C
    // library reads text), without its line break,
    // when it is a plain file name: not empty, and no "\", "/", ":" or
    // "..". Anything else names no file.
    static std::optional<std::wstring> FileNameFromFirstLine(std::string_view bytes);

    static bool IsPlainFileName(std::wstring_view name);
};

} // namespace launcher
