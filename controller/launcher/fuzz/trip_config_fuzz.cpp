// trip.cfg, on any bytes: a name it accepts is a plain file name, so the
// copy from the SD card's Trip folder into \TEMP stays inside both.
#include "launcher/trip_config.h"

#include "common/storage_paths.h"

#include "fuzz/check.h"
#include "fuzz/paths.h"

using launcher::TripConfig;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto name = TripConfig::FileNameFromFirstLine(
        std::string_view(reinterpret_cast<const char*>(data), size));
    if (!name)
        return 0;
    FUZZ_CHECK(!name->empty() && name->size() <= TripConfig::kMaxLine);
    FUZZ_CHECK(TripConfig::IsPlainFileName(*name));
    const std::wstring from = std::wstring(storage::kSdRoot) + L"\\Trip";
    const std::wstring to = storage::kTempDir;
    // As the C library sees the name: up to its first zero.
    const std::wstring shown(name->c_str());
    FUZZ_CHECK(fuzz::StaysBelow(from + L"\\" + shown, from));
    FUZZ_CHECK(fuzz::StaysBelow(to + L"\\" + shown, to));
    return 0;
}
