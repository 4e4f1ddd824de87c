#include "broadcast.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace receiver_standin {

namespace rd = receiver_driver;

namespace {

bool ReadWholeFile(const std::wstring& path, std::vector<uint8_t>& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size;
    bool ok = GetFileSizeEx(file, &size) && size.QuadPart < (64 << 20);
    if (ok) {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        DWORD read = 0;
        ok = bytes.empty() ||
             (ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) &&
              read == bytes.size());
    }
    CloseHandle(file);
    return ok;
}

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty())
        return {};
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(std::max(length, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        length);
    return wide;
}

std::wstring FolderOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

uint8_t ServiceKindByte(ServiceKind kind) {
    switch (kind) {
    case ServiceKind::kVideo:
        return rd::kServiceVideo;
    case ServiceKind::kAudio:
        return rd::kServiceAudio;
    case ServiceKind::kData:
        return rd::kServiceData;
    }
    return rd::kServiceAudio;
}

void PutLabel(char* field, const std::string& utf8) {
    const std::string label = AnsiLabel(utf8, rd::kScanLabelBytes);
    std::memcpy(field, label.data(), label.size());
}

} // namespace

const std::vector<uint8_t>* Broadcast::StreamOf(const ScenarioService& service) const {
    const auto found = streams.find(service.stream);
    return found == streams.end() || found->second.empty() ? nullptr : &found->second;
}

std::unique_ptr<Broadcast> LoadBroadcast(const std::wstring& scenarioPath) {
    auto broadcast = std::make_unique<Broadcast>();
    std::vector<uint8_t> text;
    if (!ReadWholeFile(scenarioPath, text)) {
        broadcast->error = "the scenario file cannot be read";
        return broadcast;
    }
    ParseResult parsed = ParseScenario(std::string(text.begin(), text.end()));
    if (!parsed.ok) {
        broadcast->error = parsed.error;
        return broadcast;
    }
    broadcast->scenario = std::move(parsed.scenario);
    const std::wstring folder = FolderOf(scenarioPath);
    for (const ScenarioEnsemble& ensemble : broadcast->scenario.ensembles) {
        for (const ScenarioService& service : ensemble.services) {
            if (service.stream.empty() || broadcast->streams.count(service.stream) != 0)
                continue;
            std::vector<uint8_t> bytes;
            ReadWholeFile(folder + Wide(service.stream), bytes);
            broadcast->streams[service.stream] = std::move(bytes);
        }
    }
    return broadcast;
}

std::string AnsiLabel(const std::string& utf8, size_t bytes) {
    std::string label;
    for (wchar_t character : Wide(utf8)) {
        char encoded[8];
        BOOL lossy = FALSE;
        const int length = WideCharToMultiByte(CP_ACP, 0, &character, 1, encoded, sizeof(encoded),
                                               nullptr, &lossy);
        if (length <= 0 || label.size() + static_cast<size_t>(length) > bytes)
            break;
        label.append(encoded, static_cast<size_t>(length));
    }
    return label;
}

void FillScanRecord(const ScenarioEnsemble& ensemble, rd::ScanRecord& record) {
    std::memset(&record, 0, sizeof(record));
    record.freq = ensemble.frequency;
    record.eid = static_cast<uint16_t>(ensemble.id);
    PutLabel(record.ensemble_label, ensemble.label);
    const size_t services = std::min<size_t>(ensemble.services.size(), rd::kScanServices);
    record.service_count = static_cast<uint8_t>(services);
    for (size_t i = 0; i < services; ++i) {
        const ScenarioService& service = ensemble.services[i];
        record.service_kind[i] = ServiceKindByte(service.kind);
        record.subch_id[i] = static_cast<uint8_t>(service.subchannel);
        record.sid[i] = service.id;
        PutLabel(record.service_label[i], service.label);
        if (service.kind == ServiceKind::kData) {
            record.data_type[i] = static_cast<uint16_t>(service.dataType);
            record.component_kind[i] = static_cast<uint8_t>(service.componentKind);
        }
    }
}

} // namespace receiver_standin
