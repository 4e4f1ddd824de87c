// Whole-file reads and writes of the simulator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ciplsim {

// Reads at most limit bytes from the start; false when the file cannot be
// opened or read.
bool ReadWholeFile(const std::wstring& path, std::vector<uint8_t>* bytes, size_t limit);
// Creates or replaces the file.
bool WriteWholeFile(const std::wstring& path, const std::vector<uint8_t>& bytes);

} // namespace ciplsim
