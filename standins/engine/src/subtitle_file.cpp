#include "subtitle_file.h"

#include "file_io.h"
#include "text_decode.h"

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

// The text of SAMI markup: tags dropped, <br> as a line end, the blank
// entity as a space.
std::wstring SamiText(const std::wstring& markup) {
    std::wstring text;
    for (size_t i = 0; i < markup.size();) {
        if (markup[i] == L'<') {
            const size_t close = markup.find(L'>', i);
            if (close == std::wstring::npos)
                break;
            if (Lower(markup.substr(i, 3)) == L"<br")
                text += L"\r\n";
            i = close + 1;
        } else if (Lower(markup.substr(i, 6)) == L"&nbsp;") {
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
    std::vector<SubtitleCue> cues;
    const std::wstring lower = Lower(text);
    size_t at = lower.find(L"<sync");
    while (at != std::wstring::npos) {
        const size_t start = lower.find(L"start", at);
        const size_t close = lower.find(L'>', at);
        if (start == std::wstring::npos || close == std::wstring::npos)
            break;
        const size_t equals = lower.find(L'=', start);
        const int64_t time =
            equals != std::wstring::npos && equals < close
                ? _wtoi64(text.c_str() + equals + 1 + (text[equals + 1] == L'"' ? 1 : 0))
                : 0;
        const size_t next = lower.find(L"<sync", close);
        const std::wstring body = text.substr(
            close + 1,
            (next == std::wstring::npos ? lower.find(L"</body", close) : next) - close - 1);
        if (!cues.empty() && cues.back().endMs < 0)
            cues.back().endMs = time;
        const std::wstring shown = SamiText(body);
        if (!shown.empty())
            cues.push_back({time, -1, shown});
        at = next;
    }
    if (!cues.empty() && cues.back().endMs < 0)
        cues.back().endMs = cues.back().startMs + 5000;
    return cues;
}

bool LoadSubtitleFile(const std::wstring& path, std::vector<SubtitleCue>* cues) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, &bytes, 4u << 20))
        return false;
    const std::wstring text = TextFileToWide(bytes.data(), bytes.size());
    const size_t dot = path.rfind(L'.');
    const std::wstring extension = dot == std::wstring::npos ? L"" : Lower(path.substr(dot));
    *cues = extension == L".smi" || extension == L".sami" ? ParseSami(text) : ParseSrt(text);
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
