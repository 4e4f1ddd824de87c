#include "source_player.h"

#include "sim_control.h"

#include <algorithm>
#include <utility>

namespace ciplsim {

namespace {

using Clock = MediaClock::Clock;

} // namespace

SourcePlayer::SourcePlayer(std::mutex& engineLock, PlayerHost& host, std::wstring session,
                           uint64_t source, const MediaInfo& info)
    : m_lock(engineLock), m_host(host), m_session(std::move(session)), m_source(source),
      m_clock(info.durationMs), m_wake(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
    // Without its event the thread could not sleep; the source then stands
    // still, which the engine's own replies still describe.
    if (m_wake != nullptr)
        m_thread = std::thread(&SourcePlayer::Run, this);
}

SourcePlayer::~SourcePlayer() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_retired = true;
        Wake();
    }
    if (m_thread.joinable())
        m_thread.join();
    if (m_wake != nullptr)
        CloseHandle(m_wake);
}

void SourcePlayer::Retire() {
    m_retired = true;
    Wake();
}

void SourcePlayer::Wake() {
    if (m_wake != nullptr)
        SetEvent(m_wake);
}

int64_t SourcePlayer::PositionMs() const {
    return m_clock.PositionMs(Clock::now());
}

void SourcePlayer::Play(double speed) {
    if (m_clock.Running())
        return;
    const Clock::time_point now = Clock::now();
    if (m_atEnd) {
        m_clock.Seek(0, now);
        m_atEnd = false;
        m_resendCue = true;
    }
    m_speed = speed;
    m_clock.Start(speed, now);
    Wake();
}

void SourcePlayer::Pause() {
    m_clock.Stop(Clock::now());
    Wake();
}

void SourcePlayer::Stop() {
    if (m_shownCue >= 0) {
        m_host.PlayerEvent(m_session, m_source, L"CIPL_MPL_SubtitleText", L"", true);
        m_shownCue = -1;
    }
    const Clock::time_point now = Clock::now();
    m_clock.Stop(now);
    m_clock.Seek(0, now);
    m_atEnd = false;
    m_resendCue = true;
    Wake();
}

void SourcePlayer::Seek(int64_t positionMs) {
    m_clock.Seek(positionMs, Clock::now());
    m_atEnd = false;
    m_resendCue = true;
    Wake();
}

void SourcePlayer::EndNow() {
    const Clock::time_point now = Clock::now();
    m_clock.Seek(m_clock.DurationMs(), now);
    m_clock.Start(m_speed, now);
    Step();
}

void SourcePlayer::SetCues(std::vector<SubtitleCue> cues) {
    ClearCues();
    m_cues = std::move(cues);
    Wake();
}

void SourcePlayer::ClearCues() {
    if (m_shownCue >= 0)
        m_host.PlayerEvent(m_session, m_source, L"CIPL_MPL_SubtitleText", L"", true);
    m_cues.clear();
    m_shownCue = -1;
}

void SourcePlayer::Step() {
    if (m_retired || !m_clock.Running())
        return;
    const Clock::time_point now = Clock::now();
    const int64_t position = m_clock.PositionMs(now);
    if (!m_cues.empty()) {
        const int cue = ActiveCue(m_cues, position);
        if (cue != m_shownCue || (m_resendCue && cue >= 0)) {
            m_host.PlayerEvent(m_session, m_source, L"CIPL_MPL_SubtitleText",
                               cue >= 0 ? m_cues[cue].text : L"", true);
        }
        m_shownCue = cue;
        m_resendCue = false;
    }
    if (position >= m_clock.DurationMs()) {
        // The position stays at the end until the next play, seek or close.
        m_clock.Stop(now);
        m_atEnd = true;
        m_host.PlayerEvent(m_session, m_source, L"CIPL_MPL_CurrFileEOF", L"", false);
        m_host.PlayerEnded(m_session, m_source);
    }
}

DWORD SourcePlayer::MillisecondsToNext() const {
    if (m_retired || !m_clock.Running())
        return INFINITE;
    const Clock::time_point now = Clock::now();
    const int64_t position = m_clock.PositionMs(now);
    int64_t next = m_clock.DurationMs();
    for (const SubtitleCue& cue : m_cues) {
        if (cue.startMs > position)
            next = std::min(next, cue.startMs);
        else if (cue.endMs > position)
            next = std::min(next, cue.endMs);
    }
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(
        m_clock.TimeUntil(next, now) + std::chrono::milliseconds(1));
    return static_cast<DWORD>(std::min<int64_t>(wait.count(), 60 * 60 * 1000));
}

void SourcePlayer::Run() {
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_retired) {
        Step();
        const DWORD wait = MillisecondsToNext();
        lock.unlock();
        WaitForSingleObject(m_wake, wait);
        SimControl::Instance().Wakeup();
        lock.lock();
    }
}

} // namespace ciplsim
