#include "sim_control.h"

#include "command_text.h"
#include "sim_engine.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace ciplsim {

namespace {

bool StartsWith(const std::wstring& text, const std::wstring& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::wstring EnvironmentText(const wchar_t* name) {
    wchar_t buffer[4096];
    const DWORD length = GetEnvironmentVariableW(name, buffer, 4096);
    if (length == 0 || length >= 4096)
        return std::wstring();
    return std::wstring(buffer, length);
}

} // namespace

std::wstring UnescapeControlText(const std::wstring& text, wchar_t escape) {
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const wchar_t next = text[++i];
        out += next == L't' ? L'\t' : next == L'n' ? L'\n' : next == L'e' ? escape : next;
    }
    return out;
}

SimControl& SimControl::Instance() {
    static SimControl control;
    return control;
}

SimControl::SimControl() {
    m_logFile = EnvironmentText(L"CIPLSIM_LOG");
    const std::wstring lines = EnvironmentText(L"CIPLSIM_CONTROL");
    size_t start = 0;
    while (start < lines.size()) {
        size_t end = lines.find(L';', start);
        if (end == std::wstring::npos)
            end = lines.size();
        if (end > start)
            Apply(lines.substr(start, end - start));
        start = end + 1;
    }
}

void SimControl::ClearFaults() {
    m_failures.clear();
    m_openFlag = 0;
    m_currentDevice = 0;
    m_volumeMin = 0;
    m_volumeMax = 100;
    m_volumeStep = 1;
    m_replies.clear();
}

HRESULT SimControl::Apply(const std::wstring& line) {
    const std::vector<std::wstring> words = SplitCommand(line);
    if (words.empty())
        return E_INVALIDARG;
    const std::wstring& verb = words[0];
    if (verb == L"eof" || verb == L"event") {
        SimEngine* engine = NewestEngine();
        if (engine == nullptr)
            return E_FAIL;
        if (verb == L"eof")
            return engine->EndOfFileNow();
        const std::wstring desc = TextAfterWords(line, 1);
        const size_t bar1 = desc.find(L'|');
        if (bar1 == std::wstring::npos)
            return E_INVALIDARG;
        const size_t bar2 = desc.find(L'|', bar1 + 1);
        const std::wstring session = desc.substr(0, bar1);
        const std::wstring name = desc.substr(
            bar1 + 1, bar2 == std::wstring::npos ? std::wstring::npos : bar2 - bar1 - 1);
        const bool hasValue = bar2 != std::wstring::npos;
        engine->RaiseEvent(session, session != L"-", name, hasValue ? desc.substr(bar2 + 1) : L"",
                           hasValue);
        return S_OK;
    }

    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (verb == L"speed" && words.size() == 2) {
        const double speed = _wtof(words[1].c_str());
        if (speed <= 0)
            return E_INVALIDARG;
        m_speed = speed;
    } else if (verb == L"fail" && words.size() >= 2) {
        const std::wstring rest = TextAfterWords(line, 1);
        HRESULT hr = E_FAIL;
        std::wstring command = rest;
        const size_t blank = rest.rfind(L' ');
        if (blank != std::wstring::npos && StartsWith(rest.substr(blank + 1), L"0x")) {
            hr = static_cast<HRESULT>(wcstoul(rest.c_str() + blank + 1, nullptr, 16));
            command = rest.substr(0, blank);
        }
        m_failures.emplace_back(command, hr);
    } else if (verb == L"openflag" && words.size() == 2) {
        m_openFlag = _wtoi(words[1].c_str());
    } else if (verb == L"cdevice" && words.size() == 2) {
        m_currentDevice = _wtoi(words[1].c_str());
    } else if (verb == L"volumerange" && words.size() == 4) {
        m_volumeMin = _wtoi(words[1].c_str());
        m_volumeMax = _wtoi(words[2].c_str());
        m_volumeStep = _wtoi(words[3].c_str());
    } else if (verb == L"reply") {
        const std::wstring rest = TextAfterWords(line, 1);
        const size_t bar = rest.find(L'|');
        if (bar == std::wstring::npos)
            return E_INVALIDARG;
        m_replies[rest.substr(0, bar)] = UnescapeControlText(rest.substr(bar + 1), 26);
    } else if (verb == L"clear") {
        ClearFaults();
    } else if (verb == L"waverecord") {
        m_waveRecord = TextAfterWords(line, 1);
    } else if (verb == L"resetstats") {
        m_audioFrames = 0;
        m_audioPeak = 0;
        m_audioVolume = -1;
        m_videoFrames = 0;
    } else {
        return E_INVALIDARG;
    }
    return S_OK;
}

