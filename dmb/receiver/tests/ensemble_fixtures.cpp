#include "ensemble_fixtures.h"

#include <algorithm>
#include <cstring>

namespace dmb_test {

FileBytes& FileBytes::Tag(const char* fourChars) {
    m_bytes.insert(m_bytes.end(), fourChars, fourChars + 4);
    return *this;
}

FileBytes& FileBytes::U8(uint8_t value) {
    m_bytes.push_back(value);
    return *this;
}

FileBytes& FileBytes::U16(uint16_t value) {
    return U8(value & 0xFF).U8(value >> 8);
}

FileBytes& FileBytes::U32(uint32_t value) {
    return U16(value & 0xFFFF).U16(value >> 16);
}

FileBytes& FileBytes::Label(const std::string& text) {
    std::vector<uint8_t> label(dmb::kLabelBytes, 0);
    std::copy_n(text.begin(), std::min<size_t>(text.size(), label.size()), label.begin());
    m_bytes.insert(m_bytes.end(), label.begin(), label.end());
    return *this;
}

FileBytes& FileBytes::Component(uint32_t subchId, uint8_t type, uint8_t reserved,
                                const std::string& label) {
    return U32(subchId).U8(type).U8(reserved).Label(label);
}

FileBytes& FileBytes::Service(uint32_t sid, const std::string& label, uint8_t componentCount) {
    return U32(sid).Label(label).U8(componentCount);
}

FileBytes& FileBytes::Ensemble(uint32_t freq, uint16_t eid, const std::string& label,
                               uint8_t serviceCount) {
    return U32(freq).U16(eid).Label(label).U8(serviceCount);
}

std::vector<uint8_t> FileBytes::CutBy(size_t n) const {
    return std::vector<uint8_t>(m_bytes.begin(), m_bytes.end() - n);
}

std::unique_ptr<dmb::EnsembleDatabase> NewDatabase() {
    auto database = std::make_unique<dmb::EnsembleDatabase>();
    database->Clear();
    return database;
}

void SetLabel(char (&label)[dmb::kLabelBytes], const std::string& text) {
    std::memset(label, 0, sizeof(label));
    std::memcpy(label, text.data(), std::min<size_t>(text.size(), sizeof(label)));
}

dmb::EnsembleDesc& AddEnsemble(dmb::EnsembleDatabase& database, uint32_t freq, uint16_t eid,
                               const std::string& label) {
    dmb::EnsembleDesc& ensemble = database.ensembles[database.ensemble_count++];
    ensemble.freq = freq;
    ensemble.eid = eid;
    SetLabel(ensemble.label, label);
    return ensemble;
}

dmb::ServiceDesc& AddService(dmb::EnsembleDesc& ensemble, uint32_t sid, const std::string& label) {
    dmb::ServiceDesc& service = ensemble.svr_desc[ensemble.svr_count++];
    service.sid = sid;
    SetLabel(service.label, label);
    return service;
}

dmb::ComponentDesc& AddComponent(dmb::ServiceDesc& service, int32_t type, uint32_t subchId) {
    dmb::ComponentDesc& component = service.comp_desc[service.comp_count++];
    component.type = type;
    component.subch_id = subchId;
    return component;
}

std::unique_ptr<dmb::EnsembleDatabase> ScannedDatabase() {
    auto database = NewDatabase();

    dmb::EnsembleDesc& first = AddEnsemble(*database, 175280, 0x1001, "KBS Ensemble");
    first.scan_signal = 0x01020304;
    AddComponent(AddService(first, 0xF1E00001, "KBS 1TV"), dmb::kComponentVideo, 1);
    AddComponent(AddService(first, 0xF1E00002, "KBS Radio"), dmb::kComponentAudio, 2);
    AddComponent(AddService(first, 0xF1E00248, "TPEG"), dmb::kComponentPacketData60, 3);
    AddComponent(AddService(first, 0xF1E00003, "Unknown data"), dmb::kComponentUnknownData, 4);

    dmb::EnsembleDesc& second = AddEnsemble(*database, 214736, 0x2002, std::string(50, 'E'));
    second.scan_signal = 77;
    dmb::ServiceDesc& multi = AddService(second, 0xF1E00448, "Two components");
    AddComponent(multi, dmb::kComponentPacketData5, 9).reserved = 0xA5;
    SetLabel(AddComponent(multi, dmb::kComponentDataKind2, 10).label, "component label");
    // Bytes after the terminating zero are part of the label too.
    multi.label[20] = 'X';
    AddComponent(AddService(second, 0xF1E00004, "Data"), dmb::kComponentDataKind3, 11);
    return database;
}

std::unique_ptr<dmb::EnsembleDatabase> FullestDatabase() {
    auto database = NewDatabase();
    for (uint32_t e = 0; e < dmb::kMaxEnsembles; ++e) {
        dmb::EnsembleDesc& ensemble = AddEnsemble(*database, e, 0, "e");
        for (uint32_t s = 0; s < dmb::kMaxServices; ++s) {
            dmb::ServiceDesc& service = AddService(ensemble, s, "s");
            for (uint32_t c = 0; c < dmb::kMaxComponents; ++c)
                AddComponent(service, 0, c);
        }
    }
    return database;
}

} // namespace dmb_test
