// "\DataStorage\DMB.cfg" (common/dmb_config.h): the DMB program reads it
// once at start and writes it whole after every change; the controller
// resets its volume while the program is not running.
#pragma once

#include "storage/record_file.h"

#include "common/dmb_config.h"
#include "common/storage_paths.h"

#include <string>

namespace dmb {

// Brings a field that a damaged or foreign file left out of its range back
// to its default: a volume outside 0 to 10, a play mode other than the two
// lists, a negative list position. A position beyond a list is the
// caller's to check against its list. True when nothing had to change.
bool ValidateDmbConfig(DmbConfigInfo& config);

// The stored record over the defaults (a missing or short file leaves
// them), validated.
DmbConfigInfo LoadDmbConfig(const std::wstring& path = storage::kDmbFile);

bool SaveDmbConfig(const DmbConfigInfo& config, const std::wstring& path = storage::kDmbFile);

// The stored record with its volume back at 8, every other byte kept.
bool ResetStoredDmbVolume(const std::wstring& path = storage::kDmbFile);

} // namespace dmb
