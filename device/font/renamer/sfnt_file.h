// A TrueType (sfnt) font file as its list of tables, read from and written
// back to bytes. Writing recomputes the table directory, the checksums and
// the head table's whole-file checksum adjustment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SfntTable {
    std::string tag; // four characters
    std::vector<uint8_t> data;
};

struct SfntFile {
    uint32_t version = 0;
    std::vector<SfntTable> tables;

    SfntTable* Find(const std::string& tag);
};

// Returns false with a reason when the bytes are not a single sfnt font.
bool ReadSfnt(const std::vector<uint8_t>& bytes, SfntFile& font, std::string& error);
std::vector<uint8_t> WriteSfnt(const SfntFile& font);

uint16_t GetU16(const std::vector<uint8_t>& b, size_t at);
uint32_t GetU32(const std::vector<uint8_t>& b, size_t at);
void PutU16(std::vector<uint8_t>& b, uint16_t v);
void PutU32(std::vector<uint8_t>& b, uint32_t v);
