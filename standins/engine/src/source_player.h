// SourcePlayer: one open source of a session as it plays. It decodes the
// source's sound to wave-out at real speed (or at the simulator's speed,
// taking every n-th sample) and its frames into the session's video window,
// shows its subtitle cues and reports its end. Its position follows the
// samples played, never running ahead of its clock; a source without sound
// this platform decodes (or a machine without a wave-out device) plays on
// its clock alone.
//
// It has a thread of its own, which sleeps until the next thing due (a
// block of sound, a frame, a cue, the end) while the source runs and
// without any limit while it does not. Every operation but the destructor
// runs with the engine's lock held; the thread takes the same lock for its
// work and reports through PlayerHost, with the lock held.
#pragma once

#include "audio_source.h"
#include "media_clock.h"
#include "media_info.h"
#include "subtitle_file.h"
#include "video_source.h"
#include "wave_output.h"

#include <windows.h>

#include <cstdint>
#include <memory>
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
                 std::wstring path, const MediaInfo& info);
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

    bool Running() const { return m_clock.Running() || m_startPending; }
    int64_t PositionMs() const;
    int64_t DurationMs() const { return m_clock.DurationMs(); }
    double Speed() const { return m_speed; }

    void SetCues(std::vector<SubtitleCue> cues);
    // Clears a shown cue.
    void ClearCues();

    // Call on the window's own thread, so that it can repaint frames.
    void SetVideoWindow(HWND window);
    void SetVideoOn(bool on);
    // 0 (silent) to 0xFFFF.
    void SetVolume(uint16_t level);

  private:
    void Run();
    // What is due now: sound to write, a frame to show, a cue to show or
    // clear, the end.
    void Step();
    void OpenMedia();
    void FeedSound(int64_t clockMs);
    // The sound's position: where its samples played up to.
    int64_t SoundPositionMs() const;
    bool SoundFinished() const;
    void RestartSound(int64_t positionMs);
    // Picks the frame at positionMs for the thread to draw.
    void ShowFrameAt(int64_t positionMs);
    // On the player's thread, without the lock.
    void DrawFrame(HWND window, long frame);
    void ClearFrame();
    void ShowCueAt(int64_t positionMs);
    // How long the thread may sleep; INFINITE while nothing is due.
    DWORD MillisecondsToNext() const;
    void Wake();

    std::mutex& m_lock;
    PlayerHost& m_host;
    const std::wstring m_session;
    const uint64_t m_source;
    const std::wstring m_path;
    const MediaInfo m_info;
    MediaClock m_clock;
    double m_speed = 1.0;
    bool m_atEnd = false;
    bool m_retired = false;

    // Sound and pictures, opened at the first play; the clock waits for
    // them.
    bool m_mediaOpened = false;
    bool m_startPending = false;
    std::unique_ptr<AudioSource> m_sound;
    std::unique_ptr<WaveOutput> m_output;
    uint16_t m_volume = 0xFFFF;
    // Where the sound was started or moved to, and the source frames
    // written since then.
    int64_t m_soundBaseMs = 0;
    int64_t m_framesWritten = 0;
    bool m_soundEnded = false;
    std::vector<uint8_t> m_decoded;
    std::vector<uint8_t> m_block;

    // Pictures.
    std::unique_ptr<VideoSource> m_video;
    HWND m_videoWindow = nullptr;
    bool m_videoOn = true;
    long m_shownFrame = -1;
    long m_frameToDraw = -1;

    std::vector<SubtitleCue> m_cues;
    // The cue shown, -1 none.
    int m_shownCue = -1;
    // After a seek the cue there is shown again.
    bool m_resendCue = false;

    HANDLE m_wake;
    std::thread m_thread;
};

} // namespace ciplsim
