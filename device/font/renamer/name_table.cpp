#include "name_table.h"

#include "sfnt_file.h"

#include <algorithm>
#include <tuple>

namespace {

struct NameRecord {
    uint16_t platform, encoding, language, nameId;
    std::vector<uint8_t> text; // as stored: Mac Roman bytes or UTF-16BE
};

constexpr uint16_t kPlatformMac = 1, kMacRoman = 0, kMacEnglish = 0;
constexpr uint16_t kPlatformWindows = 3, kWindowsUnicodeBmp = 1, kWindowsEnglishUs = 0x0409;
constexpr uint16_t kFirstCustomLanguage = 0x8000;

// Name ids that say which family or face this is; every one of them,
// in every language, must name the new family.
bool IsFamilyNameId(uint16_t id) {
    switch (id) {
    case 1:  // family
    case 2:  // subfamily
    case 3:  // unique identifier
    case 4:  // full name
    case 6:  // PostScript name
    case 16: // typographic family
    case 17: // typographic subfamily
    case 18: // Mac compatible full name
    case 21: // WWS family
    case 22: // WWS subfamily
    case 25: // variations PostScript prefix
        return true;
    default:
        return false;
    }
}

std::vector<uint8_t> Encode(uint16_t platform, const std::string& ascii) {
    std::vector<uint8_t> text;
    for (char c : ascii) {
        if (platform == kPlatformWindows)
            text.push_back(0);
        text.push_back(static_cast<uint8_t>(c));
    }
    return text;
}

} // namespace

std::vector<uint8_t> RenameFamily(const std::vector<uint8_t>& table, const std::string& family,
                                  std::string& error) {
    constexpr size_t kHeader = 6, kRecord = 12;
    if (table.size() < kHeader) {
        error = "name table too short";
        return {};
    }
    const size_t count = GetU16(table, 2);
    const size_t storage = GetU16(table, 4);
    if (kHeader + count * kRecord > table.size() || storage > table.size()) {
        error = "name records run past the table";
        return {};
    }
    std::vector<NameRecord> records;
    for (size_t i = 0; i < count; ++i) {
        const size_t at = kHeader + i * kRecord;
        NameRecord r{GetU16(table, at),
                     GetU16(table, at + 2),
                     GetU16(table, at + 4),
                     GetU16(table, at + 6),
                     {}};
        const size_t length = GetU16(table, at + 8);
        const size_t offset = storage + GetU16(table, at + 10);
        if (offset + length > table.size()) {
            error = "a name string lies outside the table";
            return {};
        }
        // Language-tag records belong to format 1, which is written back
        // as format 0 without its tags.
        if (IsFamilyNameId(r.nameId) || r.language >= kFirstCustomLanguage)
            continue;
        r.text.assign(table.begin() + offset, table.begin() + offset + length);
        records.push_back(std::move(r));
    }
    const std::pair<uint16_t, std::string> names[] = {
        {1, family}, {2, "Regular"}, {3, family + " Regular"}, {4, family}, {6, family}};
    for (const auto& [id, text] : names) {
        records.push_back({kPlatformMac, kMacRoman, kMacEnglish, id, Encode(kPlatformMac, text)});
        records.push_back({kPlatformWindows, kWindowsUnicodeBmp, kWindowsEnglishUs, id,
                           Encode(kPlatformWindows, text)});
    }
    std::sort(records.begin(), records.end(), [](const NameRecord& a, const NameRecord& b) {
        return std::tie(a.platform, a.encoding, a.language, a.nameId) <
               std::tie(b.platform, b.encoding, b.language, b.nameId);
    });

    std::vector<uint8_t> out, strings;
    PutU16(out, 0);
    PutU16(out, static_cast<uint16_t>(records.size()));
    PutU16(out, static_cast<uint16_t>(kHeader + records.size() * kRecord));
    for (const NameRecord& r : records) {
        PutU16(out, r.platform);
        PutU16(out, r.encoding);
        PutU16(out, r.language);
        PutU16(out, r.nameId);
        PutU16(out, static_cast<uint16_t>(r.text.size()));
        PutU16(out, static_cast<uint16_t>(strings.size()));
        strings.insert(strings.end(), r.text.begin(), r.text.end());
    }
    if (strings.size() > 0xFFFF) {
        error = "names too long for the table";
        return {};
    }
    out.insert(out.end(), strings.begin(), strings.end());
    return out;
}
