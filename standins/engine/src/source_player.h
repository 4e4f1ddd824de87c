// SourcePlayer: one open source of a session as it plays: its clock, the
// subtitle cues it shows and its end. It has a thread of its own that
// sleeps until the next thing due (a cue, the end) while the source runs,
// and without any limit while it does not.
//
// Every operation but the destructor runs with the engine's lock held; the
// thread takes the same lock for its work and reports through PlayerHost,
// with the lock held.
#pragma once

#include "media_clock.h"
#include "media_info.h"
#include "subtitle_file.h"

#include <windows.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ciplsim {

class PlayerHost {
  public:
    virtual ~PlayerHost() = default;
    // An event of the source (subtitle text, end of file).
    virtual void PlayerEvent(const std::wstring& session, uint64_t source, const wchar_t* name,
                             const std::wstring& value, bool hasValue) = 0;
    // The source reached its end and stopped there.
    virtual void PlayerEnded(const std::wstring& session, uint64_t source) = 0;
};

class SourcePlayer {
  public:
    SourcePlayer(std::mutex& engineLock, PlayerHost& host, std::wstring session, uint64_t source,
                 const MediaInfo& info);
    // Ends the thread; call without the engine's lock.
    ~SourcePlayer();
    SourcePlayer(const SourcePlayer&) = delete;
    SourcePlayer& operator=(const SourcePlayer&) = delete;

    // Nothing more is reported from here on; the destructor follows.
    void Retire();

    // From where it stands, or from the beginning after the end.
    void Play(double speed);
    void Pause();
    // Back to the beginning, not running.
    void Stop();
    void Seek(int64_t positionMs);
    // The end, now (the simulator's "eof").
    void EndNow();

    bool Running() const { return m_clock.Running(); }
    int64_t PositionMs() const;
    int64_t DurationMs() const { return m_clock.DurationMs(); }
    double Speed() const { return m_speed; }

    void SetCues(std::vector<SubtitleCue> cues);
    // Clears a shown cue.
    void ClearCues();

  private:
    void Run();
    // What is due now: a cue to show or clear, the end.
    void Step();
    DWORD MillisecondsToNext() const;
    void Wake();

    std::mutex& m_lock;
    PlayerHost& m_host;
    const std::wstring m_session;
    const uint64_t m_source;
    MediaClock m_clock;
    double m_speed = 1.0;
    bool m_atEnd = false;
    std::vector<SubtitleCue> m_cues;
    // The cue shown, -1 none.
    int m_shownCue = -1;
    // After a seek the cue there is shown again.
    bool m_resendCue = false;
    bool m_retired = false;
    HANDLE m_wake;
    std::thread m_thread;
};

} // namespace ciplsim
