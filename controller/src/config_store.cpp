#include "config_store.h"

#include "debug_log.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace controller {

namespace {

constexpr size_t kRecordSize = sizeof(ipc::SettingsRecord);

bool InRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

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
    FILE* file = _wfopen(m_path.c_str(), L"rb");
    if (file == nullptr)
        return false;
    // One byte more than a record tells a longer file from an exact one.
    unsigned char buffer[kRecordSize + 1];
    const size_t got = std::fread(buffer, 1, sizeof(buffer), file);
    std::fclose(file);
    std::memcpy(&m_record, buffer, got < kRecordSize ? got : kRecordSize);
    if (got != kRecordSize) {
        DebugLog("\n\nCONTROLLER___ConfigData.cfg holds %s than one record\n",
                 got < kRecordSize ? "less" : "more");
        return false;
    }
    return true;
}

bool ConfigStore::Write() {
    const std::wstring temporary = m_path + L".tmp";
    FILE* file = _wfopen(temporary.c_str(), L"wb");
    if (file == nullptr) {
        DebugLog("\n\nCONTROLLER___ConfigData.cfg: cannot create the new file\n");
        return false;
    }
    const bool written = std::fwrite(&m_record, 1, kRecordSize, file) == kRecordSize;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        DebugLog("\n\nCONTROLLER___ConfigData.cfg: short write\n");
        DeleteFileW(temporary.c_str());
        return false;
    }
    if (!MoveFileExW(temporary.c_str(), m_path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DebugLog("\n\nCONTROLLER___ConfigData.cfg: replace failed, error %lu\n", GetLastError());
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

void ConfigStore::Validate() {
    ipc::SettingsRecord& r = m_record;
    if (!InRange(r.nBrightSys, 0, 10))
        r.nBrightSys = 10;
    if (!InRange(r.nDayBright, 0, 10))
        r.nDayBright = 10;
    if (!InRange(r.nNightBright, 0, 10))
        r.nNightBright = 5;
    if (!InRange(r.nAmHour, 0, 12))
        r.nAmHour = 8;
    if (!InRange(r.nPmHour, 0, 12))
        r.nPmHour = 7;
    if (!InRange(r.nAmMinute, 0, 59))
        r.nAmMinute = 0;
    if (!InRange(r.nPmMinute, 0, 59))
        r.nPmMinute = 0;
    if (!InRange(r.nSystemVolume, 0, 10))
        r.nSystemVolume = 8;
    if (!InRange(r.nMusicVolume, 0, 10))
        r.nMusicVolume = 18;
    if (!InRange(r.nMovieVolume, 0, 10))
        r.nMovieVolume = 18;
    if (!InRange(r.nDmbVolume, 0, 10))
        r.nDmbVolume = 18;
    if (static_cast<uint32_t>(r.bScreenSaver) > 1)
        r.bScreenSaver = 1;
    if (!InRange(r.nStartMenu, ipc::kStartMainMenu, ipc::kStartMusic))
        r.nStartMenu = ipc::kStartMainMenu;
    if (!IsFmFrequency(r.nFmtFreq))
        r.nFmtFreq = 875;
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
