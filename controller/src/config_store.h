// Reader and writer of the settings record's file, "\DataStorage\ConfigData.cfg":
// exactly the 204-byte record, rewritten whole after every change.
#pragma once

#include "reset_groups.h"

#include "common/settings_record.h"
#include "common/storage_paths.h"

#include <string>

namespace controller {

class ConfigStore {
  public:
    explicit ConfigStore(ipc::SettingsRecord& record, std::wstring path = storage::kConfigFile);

    // Reads the file straight into the live record. True only when the
    // file holds exactly one record; a shorter or longer file counts as
    // missing, and the bytes it did give (at most one record) stay in the
    // record for the caller's group defaults to go over.
    bool Read();

    // Writes the whole record to a temporary file and renames it over the
    // old one, so the file always holds a complete record. False when any
    // step fails; the record in memory is kept and goes out with the next
    // write.
    bool Write();

    // Brings out-of-range fields back to fixed values. Only after a
    // successful Read.
    void Validate();

    // Read; when that succeeds, Validate if asked; otherwise apply the
    // given groups over what was read and Write at once. True when the
    // file was good.
    bool Load(ResetGroups groupsIfMissing, bool validate);

    ipc::SettingsRecord& Record() { return m_record; }
    const std::wstring& Path() const { return m_path; }

  private:
    ipc::SettingsRecord& m_record;
    std::wstring m_path;
};

} // namespace controller
