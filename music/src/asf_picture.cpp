#include "asf_picture.h"

#include <cstring>

namespace music {

namespace {

// GUIDs in file order: Data1, Data2 and Data3 little-endian, then 8 bytes.
constexpr uint8_t kHeaderObject[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                       0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
// D2D0A440-E307-11D2-97F0-00A0C95EA850
constexpr uint8_t kExtendedContentDescription[16] = {0x40, 0xA4, 0xD0, 0xD2, 0x07, 0xE3,
                                                     0xD2, 0x11, 0x97, 0xF0, 0x00, 0xA0,
                                                     0xC9, 0x5E, 0xA8, 0x50};

constexpr size_t kObjectHeaderBytes = 24; // GUID and 64-bit size
constexpr size_t kHeaderObjectBytes = 30; // plus the object count and 2 reserved bytes
constexpr size_t kMimeWindowBytes = 32;
constexpr size_t kLongestName = 64; // bytes; longer names never match
constexpr wchar_t kPictureName[] = L"WM/Picture";

uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Reads forward through [at, end) of one buffer; every read is checked.
class Cursor {
  public:
    Cursor(const uint8_t* data, size_t at, size_t end) : m_data(data), m_at(at), m_end(end) {}

    bool Has(size_t n) const { return m_end - m_at >= n; }
    size_t At() const { return m_at; }
    bool U16(uint16_t* value) {
        if (!Has(2))
            return false;
        *value = Le16(m_data + m_at);
        m_at += 2;
        return true;
    }
    bool Skip(size_t n) {
        if (!Has(n))
            return false;
        m_at += n;
        return true;
    }

  private:
    const uint8_t* m_data;
    size_t m_at;
    size_t m_end;
};

// A zero-terminated UTF-16 text at p, read within `bytes`, equals `text`.
bool TextEquals(const uint8_t* p, size_t bytes, const wchar_t* text) {
    size_t i = 0;
    for (; 2 * i + 1 < bytes; ++i) {
        const uint16_t unit = Le16(p + 2 * i);
        if (unit == 0)
            return text[i] == L'\0';
        if (text[i] == L'\0' || unit != static_cast<uint16_t>(text[i]))
            return false;
    }
    return false; // no terminator within the bytes
}

// The offset of the JPEG's first byte from the start of the MIME type's
// 32-byte window: the first k with the low 16 bits of
// (unit(k) * 256) | unit(k + 1) equal to 0xD8FF, which puts 0xFF 0xD8 right
// after a zero unit; 0 when there is none.
size_t JpegOffsetInWindow(const uint8_t* window) {
    for (size_t k = 0; 2 * (k + 1) + 1 < kMimeWindowBytes; ++k) {
        const uint32_t unit = Le16(window + 2 * k);
        const uint32_t next = Le16(window + 2 * (k + 1));
        if ((((unit * 256) | next) & 0xFFFF) == 0xD8FF)
            return 2 * (k + 1);
    }
    return 0;
}

// The picture of a "WM/Picture" value at [value, valueEnd) of the header.
std::vector<uint8_t> PictureOfValue(const uint8_t* header, size_t length, size_t value,
                                    size_t valueEnd) {
    // Picture type (1 byte) and data length (4 bytes) come before the MIME type.
    const size_t mime = value + 5;
    if (mime > length || length - mime < kMimeWindowBytes)
        return {};
    const uint8_t* window = header + mime;
    if (!TextEquals(window, kMimeWindowBytes, L"image/jpeg") &&
        !TextEquals(window, kMimeWindowBytes, L"image/jpg"))
        return {};
    const size_t offset = JpegOffsetInWindow(window);
    if (offset == 0 || mime + offset >= valueEnd)
        return {};
    return std::vector<uint8_t>(header + mime + offset, header + valueEnd);
}

// The descriptors of an extended content description object whose
// content lies in [at, end).
std::vector<uint8_t> ScanDescriptors(const uint8_t* header, size_t at, size_t end) {
    Cursor cursor(header, at, end);
    uint16_t count = 0;
    if (!cursor.U16(&count))
        return {};
    for (uint16_t i = 0; i < count; ++i) {
        uint16_t nameLength = 0, type = 0, valueLength = 0;
        if (!cursor.U16(&nameLength) || !cursor.Has(nameLength))
            return {};
        const uint8_t* name = header + cursor.At();
        const bool isPicture =
            nameLength <= kLongestName && TextEquals(name, nameLength, kPictureName);
        cursor.Skip(nameLength);
        if (!cursor.U16(&type) || !cursor.U16(&valueLength) || !cursor.Has(valueLength))
            return {};
        if (isPicture) {
            std::vector<uint8_t> picture =
                PictureOfValue(header, end, cursor.At(), cursor.At() + valueLength);
            if (!picture.empty())
                return picture;
        }
        cursor.Skip(valueLength);
    }
    return {};
}

} // namespace

uint32_t AsfHeaderSize(const uint8_t* data, size_t length) {
    if (data == nullptr || length < kObjectHeaderBytes ||
        std::memcmp(data, kHeaderObject, sizeof kHeaderObject) != 0)
        return 0;
    return Le32(data + 16);
}

std::vector<uint8_t> FindAsfPicture(const uint8_t* header, size_t length) {
    if (header == nullptr || length < kHeaderObjectBytes ||
        std::memcmp(header, kHeaderObject, sizeof kHeaderObject) != 0)
        return {};
    const uint32_t objects = Le32(header + kObjectHeaderBytes);
    size_t start = kHeaderObjectBytes;
    for (uint32_t i = 0; i < objects && length - start >= kObjectHeaderBytes; ++i) {
        const uint8_t* object = header + start;
        const uint32_t size = Le32(object + 16);
        if (size < kObjectHeaderBytes)
            return {}; // a size that would never move on
        const bool whole = size <= length - start;
        if (std::memcmp(object, kExtendedContentDescription, 16) == 0) {
            std::vector<uint8_t> picture = ScanDescriptors(header, start + kObjectHeaderBytes,
                                                           whole ? start + size : length);
            if (!picture.empty())
                return picture;
        }
        if (!whole)
            return {}; // the next object would start beyond the bytes read
        start += size;
    }
    return {};
}

} // namespace music
