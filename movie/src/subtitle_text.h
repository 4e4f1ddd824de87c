// The subtitle notice's text: taken from the payload within its bounds,
// and made ready for the screen.
#pragma once

#include <cstdint>
#include <string>

namespace movie {

// The text of a subtitle payload: at most 511 UTF-16 units and never past
// cbData bytes, ending at the first zero. A payload shorter than the
// 1024-byte block gives what it holds.
std::wstring SubtitleOfPayload(const void* data, uint32_t cbData);

// What the screen shows of a subtitle: a leading line feed dropped, every
// "<i>" and "</i>" removed, "\r\n" and "\n\r" made "\n".
std::wstring SubtitleForDisplay(const std::wstring& text);

// The text the engine sends when a cue has none.
constexpr wchar_t kNoSubtitle[] = L"(null)";

} // namespace movie
