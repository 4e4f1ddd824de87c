// The stand-in receiver's broadcast as the driver serves it: the scenario
// with its labels in the driver's 8-bit form and every service's stream
// bytes loaded, and what the driver reports of a multiplex.
#pragma once

#include "scenario.h"

#include "common/receiver_driver.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace receiver_standin {

struct Broadcast {
    Scenario scenario;
    std::string error; // why the scenario could not be used, empty when it could
    // Stream bytes by the path a service names.
    std::map<std::string, std::vector<uint8_t>> streams;

    const std::vector<uint8_t>* StreamOf(const ScenarioService& service) const;
};

// Reads the scenario file and the stream files it names (relative to its
// folder). A scenario that cannot be read or parsed gives an empty band
// and the reason; a missing stream file leaves its service silent.
std::unique_ptr<Broadcast> LoadBroadcast(const std::wstring& scenarioPath);

// A UTF-8 label in the system's ANSI code page, cut to `bytes` bytes at a
// character boundary.
std::string AnsiLabel(const std::string& utf8, size_t bytes);

// The scan record of a multiplex (its first 32 services).
void FillScanRecord(const ScenarioEnsemble& ensemble, receiver_driver::ScanRecord& record);

} // namespace receiver_standin
