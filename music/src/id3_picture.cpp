#include "id3_picture.h"

#include <algorithm>
#include <cstring>

namespace music {

namespace {

constexpr uint8_t kUnsynchronisedFlag = 0x80;
constexpr uint8_t kJpegStart[] = {0xFF, 0xD8};

bool StartsWith(const uint8_t* data, size_t length, const char* text) {
    const size_t n = std::strlen(text);
    return length >= n && std::memcmp(data, text, n) == 0;
}

uint32_t BigEndian32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// The tag's bytes as written before unsynchronisation: every 0x00 that
// follows a 0xFF is dropped.
std::vector<uint8_t> Resynchronised(const uint8_t* data, size_t length) {
    std::vector<uint8_t> out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        out.push_back(data[i]);
        if (data[i] == 0xFF && i + 1 < length && data[i + 1] == 0x00)
            ++i;
    }
    return out;
}

// An "APIC" frame's data (within the buffer): the picture when its MIME
// type is a JPEG one and the start bytes follow; `stop` when the scan ends
// here (a MIME type of another kind of picture).
std::vector<uint8_t> JpegOfFrame(const uint8_t* data, size_t length, bool* stop) {
    // Byte 0 is the text encoding; the MIME type follows.
    if (length < 1 ||
        !(StartsWith(data + 1, length - 1, "image/jpeg") ||
          StartsWith(data + 1, length - 1, "image/jpg"))) {
        *stop = true;
        return {};
    }
    const uint8_t* end = data + length;
    const uint8_t* start = std::search(data + 1, end, std::begin(kJpegStart), std::end(kJpegStart));
    if (start == end)
        return {};
    *stop = true;
    return std::vector<uint8_t>(start, end);
}

std::vector<uint8_t> ScanFrames(const uint8_t* tag, size_t length) {
    size_t offset = kId3HeaderBytes;
    while (length - offset > kId3HeaderBytes) {
        const uint8_t* frame = tag + offset;
        if (BigEndian32(frame) == 0)
            break; // the padding after the last frame
        const uint32_t size = BigEndian32(frame + 4);
        const size_t dataStart = offset + kId3HeaderBytes;
        const size_t available = std::min<size_t>(size, length - dataStart);
        if (std::memcmp(frame, "APIC", 4) == 0) {
            bool stop = false;
            std::vector<uint8_t> picture = JpegOfFrame(tag + dataStart, available, &stop);
            if (stop)
                return picture;
        }
        if (size > length - dataStart)
            break; // the next frame would start beyond the bytes read
        offset = dataStart + size;
    }
    return {};
}

} // namespace

uint32_t Id3TagSize(const uint8_t* header, size_t length) {
    if (header == nullptr || length < kId3HeaderBytes || !StartsWith(header, length, "ID3"))
        return 0;
    return static_cast<uint32_t>(header[6] & 0x7F) << 21 |
           static_cast<uint32_t>(header[7] & 0x7F) << 14 |
           static_cast<uint32_t>(header[8] & 0x7F) << 7 | (header[9] & 0x7F);
}

std::vector<uint8_t> FindId3Picture(const uint8_t* tag, size_t length) {
    if (tag == nullptr || length < kId3HeaderBytes || !StartsWith(tag, length, "ID3"))
        return {};
    if ((tag[5] & kUnsynchronisedFlag) == 0)
        return ScanFrames(tag, length);
    std::vector<uint8_t> plain(tag, tag + kId3HeaderBytes);
    const std::vector<uint8_t> frames =
        Resynchronised(tag + kId3HeaderBytes, length - kId3HeaderBytes);
    plain.insert(plain.end(), frames.begin(), frames.end());
    return ScanFrames(plain.data(), plain.size());
}

} // namespace music
