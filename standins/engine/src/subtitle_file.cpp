#include "subtitle_file.h"

#include "file_io.h"
#include "text_decode.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <sstream>

namespace ciplsim {

namespace {

// "hh:mm:ss,mmm" (or with '.'); -1 when it is not a time.
int64_t ParseSrtTime(const std::wstring& text) {
    int hours = 0, minutes = 0, seconds = 0, millis = 0;
    wchar_t separator = 0;
    if (swscanf(text.c_str(), L"%d:%d:%d%lc%d", &hours, &minutes, &seconds, &separator, &millis) !=
        5)
        return -1;
    return ((int64_t(hours) * 60 + minutes) * 60 + seconds) * 1000 + millis;
}

std::wstring Trim(const std::wstring& text) {
    size_t start = 0;
    while (start < text.size() && iswspace(text[start]))
        ++start;
    return TrimRight(text.substr(start));
}

std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(towlower(c));
    return text;
}

bool StartsWithNoCase(const std::wstring& text, size_t at, const wchar_t* prefix) {
    const size_t length = wcslen(prefix);
    return text.size() - at >= length && _wcsnicmp(text.c_str() + at, prefix, length) == 0;
}

// The text of SAMI markup in [begin, end): tags dropped, <br> as a line
// end, the blank entity as a space.
std::wstring SamiText(const std::wstring& markup, size_t begin, size_t end) {
    std::wstring text;
    for (size_t i = begin; i < end;) {
        if (markup[i] == L'<') {
            const size_t close = markup.find(L'>', i);
            if (close == std::wstring::npos || close >= end)
                break;
            if (StartsWithNoCase(markup, i, L"<br"))
                text += L"\r\n";
            i = close + 1;
        } else if (markup[i] == L'&' && StartsWithNoCase(markup, i, L"&nbsp;")) {
            text += L' ';
            i += 6;
        } else if (markup[i] != L'\r' && markup[i] != L'\n') {
            text += markup[i++];
        } else {
            ++i;
        }
    }
    return Trim(text);
}

// The time of the Start attribute of the SYNC tag in [tag, close) of the
// lower-cased text, -1 without one. Looks only inside the tag.
int64_t SyncStart(const std::wstring& lower, size_t tag, size_t close) {
    const wchar_t* begin = lower.c_str() + tag;
    const wchar_t* end = lower.c_str() + close;
    static constexpr wchar_t kStart[] = L"start";
    const wchar_t* found = std::search(begin, end, kStart, kStart + 5);
    if (found == end)
        return -1;
    const size_t start = static_cast<size_t>(found - lower.c_str());
    size_t at = start + 5;
    while (at < close && (lower[at] == L' ' || lower[at] == L'\t'))
        ++at;
    if (at >= close || lower[at] != L'=')
        return -1;
    ++at;
    while (at < close && (lower[at] == L' ' || lower[at] == L'"' || lower[at] == L'\''))
        ++at;
    int64_t time = 0;
    bool digits = false;
    for (; at < close && lower[at] >= L'0' && lower[at] <= L'9'; ++at) {
        digits = true;
        if (time < INT64_MAX / 10 - 10)
            time = time * 10 + (lower[at] - L'0');
    }
    return digits ? time : -1;
}

} // namespace

std::vector<SubtitleCue> ParseSrt(const std::wstring& text) {
    std::vector<SubtitleCue> cues;
    std::wistringstream lines(text);
    std::wstring line;
    SubtitleCue cue = {-1, -1, L""};
    bool inText = false;
    auto finish = [&]() {
        if (cue.startMs >= 0 && cue.endMs > cue.startMs)
            cues.push_back(cue);
        cue = {-1, -1, L""};
        inText = false;
    };
    while (std::getline(lines, line)) {
        line = TrimRight(line);
        if (!line.empty() && line[0] == 0xFEFF)
            line.erase(0, 1);
        const size_t arrow = line.find(L"-->");
        if (arrow != std::wstring::npos) {
            finish();
            cue.startMs = ParseSrtTime(Trim(line.substr(0, arrow)));
            cue.endMs = ParseSrtTime(Trim(line.substr(arrow + 3)));
            inText = true;
            continue;
        }
        if (line.empty()) {
            if (inText)
                finish();
            continue;
        }
        if (inText) {
            if (!cue.text.empty())
                cue.text += L"\r\n";
            cue.text += line;
        }
    }
    finish();
    return cues;
}

std::vector<SubtitleCue> ParseSami(const std::wstring& text) {
    // One pass: every search starts where the last one ended, and the
    // attributes are looked for only inside their own tag.
    std::vector<SubtitleCue> cues;
    const std::wstring lower = Lower(text);
    size_t at = lower.find(L"<sync");
    while (at != std::wstring::npos) {
        const size_t close = lower.find(L'>', at);
        if (close == std::wstring::npos)
            break;
        const size_t next = lower.find(L"<sync", close);
        size_t bodyEnd = next;
        if (bodyEnd == std::wstring::npos) {
            bodyEnd = lower.find(L"</body", close);
            if (bodyEnd == std::wstring::npos)
                bodyEnd = text.size();
        }
        const int64_t time = SyncStart(lower, at, close);
        if (time >= 0) {
            if (!cues.empty() && cues.back().endMs < 0)
                cues.back().endMs = time;
            const std::wstring shown = SamiText(text, close + 1, bodyEnd);
            if (!shown.empty())
                cues.push_back({time, -1, shown});
        }
        at = next;
    }
    if (!cues.empty() && cues.back().endMs < 0)
        cues.back().endMs = cues.back().startMs + 5000;
    return cues;
}

std::vector<SubtitleCue> ReadSubtitleBytes(const uint8_t* bytes, size_t length, bool sami) {
    const std::wstring text = TextFileToWide(bytes, length);
    return sami ? ParseSami(text) : ParseSrt(text);
}

bool LoadSubtitleFile(const std::wstring& path, std::vector<SubtitleCue>* cues) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, &bytes, 4u << 20))
        return false;
    const size_t dot = path.rfind(L'.');
    const std::wstring extension = dot == std::wstring::npos ? L"" : Lower(path.substr(dot));
    *cues = ReadSubtitleBytes(bytes.data(), bytes.size(),
                              extension == L".smi" || extension == L".sami");
    return !cues->empty();
}

int ActiveCue(const std::vector<SubtitleCue>& cues, int64_t timeMs) {
    for (size_t i = 0; i < cues.size(); ++i) {
        if (timeMs >= cues[i].startMs && timeMs < cues[i].endMs)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace ciplsim
