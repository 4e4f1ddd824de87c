// A broadcast of a test's own for the stand-in receiver: a scenario and
// its stream files written under "\TEMP\<name>\", with the driver
// registered to broadcast it for the fixture's life, and the receiver's
// shared state to look at and change.
#pragma once

#include "receiver_registration.h"
#include "receiver_state.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace receiver_test {

using Streams = std::map<std::string, std::vector<uint8_t>>;

class TestBroadcast {
  public:
    TestBroadcast(const std::wstring& name, const std::string& scenario, const Streams& streams);
    ~TestBroadcast();
    TestBroadcast(const TestBroadcast&) = delete;
    TestBroadcast& operator=(const TestBroadcast&) = delete;

    // Written and registered.
    bool Ready() const { return m_ready; }
    const std::wstring& ScenarioPath() const { return m_scenarioPath; }

    // Every multiplex reports these figures until SignalAsScenario.
    void SetSignal(uint32_t ber, uint32_t cer, uint32_t snr = 20, uint32_t rssi = 60);
    void SignalAsScenario();
    receiver_standin::ReceiverState State();
    // `process` (not 0) holds the receiver, tuned to `frequency`, and
    // decodes one subchannel: the traffic shell's TPEG service alone.
    bool DecodesOneServiceFor(DWORD process, uint32_t frequency);

  private:
    std::wstring m_folder;
    std::wstring m_scenarioPath;
    std::vector<std::wstring> m_files;
    std::unique_ptr<receiver_standin::ScopedReceiverDriver> m_registration;
    receiver_standin::SharedReceiver m_shared;
    bool m_ready = false;
};

// Bytes whose order is easy to check: little-endian 32-bit counters from
// `first`, `size` bytes of them.
std::vector<uint8_t> CountingStream(size_t size, uint32_t first);

// True when `received` is the start of `stream` played in a loop.
bool IsLoopedPrefix(const std::vector<uint8_t>& received, const std::vector<uint8_t>& stream);

// Two multiplexes and an empty band around them, with the stream files
// their services name:
//   183008 kHz, id 0x3051 "KBS Seoul", scan signal 700:
//     0xE0510011 "KBS1 TV" video, subchannel 1, kbs_video.bin
//     0xE0510031 "KBS Music" audio, subchannel 5, kbs_audio.bin
//     0xF1E00248 "KBS TPEG" packet data (component kind 60), subchannel 9, kbs_tpeg.bin
//   207008 kHz, id 0x3052 "YTN DMB", scan signal 300:
//     0xE0520011 "YTN TV" video, subchannel 2, ytn_video.bin
//     0xE0520031 "YTN Radio" audio, subchannel 6, ytn_audio.bin
//     0xF1E00448 "YTN TPEG" packet data (component kind 5), subchannel 10, ytn_tpeg.bin
// The TPEG services carry 64000 bytes a second, so a batch for the
// decoder is gathered within a second; the audio services `audioRate`.
std::string TwoMultiplexScenario(uint32_t audioRate = 12000);
Streams TwoMultiplexStreams();

} // namespace receiver_test
