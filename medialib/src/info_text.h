// The display texts of the engine's tag and stream information replies.
#pragma once

#include "reply_table.h"

#include <vector>
#include <string>

namespace avplay {

// Lines of an "id3" reply before the picture paths.
constexpr int kMetaInfoLines = 9;

// Writes the tag text of an "id3" reply into out (at most size units with
// the zero) when the reply has at least 9 lines and line 0 exactly one
// field; false, out untouched, otherwise. A line without field is written
// as "(null)".
bool FormatMetaInfo(const ReplyTable& reply, wchar_t* out, unsigned long size);
// Field 0 of lines 9 onward: the picture files the engine wrote.
std::vector<std::wstring> MetaPicturePaths(const ReplyTable& reply);
// Appends "Picture Path:%s\n" for each path as long as the whole text
// stays within size units with its zero.
void AppendPicturePaths(const std::vector<std::wstring>& paths, wchar_t* out, unsigned long size);

// The audio ("audioinfo", exactly 7 lines) and video ("videoinfo", exactly
// 8 lines) texts; line 0 must have exactly one field. The caller's buffer
// holds kStreamInfoUnits.
constexpr int kStreamInfoUnits = 341;
bool FormatAudioInfo(const ReplyTable& reply, wchar_t* out);
bool FormatVideoInfo(const ReplyTable& reply, wchar_t* out);

} // namespace avplay
