#include "sfnt_file.h"

#include <algorithm>

namespace {

constexpr size_t kHeaderSize = 12;
constexpr size_t kRecordSize = 16;
constexpr size_t kHeadAdjustmentOffset = 8;
// A head table too short to hold the adjustment is copied as it is.
constexpr size_t kHeadAdjustmentEnd = kHeadAdjustmentOffset + 4;
constexpr uint32_t kChecksumMagic = 0xB1B0AFBAu;

uint32_t Checksum(const std::vector<uint8_t>& b, size_t from, size_t length) {
    uint32_t sum = 0;
    for (size_t i = 0; i < length; i += 4) {
        uint32_t word = 0;
        for (size_t k = 0; k < 4; ++k)
            word = (word << 8) | (from + i + k < b.size() && i + k < length ? b[from + i + k] : 0);
        sum += word;
    }
    return sum;
}

void SetU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v >> 24);
    b[at + 1] = static_cast<uint8_t>(v >> 16);
    b[at + 2] = static_cast<uint8_t>(v >> 8);
    b[at + 3] = static_cast<uint8_t>(v);
}

} // namespace

uint16_t GetU16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] << 8 | b[at + 1]);
}

uint32_t GetU32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(GetU16(b, at)) << 16 | GetU16(b, at + 2);
}

void PutU16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}

void PutU32(std::vector<uint8_t>& b, uint32_t v) {
    PutU16(b, static_cast<uint16_t>(v >> 16));
    PutU16(b, static_cast<uint16_t>(v));
}

SfntTable* SfntFile::Find(const std::string& tag) {
    for (SfntTable& t : tables)
        if (t.tag == tag)
            return &t;
    return nullptr;
}

bool ReadSfnt(const std::vector<uint8_t>& bytes, SfntFile& font, std::string& error) {
    if (bytes.size() < kHeaderSize) {
        error = "file too short for a font header";
        return false;
    }
    font.version = GetU32(bytes, 0);
    if (font.version != 0x00010000u && font.version != 0x74727565u /* 'true' */) {
        error = "not a TrueType font (collections and CFF fonts are not handled)";
        return false;
    }
    const size_t count = GetU16(bytes, 4);
    if (kHeaderSize + count * kRecordSize > bytes.size()) {
        error = "table directory runs past the end of the file";
        return false;
    }
    font.tables.clear();
    for (size_t i = 0; i < count; ++i) {
        const size_t record = kHeaderSize + i * kRecordSize;
        const uint32_t offset = GetU32(bytes, record + 8);
        const uint32_t length = GetU32(bytes, record + 12);
        if (offset > bytes.size() || length > bytes.size() - offset) {
            error = "a table lies outside the file";
            return false;
        }
        SfntTable table;
        table.tag.assign(reinterpret_cast<const char*>(&bytes[record]), 4);
        table.data.assign(bytes.begin() + offset, bytes.begin() + offset + length);
        font.tables.push_back(std::move(table));
    }
    return true;
}

std::vector<uint8_t> WriteSfnt(const SfntFile& font) {
    std::vector<SfntTable> tables = font.tables;
    std::sort(tables.begin(), tables.end(),
              [](const SfntTable& a, const SfntTable& b) { return a.tag < b.tag; });
    for (SfntTable& t : tables)
        if (t.tag == "head" && t.data.size() >= kHeadAdjustmentEnd)
            SetU32(t.data, kHeadAdjustmentOffset, 0);

    const uint16_t count = static_cast<uint16_t>(tables.size());
    uint16_t power = 1, log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    std::vector<uint8_t> out;
    PutU32(out, font.version);
    PutU16(out, count);
    PutU16(out, static_cast<uint16_t>(power * kRecordSize));
    PutU16(out, log2);
    PutU16(out, static_cast<uint16_t>(count * kRecordSize - power * kRecordSize));

    size_t offset = kHeaderSize + count * kRecordSize;
    size_t headOffset = 0;
    for (const SfntTable& t : tables) {
        out.insert(out.end(), t.tag.begin(), t.tag.end());
        PutU32(out, Checksum(t.data, 0, t.data.size()));
        PutU32(out, static_cast<uint32_t>(offset));
        PutU32(out, static_cast<uint32_t>(t.data.size()));
        if (t.tag == "head" && t.data.size() >= kHeadAdjustmentEnd)
            headOffset = offset;
        offset += (t.data.size() + 3) & ~size_t{3};
    }
    for (const SfntTable& t : tables) {
        out.insert(out.end(), t.data.begin(), t.data.end());
        out.resize((out.size() + 3) & ~size_t{3}, 0);
    }
    if (headOffset != 0)
        SetU32(out, headOffset + kHeadAdjustmentOffset,
               kChecksumMagic - Checksum(out, 0, out.size()));
    return out;
}
