// The simulator's settings, faults and log, shared by all its engines in
// the process.
#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace ciplsim {

class SimEngine;

class SimControl {
  public:
    static SimControl& Instance();

    HRESULT Apply(const std::wstring& line);

    double Speed();
    // The failure for a command or manager call, S_OK for none.
    HRESULT FailureFor(const std::wstring& text);
    int OpenFlag();
    int CurrentDevice();
    void VolumeRange(int* minimum, int* maximum, int* step);
    bool ReplyOverride(const std::wstring& command, std::wstring* reply);

    // The log in memory keeps the newest lines (a test clears it before what it
    // reads); the log file, when one is named, gets every line.
    static constexpr size_t kLogLinesKept = 4096;
    void Log(const std::wstring& line);
    std::wstring LogText();
    void ClearLog();

    void AddEngine(SimEngine* engine);
    void RemoveEngine(SimEngine* engine);
    SimEngine* NewestEngine();
    int EngineCount();
    void ThreadStarted();
    void ThreadEnded();
    int ThreadCount();
    void EventDelivered();
    int EventCount();
    // The engines' threads woke: an idle engine does not.
    void Wakeup();
    int WakeupCount();
    // What reached wave-out and the video windows: frames played, the
    // loudest sample written (16-bit units), the last volume set (0 to
    // 0xFFFF) and the pictures drawn.
    void AudioPlayed(int64_t frames);
    void AudioPeak(int peak);
    void AudioVolume(int level);
    void VideoFrameShown();
    // Appends a chunk to the wave-out record, when one is kept.
    void RecordWave(const char (&tag)[5], const void* bytes, size_t size);
    int Stat(const std::wstring& name);
    // Time spent inside Execute, for benchmarks that compare the caller's
    // own time with the engine's.
    void AddExecuteTime(int64_t microseconds);
    int64_t ExecuteMicroseconds();

  private:
    SimControl();
    void ClearFaults();

    std::recursive_mutex m_mutex;
    double m_speed = 1.0;
    std::vector<std::pair<std::wstring, HRESULT>> m_failures;
    int m_openFlag = 0;
    int m_currentDevice = 0;
    int m_volumeMin = 0;
    int m_volumeMax = 100;
    int m_volumeStep = 1;
    std::map<std::wstring, std::wstring> m_replies;
    // The newest lines only: the engine runs for the unit's whole session, and
    // a log kept whole grows with every command the media library sends.
    std::deque<std::wstring> m_log;
    std::wstring m_logFile;
    std::wstring m_waveRecord;
    std::vector<SimEngine*> m_engines;
    int m_threads = 0;
    int m_events = 0;
    int m_wakeups = 0;
    int64_t m_audioFrames = 0;
    int m_audioPeak = 0;
    int m_audioVolume = -1;
    int m_videoFrames = 0;
    int64_t m_executeMicroseconds = 0;
};

// Undoes the control text escapes \t, \n, \e and \\.
std::wstring UnescapeControlText(const std::wstring& text, wchar_t escape);

} // namespace ciplsim
