#include "id3_tag.h"

#include "text_decode.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace ciplsim {

namespace {

constexpr size_t kHeaderBytes = 10;
constexpr size_t kId3v1Bytes = 128;
constexpr uint8_t kFlagUnsynchronised = 0x80;
constexpr uint8_t kFlagExtendedHeader = 0x40;
constexpr uint8_t kFlagFooter = 0x10;

uint32_t SyncSafe(const uint8_t* p) {
    return (uint32_t(p[0] & 0x7F) << 21) | (uint32_t(p[1] & 0x7F) << 14) |
           (uint32_t(p[2] & 0x7F) << 7) | uint32_t(p[3] & 0x7F);
}

uint32_t BigEndian(const uint8_t* p, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | p[i];
    return value;
}

std::vector<uint8_t> RemoveUnsynchronisation(const uint8_t* p, size_t length) {
    std::vector<uint8_t> out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        out.push_back(p[i]);
        if (p[i] == 0xFF && i + 1 < length && p[i + 1] == 0x00)
            ++i;
    }
    return out;
}

// The length of a zero-terminated string in the given encoding, with its
// terminator, or length when it has none.
size_t TerminatedLength(const uint8_t* p, size_t length, uint8_t encoding) {
    const bool wide = encoding == 1 || encoding == 2;
    if (!wide) {
        for (size_t i = 0; i < length; ++i) {
            if (p[i] == 0)
                return i + 1;
        }
        return length;
    }
    for (size_t i = 0; i + 1 < length; i += 2) {
        if (p[i] == 0 && p[i + 1] == 0)
            return i + 2;
    }
    return length;
}

std::wstring DecodeText(const uint8_t* p, size_t length, uint8_t encoding) {
    std::wstring text;
    switch (encoding) {
    case 0:
        text = Latin1ToWide(p, length);
        break;
    case 1:
        text = Utf16ToWide(p, length, false);
        break;
    case 2:
        text = Utf16ToWide(p, length, true);
        break;
    default:
        text = Utf8ToWide(p, length);
        break;
    }
    // Several values are separated by zeros: the first one counts.
    const size_t zero = text.find(L'\0');
    if (zero != std::wstring::npos)
        text.resize(zero);
    return TrimRight(text);
}

std::wstring TextFrame(const uint8_t* p, size_t length) {
    if (length < 1)
        return std::wstring();
    return DecodeText(p + 1, length - 1, p[0]);
}

std::wstring CommentFrame(const uint8_t* p, size_t length) {
    if (length < 4)
        return std::wstring();
    const uint8_t encoding = p[0];
    const size_t descriptionLength = TerminatedLength(p + 4, length - 4, encoding);
    const size_t start = 4 + descriptionLength;
    if (start >= length)
        return std::wstring();
    return DecodeText(p + start, length - start, encoding);
}

bool PictureFrame(const uint8_t* p, size_t length, bool v22, EmbeddedPicture* picture) {
    if (length < 2)
        return false;
    const uint8_t encoding = p[0];
    size_t offset = 1;
    if (v22) {
        if (length < 5)
            return false;
        const std::string format(reinterpret_cast<const char*>(p + 1), 3);
        picture->mimeType = (format == "PNG" || format == "png") ? "image/png" : "image/jpeg";
        offset = 4;
    } else {
        const size_t mimeLength = TerminatedLength(p + 1, length - 1, 0);
        picture->mimeType.assign(reinterpret_cast<const char*>(p + 1),
                                 strnlen(reinterpret_cast<const char*>(p + 1), mimeLength));
        offset = 1 + mimeLength;
    }
    if (offset >= length)
        return false;
    ++offset; // picture type
    if (offset > length)
        return false;
    offset += TerminatedLength(p + offset, length - offset, encoding);
    if (offset >= length)
        return false;
    picture->data.assign(p + offset, p + length);
    return true;
}

struct FrameTarget {
    const char* id4;
    const char* id3;
    std::wstring TagInfo::*field;
};

const FrameTarget kTextFrames[] = {
    {"TIT2", "TT2", &TagInfo::title},  {"TPE1", "TP1", &TagInfo::artist},
    {"TALB", "TAL", &TagInfo::album},  {"TYER", "TYE", &TagInfo::year},
    {"TDRC", nullptr, &TagInfo::year}, {"TCON", "TCO", &TagInfo::genre},
    {"TRCK", "TRK", &TagInfo::track},
};

