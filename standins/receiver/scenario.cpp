#include "scenario.h"

#include "common/receiver_driver.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <set>
#include <sstream>

namespace receiver_standin {

namespace {

constexpr size_t kMaxServices = receiver_driver::kScanServices;

std::string Trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

bool ParseNumber(const std::string& text, uint32_t& value) {
    if (text.empty() || text[0] == '-' || text[0] == '+')
        return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long parsed = std::strtoul(text.c_str(), &end, 0);
    if (errno != 0 || end == text.c_str() || *end != '\0' || parsed > UINT32_MAX)
        return false;
    value = static_cast<uint32_t>(parsed);
    return true;
}

bool InBand(uint32_t frequency) {
    return std::find(std::begin(receiver_driver::kFrequencies),
                     std::end(receiver_driver::kFrequencies),
                     frequency) != std::end(receiver_driver::kFrequencies);
}

class Parser {
  public:
    ParseResult Run(const std::string& text) {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            ++m_line;
            if (!Line(Trim(line)))
                return Failed();
        }
        if (!EndEnsemble())
            return Failed();
        for (ScenarioEnsemble& ensemble : m_result.scenario.ensembles) {
            for (ScenarioService& service : ensemble.services) {
                if (service.rate == 0)
                    service.rate = DefaultRate(service.kind);
            }
        }
        m_result.ok = true;
        return m_result;
    }

  private:
    ParseResult Failed() {
        m_result.ok = false;
        m_result.scenario.ensembles.clear();
        return m_result;
    }

    bool Error(const std::string& what) {
        m_result.error = "line " + std::to_string(m_line) + ": " + what;
        return false;
    }

    bool Line(const std::string& line) {
        if (line.empty() || line[0] == '#')
            return true;
        if (line == "[ensemble]") {
            if (!EndEnsemble())
                return false;
            m_result.scenario.ensembles.emplace_back();
            m_ensembleLine = m_line;
            m_inService = false;
            return true;
        }
        if (line == "[service]") {
            ScenarioEnsemble* ensemble = Current();
            if (ensemble == nullptr)
                return Error("a service outside any ensemble");
            if (ensemble->services.size() == kMaxServices)
                return Error("more than 32 services in one ensemble");
            ensemble->services.emplace_back();
            m_inService = true;
            return true;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            return Error("expected a section or key = value");
        const std::string key = Trim(line.substr(0, equals));
        const std::string value = Trim(line.substr(equals + 1));
        if (Current() == nullptr)
            return Error("a key outside any section");
        return m_inService ? ServiceKey(key, value) : EnsembleKey(key, value);
    }

    ScenarioEnsemble* Current() {
        return m_result.scenario.ensembles.empty() ? nullptr : &m_result.scenario.ensembles.back();
    }

    bool Number(const std::string& key, const std::string& value, uint32_t& field) {
        if (!ParseNumber(value, field))
            return Error(key + " is not a number: " + value);
        return true;
    }

    bool EnsembleKey(const std::string& key, const std::string& value) {
        ScenarioEnsemble& e = *Current();
        if (key == "frequency")
            return Number(key, value, e.frequency);
        if (key == "id")
            return Number(key, value, e.id) &&
                   (e.id <= 0xFFFF || Error("id above 0xFFFF: " + value));
        if (key == "label") {
            e.label = value;
            return true;
        }
        if (key == "scan_signal")
            return Number(key, value, e.scanSignal);
        if (key == "ber")
            return Number(key, value, e.signal.ber);
        if (key == "cer")
            return Number(key, value, e.signal.cer);
        if (key == "snr")
            return Number(key, value, e.signal.snr);
        if (key == "rssi")
            return Number(key, value, e.signal.rssi);
        if (key == "fic_interval")
            return Number(key, value, e.ficIntervalMs);
        return Error("unknown ensemble key " + key);
    }

    bool ServiceKey(const std::string& key, const std::string& value) {
        ScenarioService& s = Current()->services.back();
        if (key == "id")
            return Number(key, value, s.id);
        if (key == "label") {
            s.label = value;
            return true;
        }
        if (key == "kind") {
            if (value == "video")
                s.kind = ServiceKind::kVideo;
            else if (value == "audio")
                s.kind = ServiceKind::kAudio;
            else if (value == "data")
                s.kind = ServiceKind::kData;
            else
                return Error("kind is video, audio or data, not " + value);
            return true;
        }
        if (key == "subchannel")
            return Number(key, value, s.subchannel) &&
                   (s.subchannel <= 255 || Error("subchannel above 255: " + value));
        if (key == "data_type")
            return Number(key, value, s.dataType);
        if (key == "component_kind")
            return Number(key, value, s.componentKind);
        if (key == "stream") {
            s.stream = value;
            return true;
        }
        if (key == "rate")
            return Number(key, value, s.rate);
        return Error("unknown service key " + key);
    }

    // Checks the ensemble that ends here.
    bool EndEnsemble() {
        ScenarioEnsemble* e = Current();
        if (e == nullptr)
            return true;
        const size_t line = m_line;
        m_line = m_ensembleLine;
        if (!InBand(e->frequency))
            return Error("the ensemble's frequency " + std::to_string(e->frequency) +
                         " is not in the band");
        for (size_t i = 0; i + 1 < m_result.scenario.ensembles.size(); ++i) {
            if (m_result.scenario.ensembles[i].frequency == e->frequency)
                return Error("a second ensemble on " + std::to_string(e->frequency));
        }
        std::set<uint32_t> subchannels;
        for (const ScenarioService& s : e->services) {
            if (!subchannels.insert(s.subchannel).second)
                return Error("two services on subchannel " + std::to_string(s.subchannel));
        }
        m_line = line;
        return true;
    }

    ParseResult m_result;
    size_t m_line = 0;
    size_t m_ensembleLine = 0;
    bool m_inService = false;
};

} // namespace

const ScenarioEnsemble* Scenario::Find(uint32_t frequency) const {
    for (const ScenarioEnsemble& ensemble : ensembles) {
        if (ensemble.frequency == frequency)
            return &ensemble;
    }
    return nullptr;
}

uint32_t DefaultRate(ServiceKind kind) {
    switch (kind) {
    case ServiceKind::kVideo:
        return 48000;
    case ServiceKind::kAudio:
        return 12000;
    case ServiceKind::kData:
        return 4000;
    }
    return 4000;
}

ParseResult ParseScenario(const std::string& text) {
    return Parser().Run(text);
}

} // namespace receiver_standin
