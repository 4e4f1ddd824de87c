#include "info_text.h"

#include <cwchar>

namespace avplay {

namespace {

constexpr const wchar_t* kMetaLabels[kMetaInfoLines] = {
    L"Version:", L"Track Number:", L"Album:",   L"Artist:",         L"Title:",
    L"Year:",    L"Genre:",        L"Comment:", L"Picture Number:",
};

constexpr const wchar_t* kAudioLabels[] = {
    L"Codec Name:",  L"Codec Format:",   L"Codec Add:", L"Channels:",
    L"Sample_rate:", L"Bit_per_sample:", L"Bit_Rate:",
};

constexpr const wchar_t* kVideoLabels[] = {
    L"Codec Name:", L"Codec Format:", L"Codec Add:",  L"Width:",
    L"Height:",     L"Aspect_Ratio:", L"Frame_Rate:", L"Bit_Rate:",
};

const wchar_t* FieldOrNull(const ReplyTable& reply, int line) {
    const wchar_t* field = reply.Field(line, 0);
    return field != nullptr ? field : L"(null)";
}

// Writes "label value\n" for each label from line 0 on, cut to size units
// with the zero.
void WriteLabelled(const ReplyTable& reply, const wchar_t* const* labels, int count, wchar_t* out,
                   size_t size) {
    std::wstring text;
    for (int line = 0; line < count; ++line) {
        text += labels[line];
        text += FieldOrNull(reply, line);
        text += L'\n';
    }
    const size_t length = text.size() < size ? text.size() : size - 1;
    wmemcpy(out, text.data(), length);
    out[length] = 0;
}

bool HasShape(const ReplyTable& reply, int lines, bool atLeast) {
    const bool linesOk = atLeast ? reply.LineCount() >= lines : reply.LineCount() == lines;
    return linesOk && reply.FieldCount(0) == 1;
}

} // namespace

bool FormatMetaInfo(const ReplyTable& reply, wchar_t* out, unsigned long size) {
    if (out == nullptr || size == 0 || !HasShape(reply, kMetaInfoLines, true))
        return false;
    WriteLabelled(reply, kMetaLabels, kMetaInfoLines, out, size);
    return true;
}

std::vector<std::wstring> MetaPicturePaths(const ReplyTable& reply) {
    std::vector<std::wstring> paths;
    for (int line = kMetaInfoLines; line < reply.LineCount(); ++line) {
        const wchar_t* field = reply.Field(line, 0);
        paths.emplace_back(field != nullptr ? field : L"");
    }
    return paths;
}

void AppendPicturePaths(const std::vector<std::wstring>& paths, wchar_t* out, unsigned long size) {
    static constexpr wchar_t kLabel[] = L"Picture Path:";
    size_t length = wcsnlen(out, size);
    for (const std::wstring& path : paths) {
        const size_t added = (sizeof(kLabel) / sizeof(wchar_t) - 1) + path.size() + 1;
        if (length + added + 1 > size)
            return;
        swprintf_s(out + length, size - length, L"%ls%ls\n", kLabel, path.c_str());
        length += added;
    }
}

bool FormatAudioInfo(const ReplyTable& reply, wchar_t* out) {
    constexpr int kLines = sizeof(kAudioLabels) / sizeof(kAudioLabels[0]);
    if (out == nullptr || !HasShape(reply, kLines, false))
        return false;
    WriteLabelled(reply, kAudioLabels, kLines, out, kStreamInfoUnits);
    return true;
}

bool FormatVideoInfo(const ReplyTable& reply, wchar_t* out) {
    constexpr int kLines = sizeof(kVideoLabels) / sizeof(kVideoLabels[0]);
    if (out == nullptr || !HasShape(reply, kLines, false))
        return false;
    WriteLabelled(reply, kVideoLabels, kLines, out, kStreamInfoUnits);
    return true;
}

} // namespace avplay
