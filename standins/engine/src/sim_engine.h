// SimEngine: one simulated media engine. It keeps named sessions with one
// source each; each open source has a player of its own (source_player.h)
// that keeps its clock and its cues. The engine raises its events on a
// thread of its own, in the order they happened, and that thread sleeps
// while there is nothing to deliver.
//
// The commands are in sim_commands.cpp, the rest here.
#pragma once

#include "avplay/cipl_manager.h"
#include "media_info.h"
#include "source_player.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ciplsim {

class SimEngine : private PlayerHost {
  public:
    SimEngine();
    ~SimEngine() override;
    SimEngine(const SimEngine&) = delete;
    SimEngine& operator=(const SimEngine&) = delete;

    void SetEscapeChar(wchar_t escape);
    void SetEventCallback(void* context, CiplEventCallback callback);
    HRESULT OpenSession(const wchar_t* name);
    HRESULT CloseSession(const wchar_t* name);
    HRESULT SetSessionParam(const wchar_t* session, int paramId, const int32_t* values);
    HRESULT Execute(const wchar_t* session, const std::wstring& command, wchar_t* reply,
                    int replyCapacity, int32_t* outValue);
    // Stops the event thread and every player; no event is delivered after
    // it returns. Harmless when repeated.
    void Shutdown();

    HRESULT EndOfFileNow();
    void RaiseEvent(const std::wstring& session, bool hasSession, const std::wstring& name,
                    const std::wstring& value, bool hasValue);

  private:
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
        // Set while a source is open.
        std::unique_ptr<SourcePlayer> player;
        Source source;
        // The playback state as reported: -1 none yet, 0 opened, 1 stopped,
        // 2 paused, 3 running.
        int state = -1;
        int selectedService = -1;
        bool videoOn = true;
        std::wstring equalizer;
    };

    struct Event {
        std::wstring session;
        bool hasSession;
        std::wstring name;
        std::wstring value;
        bool hasValue;
        // The source it belongs to; 0 for none, which no close drops.
        uint64_t generation;
        int32_t id;
        std::vector<uint8_t> record1;
        std::vector<uint8_t> record2;
    };

    // PlayerHost, with m_mutex held.
    void PlayerEvent(const std::wstring& session, uint64_t source, const wchar_t* name,
                     const std::wstring& value, bool hasValue) override;
    void PlayerEnded(const std::wstring& session, uint64_t source) override;

    void Run();
    Session& SessionFor(const wchar_t* name);
    std::wstring NameFor(const wchar_t* name) const;
    void Queue(const std::wstring& session, const std::wstring& name, const std::wstring& value,
               bool hasValue, uint64_t generation);
    // The id and records of an event, the records filled from the
    // session where they describe it.
    void DescribeEvent(Event& event, const Session* session) const;
    void Deliver(const Event& event, void* context, CiplEventCallback callback);
    void DropEvents(const std::wstring& session);
    // Closes the session's source; its player ends once the lock is given
    // up (ReleaseRetired).
    void CloseSource(const std::wstring& name, Session& session);
    // Ends the players of closed sources; call without m_mutex.
    void ReleaseRetired(std::unique_lock<std::mutex>& lock);

    HRESULT RunCommand(const wchar_t* sessionName, const std::vector<std::wstring>& words,
                       const std::wstring& command, std::wstring* reply, size_t capacity,
                       int32_t* outValue);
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
    // The engine's volume as a wave-out level, 0 to 0xFFFF.
    uint16_t VolumeLevel() const;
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
    // Players of closed sources, ended once the lock is given up.
    std::vector<std::unique_ptr<SourcePlayer>> m_retired;
    std::wstring m_cachePath;
    int m_volume = 50;
    uint64_t m_nextGeneration = 1;
    unsigned m_engineNumber;
};

// The engine's numbers and names, shared by its two files.
namespace engine_state {
constexpr int kOpened = 0;
constexpr int kStopped = 1;
constexpr int kPaused = 2;
constexpr int kRunning = 3;
constexpr const wchar_t* kNames[] = {L"Opened", L"Stopped", L"Paused", L"Running"};
constexpr int kServiceCount = 1;
constexpr int kDeviceCount = 1;
} // namespace engine_state

} // namespace ciplsim
