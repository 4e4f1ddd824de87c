// Reader and writer of the settings record's file, "\DataStorage\ConfigData.cfg":
// the 204-byte record, rewritten whole after every change.
#pragma once

#include "config/reset_groups.h"

#include "common/settings_record.h"
#include "common/storage_paths.h"
#include "services/record_store.h"

#include <string>

namespace controller {

class ConfigStore : public RecordStore {
  public:
    explicit ConfigStore(ipc::SettingsRecord& record, std::wstring path = storage::kConfigFile);

    // Reads the file straight into the live record. True when the file
    // holds at least one record: the record is its first 204 bytes. A
    // shorter file counts as missing, and the bytes it did give stay in the
    // record for the caller's group defaults to go over.
    bool Read();

    // Writes the whole record through the raw record file (a temporary
    // file renamed over the old one; in place while a reader holds the
    // file), so the file always holds a complete record. False when it
    // could not be written; the record in memory is kept and goes out with
    // the next write.
    bool Write() override;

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
