#include "album_art_bytes.h"

namespace music_test {

namespace {

const Bytes kHeaderGuid = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                           0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
const Bytes kContentGuid = {0x40, 0xA4, 0xD0, 0xD2, 0x07, 0xE3, 0xD2, 0x11,
                            0x97, 0xF0, 0x00, 0xA0, 0xC9, 0x5E, 0xA8, 0x50};
const Bytes kOtherGuid = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                          0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};

Bytes Le(uint64_t value, int bytes) {
    Bytes out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return out;
}

Bytes Be32(uint32_t value) {
    return {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
            static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
}

} // namespace

Bytes FakeJpeg() {
    return {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0xFF, 0xD9};
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

Bytes Ascii(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

Bytes Utf16z(const std::wstring& text) {
    Bytes out;
    for (wchar_t c : text) {
        out.push_back(static_cast<uint8_t>(c & 0xFF));
        out.push_back(static_cast<uint8_t>(c >> 8));
    }
    out.push_back(0);
    out.push_back(0);
    return out;
}

Bytes Id3FrameClaiming(const std::string& id, uint32_t size, const Bytes& data) {
    return Concat({Ascii(id), Be32(size), {0, 0}, data});
}

Bytes Id3Frame(const std::string& id, const Bytes& data) {
    return Id3FrameClaiming(id, static_cast<uint32_t>(data.size()), data);
}

Bytes ApicData(const std::string& mime, const Bytes& picture) {
    return Concat({{0}, Ascii(mime), {0, 3, 0}, picture});
}

Bytes Id3Tag(const Bytes& frames, uint8_t flags, size_t padding) {
    const uint32_t size = static_cast<uint32_t>(frames.size() + padding);
    const Bytes header = {'I',
                          'D',
                          '3',
                          3,
                          0,
                          flags,
                          static_cast<uint8_t>((size >> 21) & 0x7F),
                          static_cast<uint8_t>((size >> 14) & 0x7F),
                          static_cast<uint8_t>((size >> 7) & 0x7F),
                          static_cast<uint8_t>(size & 0x7F)};
    return Concat({header, frames, Bytes(padding, 0)});
}

Bytes Unsynchronised(const Bytes& tag) {
    Bytes frames;
    for (size_t i = 10; i < tag.size(); ++i) {
        frames.push_back(tag[i]);
        if (tag[i] == 0xFF && (i + 1 == tag.size() || tag[i + 1] == 0 || tag[i + 1] >= 0xE0))
            frames.push_back(0);
    }
    return Id3Tag(frames, 0x80, 0);
}

Bytes AsfDescriptorNamed(const Bytes& name, uint16_t type, const Bytes& value) {
    return Concat({Le(name.size(), 2), name, Le(type, 2), Le(value.size(), 2), value});
}

Bytes AsfDescriptor(const std::wstring& name, uint16_t type, const Bytes& value) {
    return AsfDescriptorNamed(Utf16z(name), type, value);
}

Bytes WmPicture(const std::wstring& mime, const std::wstring& description, const Bytes& picture) {
    return Concat({{3}, Le(picture.size(), 4), Utf16z(mime), Utf16z(description), picture});
}

Bytes AsfContentObject(const std::vector<Bytes>& descriptors) {
    Bytes content = Le(descriptors.size(), 2);
    for (const Bytes& d : descriptors)
        content.insert(content.end(), d.begin(), d.end());
    return Concat({kContentGuid, Le(24 + content.size(), 8), content});
}

Bytes AsfOtherObject(uint32_t size) {
    Bytes object = Concat({kOtherGuid, Le(size, 8)});
    if (size > object.size())
        object.resize(size, 0x11);
    return object;
}

Bytes AsfHeaderCounting(const std::vector<Bytes>& objects, uint32_t count) {
    Bytes body;
    for (const Bytes& o : objects)
        body.insert(body.end(), o.begin(), o.end());
    return Concat({kHeaderGuid, Le(30 + body.size(), 8), Le(count, 4), {1, 2}, body});
}

Bytes AsfHeader(const std::vector<Bytes>& objects) {
    return AsfHeaderCounting(objects, static_cast<uint32_t>(objects.size()));
}

} // namespace music_test