void ReadFrame(const char* id, const uint8_t* p, size_t length, bool v22, TagInfo* tag) {
    for (const FrameTarget& target : kTextFrames) {
        const char* wanted = v22 ? target.id3 : target.id4;
        if (wanted != nullptr && std::strcmp(id, wanted) == 0) {
            if ((tag->*target.field).empty())
                tag->*target.field = TextFrame(p, length);
            return;
        }
    }
    if (std::strcmp(id, v22 ? "COM" : "COMM") == 0) {
        if (tag->comment.empty())
            tag->comment = CommentFrame(p, length);
        return;
    }
    if (std::strcmp(id, v22 ? "PIC" : "APIC") == 0) {
        EmbeddedPicture picture;
        if (PictureFrame(p, length, v22, &picture))
            tag->pictures.push_back(std::move(picture));
    }
}

} // namespace

size_t Id3v2TagSize(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), "ID3", 3) != 0)
        return 0;
    if (bytes[3] == 0xFF || bytes[4] == 0xFF)
        return 0;
    size_t size = kHeaderBytes + SyncSafe(&bytes[6]);
    if (bytes[5] & kFlagFooter)
        size += kHeaderBytes;
    return size;
}

bool ReadId3v2(const std::vector<uint8_t>& bytes, TagInfo* tag) {
    const size_t tagSize = Id3v2TagSize(bytes);
    if (tagSize == 0)
        return false;
    const uint8_t major = bytes[3];
    const uint8_t flags = bytes[5];
    if (major < 2 || major > 4)
        return false;
    const size_t bodyLength = std::min<size_t>(SyncSafe(&bytes[6]), bytes.size() - kHeaderBytes);
    std::vector<uint8_t> body(bytes.begin() + kHeaderBytes,
                              bytes.begin() + kHeaderBytes + bodyLength);
    if ((flags & kFlagUnsynchronised) && major < 4)
        body = RemoveUnsynchronisation(body.data(), body.size());

    // 64-bit offsets: an extended header or frame size near 4 GiB runs past
    // the body instead of wrapping back into it.
    uint64_t offset = 0;
    if ((flags & kFlagExtendedHeader) && major >= 3 && body.size() >= 4) {
        offset = major == 3 ? 4 + uint64_t(BigEndian(body.data(), 4)) : SyncSafe(body.data());
    }
    const bool v22 = major == 2;
    const size_t idBytes = v22 ? 3 : 4;
    const size_t frameHeaderBytes = v22 ? 6 : 10;
    while (offset + frameHeaderBytes <= body.size()) {
        const uint8_t* header = &body[static_cast<size_t>(offset)];
        if (header[0] == 0)
            break; // padding
        char id[5] = {};
        std::memcpy(id, header, idBytes);
        const uint64_t frameSize = v22          ? BigEndian(header + 3, 3)
                                   : major == 4 ? SyncSafe(header + 4)
                                                : BigEndian(header + 4, 4);
        offset += frameHeaderBytes;
        if (frameSize > body.size() - offset)
            break;
        const uint8_t* frame = body.data() + offset;
        size_t frameLength = static_cast<size_t>(frameSize);
        std::vector<uint8_t> unsynchronised;
        // A version 2.4 frame flagged unsynchronised.
        if (major == 4 && (header[9] & 0x02)) {
            unsynchronised = RemoveUnsynchronisation(frame, frameLength);
            frame = unsynchronised.data();
            frameLength = unsynchronised.size();
        }
        ReadFrame(id, frame, frameLength, v22, tag);
        offset += frameSize;
    }
    tag->present = true;
    tag->version = L"ID3v2." + std::to_wstring(major);
    return true;
}

bool HasId3v1(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= kId3v1Bytes &&
           std::memcmp(&bytes[bytes.size() - kId3v1Bytes], "TAG", 3) == 0;
}

bool ReadId3v1(const std::vector<uint8_t>& bytes, TagInfo* tag) {
    if (!HasId3v1(bytes))
        return false;
    const uint8_t* p = &bytes[bytes.size() - kId3v1Bytes];
    auto field = [&](size_t offset, size_t length) {
        return TrimRight(
            Latin1ToWide(p + offset, strnlen(reinterpret_cast<const char*>(p + offset), length)));
    };
    auto fill = [](std::wstring& target, const std::wstring& value) {
        if (target.empty())
            target = value;
    };
    fill(tag->title, field(3, 30));
    fill(tag->artist, field(33, 30));
    fill(tag->album, field(63, 30));
    fill(tag->year, field(93, 4));
    fill(tag->comment, field(97, p[125] == 0 && p[126] != 0 ? 28 : 30));
    if (p[125] == 0 && p[126] != 0)
        fill(tag->track, std::to_wstring(p[126]));
    if (p[127] != 0xFF)
        fill(tag->genre, std::to_wstring(p[127]));
    if (!tag->present) {
        tag->present = true;
        tag->version = L"ID3v1";
    }
    return true;
}

} // namespace ciplsim