double SimControl::Speed() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_speed;
}

HRESULT SimControl::FailureFor(const std::wstring& text) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const auto& failure : m_failures) {
        if (StartsWith(text, failure.first))
            return failure.second;
    }
    return S_OK;
}

int SimControl::OpenFlag() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_openFlag;
}

int SimControl::CurrentDevice() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_currentDevice;
}

void SimControl::VolumeRange(int* minimum, int* maximum, int* step) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    *minimum = m_volumeMin;
    *maximum = m_volumeMax;
    *step = m_volumeStep;
}

bool SimControl::ReplyOverride(const std::wstring& command, std::wstring* reply) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto found = m_replies.find(command);
    if (found == m_replies.end())
        return false;
    *reply = found->second;
    return true;
}

void SimControl::Log(const std::wstring& line) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_log.push_back(line);
    if (m_log.size() > kLogLinesKept)
        m_log.pop_front();
    if (m_logFile.empty())
        return;
    FILE* file = _wfopen(m_logFile.c_str(), L"ab");
    if (file == nullptr)
        return;
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()),
                                          nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0)
        WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), &utf8[0],
                            bytes, nullptr, nullptr);
    utf8 += '\n';
    fwrite(utf8.data(), 1, utf8.size(), file);
    fclose(file);
}

std::wstring SimControl::LogText() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    std::wstring text;
    for (size_t i = 0; i < m_log.size(); ++i) {
        if (i > 0)
            text += L'\n';
        text += m_log[i];
    }
    return text;
}

void SimControl::ClearLog() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_log.clear();
}

void SimControl::AddEngine(SimEngine* engine) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_engines.push_back(engine);
}

void SimControl::RemoveEngine(SimEngine* engine) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (auto it = m_engines.begin(); it != m_engines.end(); ++it) {
        if (*it == engine) {
            m_engines.erase(it);
            return;
        }
    }
}

SimEngine* SimControl::NewestEngine() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_engines.empty() ? nullptr : m_engines.back();
}

int SimControl::EngineCount() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return static_cast<int>(m_engines.size());
}

void SimControl::ThreadStarted() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    ++m_threads;
}

void SimControl::ThreadEnded() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    --m_threads;
}

int SimControl::ThreadCount() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_threads;
}

void SimControl::EventDelivered() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    ++m_events;
}

void SimControl::AddExecuteTime(int64_t microseconds) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_executeMicroseconds += microseconds;
}

int64_t SimControl::ExecuteMicroseconds() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_executeMicroseconds;
}

void SimControl::Wakeup() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    ++m_wakeups;
}

int SimControl::WakeupCount() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_wakeups;
}

void SimControl::AudioPlayed(int64_t frames) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_audioFrames += frames;
}

void SimControl::AudioPeak(int peak) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_audioPeak = std::max(m_audioPeak, peak);
}

void SimControl::AudioVolume(int level) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_audioVolume = level;
}

void SimControl::VideoFrameShown() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    ++m_videoFrames;
}

void SimControl::RecordWave(const char (&tag)[5], const void* bytes, size_t size) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_waveRecord.empty() || size > UINT32_MAX)
        return;
    FILE* file = _wfopen(m_waveRecord.c_str(), L"ab");
    if (file == nullptr)
        return;
    const uint32_t length = static_cast<uint32_t>(size);
    const uint8_t header[8] = {
        static_cast<uint8_t>(tag[0]),       static_cast<uint8_t>(tag[1]),
        static_cast<uint8_t>(tag[2]),       static_cast<uint8_t>(tag[3]),
        static_cast<uint8_t>(length),       static_cast<uint8_t>(length >> 8),
        static_cast<uint8_t>(length >> 16), static_cast<uint8_t>(length >> 24)};
    fwrite(header, 1, sizeof header, file);
    fwrite(bytes, 1, size, file);
    fclose(file);
}

int SimControl::Stat(const std::wstring& name) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (name == L"engines")
        return static_cast<int>(m_engines.size());
    if (name == L"threads")
        return m_threads;
    if (name == L"events")
        return m_events;
    if (name == L"wakeups")
        return m_wakeups;
    if (name == L"execute_us")
        return static_cast<int>(m_executeMicroseconds);
    if (name == L"audio_frames")
        return static_cast<int>(std::min<int64_t>(m_audioFrames, INT32_MAX));
    if (name == L"audio_peak")
        return m_audioPeak;
    if (name == L"audio_volume")
        return m_audioVolume;
    if (name == L"video_frames")
        return m_videoFrames;
    return -1;
}

int SimControl::EventCount() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_events;
}

} // namespace ciplsim
