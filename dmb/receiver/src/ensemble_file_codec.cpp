#include "dmb/ensemble_file_codec.h"

#include "ensemble_file_records.h"

#include <algorithm>
#include <cstring>

namespace dmb {

namespace {

bool HasTrailer(EnsembleFileFormat format) {
    return format == EnsembleFileFormat::kWithScanSignal;
}

template <typename Record> void Append(std::vector<uint8_t>& image, const Record& record) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    image.insert(image.end(), bytes, bytes + sizeof(record));
}

// Takes whole records from the front of an image; a record the image does
// not hold in full is not taken.
class RecordCursor {
  public:
    RecordCursor(const uint8_t* image, size_t size) : m_next(image), m_left(image ? size : 0) {}

    template <typename Record> bool Take(Record& record) {
        if (m_left < sizeof(record))
            return false;
        std::memcpy(&record, m_next, sizeof(record));
        m_next += sizeof(record);
        m_left -= sizeof(record);
        return true;
    }

  private:
    const uint8_t* m_next;
    size_t m_left;
};

// Totals of the services read in full, added to the database's once their
// ensemble is counted.
struct ComponentTotals {
    uint32_t video = 0;
    uint32_t audio = 0;
    uint32_t other = 0;

    void Add(const ComponentTotals& more) {
        video += more.video;
        audio += more.audio;
        other += more.other;
    }
};

void LoadComponent(const ComponentRecord& record, ComponentDesc& component,
                   ComponentTotals& totals) {
    component.subch_id = record.subch_id;
    component.reserved = record.reserved;
    std::memcpy(component.label, record.label, kLabelBytes);
    if (record.type > kComponentLoadedOther) {
        component.type = kComponentLoadedOther;
        return;
    }
    component.type = record.type;
    if (record.type == kComponentVideo)
        ++totals.video;
    else if (record.type == kComponentAudio)
        ++totals.audio;
    else
        ++totals.other;
}

// True when the service and all its components were read in full; only
// then are its components added to the totals.
bool LoadService(RecordCursor& cursor, ServiceDesc& service, ComponentTotals& totals) {
    ServiceRecord record;
    if (!cursor.Take(record))
        return false;
    service.sid = record.sid;
    std::memcpy(service.label, record.label, kLabelBytes);
    service.comp_count = 0;
    ComponentTotals own;
    const uint32_t count = std::min<uint32_t>(record.component_count, kMaxComponents);
    for (uint32_t c = 0; c < count; ++c) {
        ComponentRecord component;
        if (!cursor.Take(component))
            return false;
        LoadComponent(component, service.comp_desc[c], own);
        service.comp_count = static_cast<uint16_t>(c + 1);
    }
    totals.Add(own);
    return true;
}

// How much of an ensemble the image held.
enum class EnsembleRead {
    Nothing, // not even its own record: it is not counted
    Cut,     // the image ended in its services or its trailer
    Whole,
};

// Reads one ensemble; its service count is the number of services read in
// full, and a cut trailer leaves the scan signal 0.
EnsembleRead LoadEnsemble(RecordCursor& cursor, EnsembleFileFormat format, EnsembleDesc& ensemble,
                          ComponentTotals& totals) {
    EnsembleRecord record;
    if (!cursor.Take(record))
        return EnsembleRead::Nothing;
    ensemble.freq = record.freq;
    ensemble.eid = record.eid;
    std::memcpy(ensemble.label, record.label, kLabelBytes);
    ensemble.svr_count = 0;
    if (HasTrailer(format))
        ensemble.scan_signal = 0;
    const uint32_t count = std::min<uint32_t>(record.service_count, kMaxServices);
    for (uint32_t s = 0; s < count; ++s) {
        if (!LoadService(cursor, ensemble.svr_desc[s], totals))
            return EnsembleRead::Cut;
        ensemble.svr_count = static_cast<uint16_t>(s + 1);
    }
    if (!HasTrailer(format))
        return EnsembleRead::Whole;
    SignalTrailer trailer;
    if (!cursor.Take(trailer))
        return EnsembleRead::Cut;
    ensemble.scan_signal = trailer.scan_signal;
    return EnsembleRead::Whole;
}

} // namespace

