#include "config/config_store.h"

#include "services/debug_log.h"

#include "common/field_range.h"
#include "storage/record_file.h"

#include <cstdint>

namespace controller {

namespace {

// The load-time rules: a field outside [low, high] (signed) gets the
// replacement.
struct FieldRule {
    int32_t ipc::SettingsRecord::*field;
    int32_t low;
    int32_t high;
    int32_t replacement;
};

using R = ipc::SettingsRecord;
constexpr FieldRule kFieldRules[] = {
    {&R::nBrightSys, 0, 10, factory::kBrightness},
    {&R::nDayBright, 0, 10, factory::kBrightness},
    {&R::nNightBright, 0, 10, factory::kNightBrightness},
    {&R::nAmHour, 0, 12, factory::kDayStartHour},
    {&R::nPmHour, 0, 12, factory::kNightStartHour},
    {&R::nAmMinute, 0, 59, factory::kMinute},
    {&R::nPmMinute, 0, 59, factory::kMinute},
    {&R::nSystemVolume, 0, 10, factory::kSystemVolume},
    {&R::nMusicVolume, 0, 10, factory::kMediaVolume},
    {&R::nMovieVolume, 0, 10, factory::kMediaVolume},
    {&R::nDmbVolume, 0, 10, factory::kMediaVolume},
    // Compared unsigned on the unit, which refuses the same values; its
    // replacement is not the screen group's 0.
    {&R::bScreenSaver, 0, 1, 1},
    {&R::nStartMenu, ipc::kStartMainMenu, ipc::kStartMusic, factory::kStartMenu},
};

bool IsFmFrequency(int32_t value) {
    static const int32_t kFrequencies[] = {875, 899, 929, 989, 1049, 1080};
    for (int32_t f : kFrequencies)
        if (value == f)
            return true;
    return false;
}

} // namespace

ConfigStore::ConfigStore(ipc::SettingsRecord& record, std::wstring path)
    : m_record(record), m_path(std::move(path)) {}

bool ConfigStore::Read() {
    switch (storage::ReadRecord(m_path, m_record)) {
    case storage::RecordFileRead::Missing:
        return false;
    case storage::RecordFileRead::Short:
        DebugLog("\n\nCONTROLLER___ConfigData.cfg holds less than one record\n");
        return false;
    case storage::RecordFileRead::Whole:
    case storage::RecordFileRead::Oversized:
        break;
    }
    return true;
}

bool ConfigStore::Write() {
    return storage::WriteRecord(m_path, m_record);
}

void ConfigStore::Validate() {
    for (const FieldRule& rule : kFieldRules)
        player_settings::KeepInRange(m_record.*rule.field, rule.low, rule.high, rule.replacement);
    if (!IsFmFrequency(m_record.nFmtFreq))
        m_record.nFmtFreq = factory::kFmFrequency;
}

bool ConfigStore::Load(ResetGroups groupsIfMissing, bool validate) {
    if (Read()) {
        if (validate)
            Validate();
        return true;
    }
    ApplyResetGroups(m_record, groupsIfMissing);
    Write();
    return false;
}

} // namespace controller
