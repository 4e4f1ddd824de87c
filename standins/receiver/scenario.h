// What the stand-in receiver broadcasts: a scenario file of multiplexes
// (ensembles) on the band's frequencies, each with its signal figures and
// services, and for each service the file whose bytes it carries.
//
//   # a comment; blank lines are ignored
//   [ensemble]              a multiplex; the [service] sections after it are its own
//   frequency = 183008      kHz, one of the band's 21 frequencies
//   id = 0x3051             ensemble id (decimal or 0x hex)
//   label = KBS Seoul       at most 17 bytes in the ANSI code page
//   scan_signal = 420       what the driver reports right after a scan
//   ber = 1800              signal status: BER, CER, SNR, RSSI
//   cer = 2600
//   snr = 21
//   rssi = 58
//   fic_interval = 0        ms between FIC areas handed out, 0 for none
//
//   [service]
//   id = 0xE0510011         service id
//   label = KBS1 TV
//   kind = video            video, audio or data
//   subchannel = 1          0 to 255, one per multiplex
//   data_type = 4           data services: the driver's data type (2, 3, 4)
//   component_kind = 60     data type 4: 60 or 5
//   stream = kbs1.ts        bytes it carries, looped; relative to the scenario's folder
//   rate = 48000            bytes per second it carries
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace receiver_standin {

enum class ServiceKind { kVideo, kAudio, kData };

struct ScenarioService {
    uint32_t id = 0;
    std::string label; // UTF-8 as written
    ServiceKind kind = ServiceKind::kAudio;
    uint32_t subchannel = 0;
    uint32_t dataType = 4;
    uint32_t componentKind = 60;
    std::string stream; // as written
    uint32_t rate = 0;  // bytes per second; 0 until the kind's default is applied
};

struct SignalFigures {
    uint32_t ber = 1500;
    uint32_t cer = 2500;
    uint32_t snr = 20;
    uint32_t rssi = 60;
};

struct ScenarioEnsemble {
    uint32_t frequency = 0;
    uint32_t id = 0;
    std::string label;
    uint32_t scanSignal = 0;
    SignalFigures signal;
    uint32_t ficIntervalMs = 0;
    std::vector<ScenarioService> services;
};

struct Scenario {
    std::vector<ScenarioEnsemble> ensembles;

    // The multiplex on a frequency, or null.
    const ScenarioEnsemble* Find(uint32_t frequency) const;
};

// The default rate of a kind of service, bytes per second.
uint32_t DefaultRate(ServiceKind kind);

struct ParseResult {
    bool ok = false;
    std::string error; // "line N: what is wrong"
    Scenario scenario;
};

// Parses a scenario's text. A multiplex without a frequency of the band, a
// second multiplex on one frequency, more than 32 services in one, two
// services on one subchannel, an unknown key or a value that is no number
// where one is due are errors.
ParseResult ParseScenario(const std::string& text);

} // namespace receiver_standin
