// Databases and hand-built file images for the ensemble database tests.
#pragma once

#include "dmb/ensemble_database.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dmb_test {

// A file image written field by field, little-endian, independent of the
// codec's own records.
class FileBytes {
  public:
    FileBytes& Tag(const char* fourChars);
    FileBytes& U8(uint8_t value);
    FileBytes& U16(uint16_t value);
    FileBytes& U32(uint32_t value);
    // 50 bytes: the text, then zeros.
    FileBytes& Label(const std::string& text);
    // One component record.
    FileBytes& Component(uint32_t subchId, uint8_t type, uint8_t reserved,
                         const std::string& label);
    // A service record header and count; the components follow separately.
    FileBytes& Service(uint32_t sid, const std::string& label, uint8_t componentCount);
    // An ensemble record header and count; the services follow separately.
    FileBytes& Ensemble(uint32_t freq, uint16_t eid, const std::string& label,
                        uint8_t serviceCount);
    // The bytes so far without the last n.
    std::vector<uint8_t> CutBy(size_t n) const;

    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    size_t Size() const { return m_bytes.size(); }

  private:
    std::vector<uint8_t> m_bytes;
};

// A cleared database on the heap (it is half a megabyte).
std::unique_ptr<dmb::EnsembleDatabase> NewDatabase();

void SetLabel(char (&label)[dmb::kLabelBytes], const std::string& text);

// Appends to the database, the ensemble or the service and returns the new
// entry.
dmb::EnsembleDesc& AddEnsemble(dmb::EnsembleDatabase& database, uint32_t freq, uint16_t eid,
                               const std::string& label);
dmb::ServiceDesc& AddService(dmb::EnsembleDesc& ensemble, uint32_t sid, const std::string& label);
dmb::ComponentDesc& AddComponent(dmb::ServiceDesc& service, int32_t type, uint32_t subchId);

// The database of a scan of two multiplexes, with the kinds of component a
// scan produces, a label that fills all 50 bytes and bytes after a label's
// terminating zero.
std::unique_ptr<dmb::EnsembleDatabase> ScannedDatabase();

// The fullest database: 32 ensembles of 16 services of 16 components.
std::unique_ptr<dmb::EnsembleDatabase> FullestDatabase();

} // namespace dmb_test
