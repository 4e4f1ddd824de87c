// The settings record's file ConfigData.cfg, on any bytes, as the
// controller loads it at start (and once more, unchecked, when its window
// is made): a file of at least one record is its first
// 204 bytes with only the out-of-range fields replaced; anything shorter
// gets the reset groups over what it gave. Either way every checked field
// ends in its range or at its factory value (the players' volumes start
// at 18, above the 0-10 they report).
#include "config/config_store.h"

#include "storage/record_file.h"

#include "fuzz/check.h"
#include "fuzz/temp_file.h"

#include <cstring>

using controller::ConfigStore;
using ipc::SettingsRecord;

namespace {

bool InRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

bool IsFmFrequency(int32_t value) {
    return value == 875 || value == 899 || value == 929 || value == 989 || value == 1049 ||
           value == 1080;
}

struct Checked {
    int32_t SettingsRecord::*field;
    int32_t low;
    int32_t high;
    int32_t factory;
};

constexpr int32_t kMediaFactory = 18;
constexpr Checked kChecked[] = {
    {&SettingsRecord::nBrightSys, 0, 10, 10},
    {&SettingsRecord::nDayBright, 0, 10, 10},
    {&SettingsRecord::nNightBright, 0, 10, 5},
    {&SettingsRecord::nAmHour, 0, 12, 8},
    {&SettingsRecord::nPmHour, 0, 12, 7},
    {&SettingsRecord::nAmMinute, 0, 59, 0},
    {&SettingsRecord::nPmMinute, 0, 59, 0},
    {&SettingsRecord::nSystemVolume, 0, 10, 8},
    {&SettingsRecord::nMusicVolume, 0, 10, kMediaFactory},
    {&SettingsRecord::nMovieVolume, 0, 10, kMediaFactory},
    {&SettingsRecord::nDmbVolume, 0, 10, kMediaFactory},
    {&SettingsRecord::bScreenSaver, 0, 1, 1},
    {&SettingsRecord::nStartMenu, ipc::kStartMainMenu, ipc::kStartMusic, ipc::kStartMainMenu},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::wstring path = fuzz::Temp().Write("ConfigData.cfg", data, size);
    SettingsRecord onCreate;
    ConfigStore(onCreate, path).Load(controller::kResetAllButPhoto, false);

    fuzz::Temp().Write("ConfigData.cfg", data, size);
    SettingsRecord record;
    ConfigStore store(record, path);
    const bool good = store.Load(controller::kResetAll, true);
    FUZZ_CHECK(good == (size >= sizeof(SettingsRecord)));

    for (const Checked& c : kChecked)
        FUZZ_CHECK(InRange(record.*c.field, c.low, c.high) || record.*c.field == c.factory);
    FUZZ_CHECK(IsFmFrequency(record.nFmtFreq));

    if (good) {
        SettingsRecord stored;
        std::memcpy(&stored, data, sizeof(stored));
        // A field in range is kept; with the replaced ones put back, the
        // record is the file's first record byte for byte.
        SettingsRecord expected = stored;
        for (const Checked& c : kChecked) {
            if (InRange(stored.*c.field, c.low, c.high))
                FUZZ_CHECK(record.*c.field == stored.*c.field);
            expected.*c.field = record.*c.field;
        }
        if (IsFmFrequency(stored.nFmtFreq))
            FUZZ_CHECK(record.nFmtFreq == stored.nFmtFreq);
        expected.nFmtFreq = record.nFmtFreq;
        FUZZ_CHECK(std::memcmp(&expected, &record, sizeof(record)) == 0);
    } else {
        // The short file was replaced at once by the whole record.
        SettingsRecord written;
        FUZZ_CHECK(storage::ReadRecord(path, written) == storage::RecordFileRead::Whole);
        FUZZ_CHECK(std::memcmp(&written, &record, sizeof(record)) == 0);
    }
    return 0;
}
