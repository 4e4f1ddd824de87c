// External subtitle files: SubRip (.srt) and a simple reading of SAMI
// (.smi).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ciplsim {

struct SubtitleCue {
    int64_t startMs;
    int64_t endMs;
    std::wstring text; // lines joined by CR LF
};

std::vector<SubtitleCue> ParseSrt(const std::wstring& text);
std::vector<SubtitleCue> ParseSami(const std::wstring& text);
// The cues of a subtitle file's bytes (UTF-16 or UTF-8 by their marks, else
// UTF-8 when valid, else the ANSI code page).
std::vector<SubtitleCue> ReadSubtitleBytes(const uint8_t* bytes, size_t length, bool sami);
// By the extension (".smi" or ".sami": SAMI, else SubRip); false when the
// file cannot be read or holds no cue.
bool LoadSubtitleFile(const std::wstring& path, std::vector<SubtitleCue>* cues);

// The index of the cue shown at time, -1 for none.
int ActiveCue(const std::vector<SubtitleCue>& cues, int64_t timeMs);

} // namespace ciplsim
