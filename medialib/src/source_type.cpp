#include "source_type.h"

#include <cwchar>

namespace avplay {

namespace {

struct ExtensionType {
    const wchar_t* extension;
    int type;
};

constexpr ExtensionType kExtensionTypes[] = {
    {L".ts", kSourceTransportStream}, {L".trp", kSourceTransportStream},
    {L".mfs", kSourceRecording},      {L".msf", kSourceRecording},
    {L".sdp", kSourceSession},        {L".ip", kSourceSession},
    {L".pls", kSourcePlayList},       {L".m3u", kSourcePlayList},
    {L".wpl", kSourcePlayList},       {L".asx", kSourcePlayList},
};

constexpr const wchar_t* kStateTexts[] = {
    L"Opened",
    L"Stopped",
    L"Paused",
    L"Running",
    L"Recording",
    L"Timeshifting",
    L"Timeshifting Paused",
};

} // namespace

int GetSourceType(const wchar_t* path) {
    if (path == nullptr)
        return kSourceFile;
    if (wcsstr(path, L"://") != nullptr)
        return kSourceStream;
    const wchar_t* extension = wcsrchr(path, L'.');
    if (extension == nullptr)
        return kSourceFile;
    for (const ExtensionType& entry : kExtensionTypes) {
        if (_wcsicmp(extension, entry.extension) == 0)
            return entry.type;
    }
    return kSourceFile;
}

const wchar_t* OpenKindFor(int sourceType) {
    return sourceType == kSourceStream ? L"url" : L"file";
}

CIPL_STATE PlayStateFromText(const wchar_t* text) {
    if (text == nullptr)
        return CIPL_STATE_NONE;
    for (int i = 0; i < static_cast<int>(sizeof(kStateTexts) / sizeof(kStateTexts[0])); ++i) {
        if (wcscmp(text, kStateTexts[i]) == 0)
            return static_cast<CIPL_STATE>(i);
    }
    return CIPL_STATE_NONE;
}

} // namespace avplay
