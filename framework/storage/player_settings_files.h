// What both players' settings share: a record file ("Music.cfg",
// "Movie.cfg") and a position file beside it, read once at start and each
// rewritten whole after every change. Record is the player's 536-byte
// record with nVolume, nRepeat and szLastFile.
#pragma once

#include "storage/position_file.h"
#include "storage/record_file.h"

#include "common/last_file_field.h"

#include "ce/debug.h"

#include <cstdint>
#include <string>

namespace player_settings {

template <typename Record> class PlayerSettingsFiles {
  public:
    PlayerSettingsFiles(std::wstring configPath, std::wstring positionPath)
        : m_configPath(std::move(configPath)), m_positionPath(std::move(positionPath)) {}

    const Record& Config() const { return m_config; }
    int32_t LastPosition() const { return m_lastPosition; }

    // Each changes one field and rewrites the record file; false when the
    // file could not be written (the value in memory stays and goes out
    // with the next write).
    bool SetVolume(int32_t volume) {
        m_config.nVolume = volume;
        return WriteConfig();
    }
    bool SetRepeat(int32_t repeat) {
        m_config.nRepeat = repeat;
        return WriteConfig();
    }
    // The file sent for playing. A path too long for the field is stored
    // as empty, so the file is not resumed.
    bool SetLastFile(const std::wstring& path) {
        StoreLastFile(m_config.szLastFile, path);
        return WriteConfig();
    }
    // Stop at the end of the folder.
    bool ClearLastFile() { return SetLastFile(std::wstring()); }

    // The sound reset while the program runs: the default volume in memory
    // only; the file keeps the old volume until the next change. The caller
    // applies it.
    void ResetVolumeInMemory() { m_config.nVolume = Record().nVolume; }

    // Sets the last position and rewrites the position file.
    bool SavePosition(int32_t seconds) {
        m_lastPosition = seconds;
        return WritePositionFile(m_positionPath, m_lastPosition);
    }

  protected:
    // Reads both files over the defaults and brings damaged fields back
    // with the player's rule. Writes nothing.
    void ReadFiles(bool (*validate)(Record&)) {
        storage::ReadRecord(m_configPath, m_config);
        validate(m_config);
        m_lastPosition = ReadPositionFile(m_positionPath);
        NKDbgPrintfW(L"\nLast File Playing: %s at %i\n", m_config.szLastFile, m_lastPosition);
    }

    bool WriteConfig() { return storage::WriteRecord(m_configPath, m_config); }

    // Both files with their defaults; false when either write failed.
    bool WriteDefaults() {
        m_config = Record();
        const bool configWritten = WriteConfig();
        return SavePosition(0) && configWritten;
    }

    Record m_config;

  private:
    std::wstring m_configPath;
    std::wstring m_positionPath;
    int32_t m_lastPosition = 0;
};

} // namespace player_settings
