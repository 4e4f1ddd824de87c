// The font's 'name' table: the records that carry the family name are
// replaced, every other record (copyright, version, licence) is kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Returns the new table, or an empty vector with a reason when the old one
// cannot be read.
std::vector<uint8_t> RenameFamily(const std::vector<uint8_t>& nameTable, const std::string& family,
                                  std::string& error);