size_t MaxEnsembleFileBytes(EnsembleFileFormat format) {
    const size_t service = sizeof(ServiceRecord) + kMaxComponents * sizeof(ComponentRecord);
    const size_t ensemble = sizeof(EnsembleRecord) + kMaxServices * service +
                            (HasTrailer(format) ? sizeof(SignalTrailer) : 0);
    return sizeof(EnsembleFileHeader) + kMaxEnsembles * ensemble;
}

std::vector<uint8_t> EncodeEnsembleFile(const EnsembleDatabase& database,
                                        EnsembleFileFormat format) {
    std::vector<uint8_t> image;
    EnsembleFileHeader header;
    std::memcpy(header.tag, kCompleteTag, sizeof(header.tag));
    const uint32_t ensembles = std::min(database.ensemble_count, kMaxEnsembles);
    header.ensemble_count = static_cast<uint8_t>(ensembles);
    Append(image, header);

    for (uint32_t e = 0; e < ensembles; ++e) {
        const EnsembleDesc& ensemble = database.ensembles[e];
        EnsembleRecord record;
        record.freq = ensemble.freq;
        record.eid = ensemble.eid;
        std::memcpy(record.label, ensemble.label, kLabelBytes);
        const uint32_t services = std::min<uint32_t>(ensemble.svr_count, kMaxServices);
        record.service_count = static_cast<uint8_t>(services);
        Append(image, record);

        for (uint32_t s = 0; s < services; ++s) {
            const ServiceDesc& service = ensemble.svr_desc[s];
            ServiceRecord serviceRecord;
            serviceRecord.sid = service.sid;
            std::memcpy(serviceRecord.label, service.label, kLabelBytes);
            const uint32_t components = std::min<uint32_t>(service.comp_count, kMaxComponents);
            serviceRecord.component_count = static_cast<uint8_t>(components);
            Append(image, serviceRecord);

            for (uint32_t c = 0; c < components; ++c) {
                const ComponentDesc& component = service.comp_desc[c];
                ComponentRecord componentRecord;
                componentRecord.subch_id = component.subch_id;
                componentRecord.type = static_cast<uint8_t>(component.type);
                componentRecord.reserved = component.reserved;
                std::memcpy(componentRecord.label, component.label, kLabelBytes);
                Append(image, componentRecord);
            }
        }
        if (HasTrailer(format))
            Append(image, SignalTrailer{ensemble.scan_signal, 0});
    }
    return image;
}

uint32_t DecodeEnsembleFile(const uint8_t* image, size_t size, EnsembleFileFormat format,
                            EnsembleDatabase& database) {
    database.video_total = 0;
    database.audio_total = 0;
    database.other_total = 0;

    RecordCursor cursor(image, size);
    char tag[sizeof(kCompleteTag)];
    if (!cursor.Take(tag) || std::memcmp(tag, kCompleteTag, sizeof(tag)) != 0)
        return 0;
    database.ensemble_count = 0;
    uint8_t declared = 0;
    if (!cursor.Take(declared))
        return 0;

    const uint32_t count = std::min<uint32_t>(declared, kMaxEnsembles);
    for (uint32_t e = 0; e < count; ++e) {
        ComponentTotals totals;
        const EnsembleRead read = LoadEnsemble(cursor, format, database.ensembles[e], totals);
        if (read == EnsembleRead::Nothing)
            break;
        database.ensemble_count = e + 1;
        AddToTotal(database.video_total, totals.video);
        AddToTotal(database.audio_total, totals.audio);
        AddToTotal(database.other_total, totals.other);
        if (read == EnsembleRead::Cut)
            break;
    }
    return database.ensemble_count;
}

} // namespace dmb
