// asf_picture IN.wma COVER.jpg OUT.wma
//
// Copies an ASF file (a WMA made by ffmpeg) and gives it an album cover:
// a "WM/Picture" attribute (front cover, image/jpeg) in the header's
// Extended Content Description Object, which is made when the file has
// none. ffmpeg's ASF muxer writes no such attribute. The header's size,
// its object count and the file size in the File Properties Object follow.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// GUIDs as they lie in the file: the first three fields little-endian.
const uint8_t kHeaderObject[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                   0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
const uint8_t kFilePropertiesObject[16] = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                           0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
const uint8_t kExtendedContentObject[16] = {0x40, 0xA4, 0xD0, 0xD2, 0x07, 0xE3, 0xD2, 0x11,
                                            0x97, 0xF0, 0x00, 0xA0, 0xC9, 0x5E, 0xA8, 0x50};

constexpr size_t kHeaderBytes = 30; // GUID, size, object count, two reserved bytes
constexpr size_t kObjectBytes = 24; // GUID, size
constexpr uint16_t kByteArrayType = 1;
constexpr uint8_t kFrontCover = 3;

uint64_t Get64(const Bytes& b, size_t at) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | b[at + i];
    return v;
}
uint32_t Get32(const Bytes& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}
uint16_t Get16(const Bytes& b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}
void Set64(Bytes& b, size_t at, uint64_t v) {
    for (int i = 0; i < 8; ++i)
        b[at + i] = uint8_t(v >> (8 * i));
}
void Set32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = uint8_t(v >> (8 * i));
}
void Set16(Bytes& b, size_t at, uint16_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
void Put16(Bytes& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}
// ASCII text as UTF-16LE with its terminator.
void PutWide(Bytes& b, const char* text) {
    for (const char* c = text; *c != 0; ++c)
        Put16(b, uint8_t(*c));
    Put16(b, 0);
}

// One content descriptor: "WM/Picture" holding the picture.
Bytes PictureDescriptor(const Bytes& jpeg) {
    Bytes value;
    value.push_back(kFrontCover);
    Put32(value, static_cast<uint32_t>(jpeg.size()));
    PutWide(value, "image/jpeg");
    PutWide(value, "");
    value.insert(value.end(), jpeg.begin(), jpeg.end());

    Bytes name;
    PutWide(name, "WM/Picture");
    Bytes descriptor;
    Put16(descriptor, static_cast<uint16_t>(name.size()));
    descriptor.insert(descriptor.end(), name.begin(), name.end());
    Put16(descriptor, kByteArrayType);
    Put16(descriptor, static_cast<uint16_t>(value.size()));
    descriptor.insert(descriptor.end(), value.begin(), value.end());
    return descriptor;
}

bool AddPicture(Bytes& asf, const Bytes& jpeg, std::string* error) {
    // The attribute's value length is 16-bit.
    if (jpeg.size() + 64 > 0xFFFF) {
        *error = "the cover is larger than an attribute holds (64 KiB)";
        return false;
    }
    if (asf.size() < kHeaderBytes || std::memcmp(asf.data(), kHeaderObject, 16) != 0) {
        *error = "no ASF header object";
        return false;
    }
    const uint64_t headerSize = Get64(asf, 16);
    const uint32_t objects = Get32(asf, 24);
    if (headerSize < kHeaderBytes || headerSize > asf.size()) {
        *error = "the header object's size runs past the file";
        return false;
    }
    size_t fileProperties = 0;
    size_t extendedContent = 0;
    size_t at = kHeaderBytes;
    for (uint32_t i = 0; i < objects; ++i) {
        if (at + kObjectBytes > headerSize) {
            *error = "a header object runs past the header";
            return false;
        }
        const uint64_t size = Get64(asf, at + 16);
        if (size < kObjectBytes || size > headerSize - at) {
            *error = "a header object's size is out of bounds";
            return false;
        }
        if (std::memcmp(&asf[at], kFilePropertiesObject, 16) == 0)
            fileProperties = at;
        if (std::memcmp(&asf[at], kExtendedContentObject, 16) == 0)
            extendedContent = at;
        at += static_cast<size_t>(size);
    }
    if (fileProperties == 0 || fileProperties + 48 > headerSize) {
        *error = "no file properties object";
        return false;
    }

    const Bytes descriptor = PictureDescriptor(jpeg);
    size_t added = descriptor.size();
    if (extendedContent != 0) {
        // One descriptor more at the end of the existing object.
        const size_t end = extendedContent + static_cast<size_t>(Get64(asf, extendedContent + 16));
        Set16(asf, extendedContent + 24, Get16(asf, extendedContent + 24) + 1);
        Set64(asf, extendedContent + 16, Get64(asf, extendedContent + 16) + added);
        asf.insert(asf.begin() + end, descriptor.begin(), descriptor.end());
    } else {
        Bytes object(kExtendedContentObject, kExtendedContentObject + 16);
        object.resize(kObjectBytes, 0);
        Put16(object, 1);
        object.insert(object.end(), descriptor.begin(), descriptor.end());
        Set64(object, 16, object.size());
        added = object.size();
        asf.insert(asf.begin() + static_cast<size_t>(headerSize), object.begin(), object.end());
        Set32(asf, 24, objects + 1);
    }
    Set64(asf, 16, headerSize + added);
    Set64(asf, fileProperties + 40, Get64(asf, fileProperties + 40) + added);
    return true;
}

bool ReadFile(const char* path, Bytes* bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: asf_picture IN.wma COVER.jpg OUT.wma\n");
        return 2;
    }
    Bytes asf;
    Bytes jpeg;
    if (!ReadFile(argv[1], &asf) || !ReadFile(argv[2], &jpeg)) {
        std::fprintf(stderr, "asf_picture: cannot read %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    std::string error;
    if (!AddPicture(asf, jpeg, &error)) {
        std::fprintf(stderr, "asf_picture: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::ofstream out(argv[3], std::ios::binary);
    out.write(reinterpret_cast<const char*>(asf.data()), static_cast<std::streamsize>(asf.size()));
    if (!out) {
        std::fprintf(stderr, "asf_picture: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
