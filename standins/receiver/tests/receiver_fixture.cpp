#include "receiver_fixture.h"

#include <windows.h>

namespace receiver_test {

namespace {

bool WriteFileBytes(const std::wstring& path, const void* data, size_t size) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok =
        WriteFile(file, data, static_cast<DWORD>(size), &written, nullptr) && written == size;
    CloseHandle(file);
    return ok;
}

std::wstring Wide(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

} // namespace

TestBroadcast::TestBroadcast(const std::wstring& name, const std::string& scenario,
                             const Streams& streams) {
    m_folder = L"\\TEMP\\" + name + L"\\";
    CreateDirectoryW(m_folder.c_str(), nullptr);
    m_scenarioPath = m_folder + L"scenario.ini";
    bool written = WriteFileBytes(m_scenarioPath, scenario.data(), scenario.size());
    m_files.push_back(m_scenarioPath);
    for (const auto& stream : streams) {
        const std::wstring path = m_folder + Wide(stream.first);
        written = WriteFileBytes(path, stream.second.data(), stream.second.size()) && written;
        m_files.push_back(path);
    }
    SignalAsScenario();
    m_registration = std::make_unique<receiver_standin::ScopedReceiverDriver>(m_scenarioPath);
    m_ready = written && m_registration->registered() && m_shared.IsOpen();
}

TestBroadcast::~TestBroadcast() {
    SignalAsScenario();
    m_registration.reset();
    for (const std::wstring& file : m_files)
        DeleteFileW(file.c_str());
    RemoveDirectoryW(m_folder.c_str());
}

void TestBroadcast::SetSignal(uint32_t ber, uint32_t cer, uint32_t snr, uint32_t rssi) {
    m_shared.Change([&](receiver_standin::ReceiverState& s) {
        s.overrideSignal = 1;
        s.ber = ber;
        s.cer = cer;
        s.snr = snr;
        s.rssi = rssi;
    });
}

void TestBroadcast::SignalAsScenario() {
    m_shared.Change([](receiver_standin::ReceiverState& s) { s.overrideSignal = 0; });
}

receiver_standin::ReceiverState TestBroadcast::State() {
    return m_shared.Snapshot();
}

bool TestBroadcast::DecodesOneServiceFor(DWORD process, uint32_t frequency) {
    const receiver_standin::ReceiverState s = State();
    return process != 0 && s.holderProcess == process && s.tunedFrequency == frequency &&
           s.decodedSubchannels == 1;
}

std::vector<uint8_t> CountingStream(size_t size, uint32_t first) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>((first + i / 4) >> (8 * (i % 4)));
    return bytes;
}

bool IsLoopedPrefix(const std::vector<uint8_t>& received, const std::vector<uint8_t>& stream) {
    if (stream.empty())
        return received.empty();
    for (size_t i = 0; i < received.size(); ++i) {
        if (received[i] != stream[i % stream.size()])
            return false;
    }
    return true;
}

std::string TwoMultiplexScenario(uint32_t audioRate) {
    std::string scenario = R"([ensemble]
frequency = 183008
id = 0x3051
label = KBS Seoul
scan_signal = 700
ber = 1800
cer = 2600

[service]
id = 0xE0510011
label = KBS1 TV
kind = video
subchannel = 1
stream = kbs_video.bin

[service]
id = 0xE0510031
label = KBS Music
kind = audio
subchannel = 5
stream = kbs_audio.bin
rate = AUDIO_RATE

[service]
id = 0xF1E00248
label = KBS TPEG
kind = data
data_type = 4
component_kind = 60
subchannel = 9
stream = kbs_tpeg.bin
rate = 64000

[ensemble]
frequency = 207008
id = 0x3052
label = YTN DMB
scan_signal = 300

[service]
id = 0xE0520011
label = YTN TV
kind = video
subchannel = 2
stream = ytn_video.bin

[service]
id = 0xE0520031
label = YTN Radio
kind = audio
subchannel = 6
stream = ytn_audio.bin
rate = AUDIO_RATE

[service]
id = 0xF1E00448
label = YTN TPEG
kind = data
data_type = 4
component_kind = 5
subchannel = 10
stream = ytn_tpeg.bin
rate = 64000
)";
    const std::string rate = std::to_string(audioRate);
    for (size_t at = scenario.find("AUDIO_RATE"); at != std::string::npos;
         at = scenario.find("AUDIO_RATE"))
        scenario.replace(at, 10, rate);
    return scenario;
}

Streams TwoMultiplexStreams() {
    return {
        {"kbs_video.bin", CountingStream(100000, 0x10000000)},
        {"kbs_audio.bin", CountingStream(40000, 0x20000000)},
        {"kbs_tpeg.bin", CountingStream(300000, 0x30000000)},
        {"ytn_video.bin", CountingStream(100000, 0x40000000)},
        {"ytn_audio.bin", CountingStream(40000, 0x50000000)},
        {"ytn_tpeg.bin", CountingStream(300000, 0x60000000)},
    };
}

} // namespace receiver_test
