#include "storage/media_types.h"

#include <cwchar>

namespace {

const wchar_t* const kAudio[] = {L"mp3", L"wma", L"ogg", L"wav", L"aac", L"m4a", nullptr};
const wchar_t* const kVideo[] = {L"avi", L"mpg", L"mpeg", L"mkv", L"m4v", L"mov", L"mp4",
                                 L"wmv", L"asf", L"flv",  L"rm",  L"rmvb", nullptr};
const wchar_t* const kImage[] = {L"bmp", L"jpg", L"jpeg", L"gif", L"png", nullptr};
const wchar_t* const kText[] = {L"txt", nullptr};
const wchar_t* const kNone[] = {nullptr};

} // namespace

const wchar_t* const* MediaExtensions(int type) {
    switch (type) {
    case kMediaAudio:
        return kAudio;
    case kMediaVideo:
        return kVideo;
    case kMediaImage:
        return kImage;
    case kMediaText:
        return kText;
    default:
        return kNone;
    }
}

bool MatchExtension(const CString& name, const wchar_t* extension) {
    if (!extension)
        return false;
    const int extensionLength = static_cast<int>(wcslen(extension));
    if (name.GetLength() < extensionLength + 2)
        return false;
    const CString tail = name.Right(extensionLength + 1);
    return tail[0] == L'.' && lstrcmpiW(static_cast<LPCWSTR>(tail) + 1, extension) == 0;
}

bool HasMediaExtension(const CString& name, int type) {
    for (const wchar_t* const* extension = MediaExtensions(type); *extension; ++extension)
        if (MatchExtension(name, *extension))
            return true;
    return false;
}
