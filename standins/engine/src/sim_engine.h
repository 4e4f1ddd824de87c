// SimEngine: one simulated media engine. It keeps named sessions with one
// source each, runs a media clock per source at the simulator's speed, and
// raises its events on a thread of its own, in the order they happened.
#pragma once

#include "avplay/cipl_manager.h"
#include "media_info.h"
#include "subtitle_file.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ciplsim {

class SimEngine {
  public:
    SimEngine();
    ~SimEngine();
    SimEngine(const SimEngine&) = delete;
    SimEngine& operator=(const SimEngine&) = delete;

    void SetEscapeChar(wchar_t escape);
    void SetEventCallback(void* context, CiplEventCallback callback);
    HRESULT OpenSession(const wchar_t* name);
    HRESULT CloseSession(const wchar_t* name);
    HRESULT SetSessionParam(const wchar_t* session, int paramId, const int32_t* values);
    HRESULT Execute(const wchar_t* session, const std::wstring& command, wchar_t* reply,
                    int replyCapacity, int32_t* outValue);
    // Stops the event thread; no event is delivered after it returns.
    // Harmless when repeated.
    void Shutdown();

    HRESULT EndOfFileNow();
    void RaiseEvent(const std::wstring& session, bool hasSession, const std::wstring& name,
                    const std::wstring& value, bool hasValue);

  private:
    using Clock = std::chrono::steady_clock;

    struct Source {
        std::wstring path;
        MediaInfo info;
        uint64_t generation = 0;
        bool played = false;
        bool picturesWritten = false;
        std::vector<std::wstring> picturePaths;
    };

    struct Session {
        bool opened = false;
        HWND videoWindow = nullptr;
        RECT videoRect = {};
        bool hasSource = false;
        Source source;
        // The playback state as reported: -1 none yet, 0 opened, 1 stopped,
        // 2 paused, 3 running.
        int state = -1;
        bool running = false;
        // The position when the clock last started or stopped.
        int64_t basePositionMs = 0;
        Clock::time_point runStart;
        double speed = 1.0;
        int selectedService = -1;
        bool videoOn = true;
        std::wstring equalizer;
        std::vector<SubtitleCue> cues;
        int shownCue = -1;
        // The source ended; the next play starts it from the beginning.
        bool atEnd = false;
    };

    struct Event {
        std::wstring session;
        bool hasSession;
        std::wstring name;
        std::wstring value;
        bool hasValue;
        uint64_t generation;
        int32_t id;
        std::vector<uint8_t> record1;
        std::vector<uint8_t> record2;
    };

    void Run();
    void Tick(const std::wstring& name, Session& session);
    Session& SessionFor(const wchar_t* name);
    std::wstring NameFor(const wchar_t* name) const;
    void Queue(const std::wstring& session, const std::wstring& name, const std::wstring& value,
               bool hasValue, uint64_t generation);
    // The id and records of an event, the records filled from the
    // session where they describe it.
    void DescribeEvent(Event& event, const Session* session) const;
    void Deliver(const Event& event, void* context, CiplEventCallback callback);
    void DropEvents(const std::wstring& session);
    void CloseSource(const std::wstring& name, Session& session);

    HRESULT Open(const std::wstring& name, Session& session, const std::vector<std::wstring>& words,
                 std::wstring* reply, int32_t* outValue);
    HRESULT Get(const std::wstring& name, Session& session, const std::wstring& property,
                std::wstring* reply, size_t capacity);
    HRESULT Set(const std::wstring& name, Session& session, const std::vector<std::wstring>& words);
    HRESULT Transport(const std::wstring& name, Session& session, const std::wstring& verb);
    std::wstring Id3Reply(Session& session, size_t capacity);
    std::wstring AudioInfoReply(const Session& session) const;
    std::wstring VideoInfoReply(const Session& session) const;

    int64_t PositionMs(const Session& session) const;
    void SetPositionMs(Session& session, int64_t positionMs);
    void SetState(const std::wstring& name, Session& session, int state);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_stop = false;
    bool m_shutDown = false;
    void* m_context = nullptr;
    CiplEventCallback m_callback = nullptr;
    wchar_t m_escape = kCiplEscapeChar;
    std::map<std::wstring, Session> m_sessions;
    std::wstring m_current = L"0";
    std::deque<Event> m_events;
    // The records of the event being delivered; spoilt after each callback,
    // whose records are valid only during the call.
    std::vector<uint8_t> m_deliveredRecord1;
    std::vector<uint8_t> m_deliveredRecord2;
    std::wstring m_cachePath;
    int m_volume = 50;
    uint64_t m_nextGeneration = 1;
    unsigned m_engineNumber;
};

} // namespace ciplsim
