// Byte-to-text conversions of the file formats the simulator reads.
#pragma once

#include <cstdint>
#include <string>

namespace ciplsim {

std::wstring Latin1ToWide(const uint8_t* bytes, size_t length);
std::wstring Utf8ToWide(const uint8_t* bytes, size_t length);
// UTF-16 with an optional byte-order mark; little-endian without one
// unless bigEndian is set.
std::wstring Utf16ToWide(const uint8_t* bytes, size_t length, bool bigEndian);
// A text file's contents: UTF-16 or UTF-8 by their byte-order marks, UTF-8
// when valid, else the ANSI code page.
std::wstring TextFileToWide(const uint8_t* bytes, size_t length);

// Trailing zeros, blanks and line ends removed.
std::wstring TrimRight(const std::wstring& text);

} // namespace ciplsim
