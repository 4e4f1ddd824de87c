#include "source_player.h"

#include "sim_control.h"
#include "video_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace ciplsim {

namespace {

using Clock = MediaClock::Clock;

// Each wave-out buffer holds this much of real time.
constexpr int64_t kBlockMs = 50;
// Sound is written this far (real time) ahead of the clock.
constexpr int64_t kLeadMs = 150;
constexpr DWORD kLongestWaitMs = 60 * 60 * 1000;

// The loudest sample of a block, in 16-bit units.
int Peak(const uint8_t* pcm, size_t bytes, int bitsPerSample) {
    int peak = 0;
    if (bitsPerSample == 8) {
        for (size_t i = 0; i < bytes; ++i)
            peak = std::max(peak, std::abs(int(pcm[i]) - 128) * 256);
        return peak;
    }
    for (size_t i = 0; i + 1 < bytes; i += 2)
        peak = std::max(peak, std::abs(int(int16_t(pcm[i] | (pcm[i + 1] << 8)))));
    return peak;
}

} // namespace

SourcePlayer::SourcePlayer(std::mutex& engineLock, PlayerHost& host, std::wstring session,
                           uint64_t source, std::wstring path, const MediaInfo& info)
    : m_lock(engineLock), m_host(host), m_session(std::move(session)), m_source(source),
      m_path(std::move(path)), m_info(info), m_clock(info.durationMs),
      m_wake(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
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
    ClearFrame();
    m_output.reset();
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
    const int64_t clockMs = m_clock.PositionMs(Clock::now());
    if (m_output == nullptr || SoundFinished())
        return clockMs;
    return std::min(clockMs, SoundPositionMs());
}

int64_t SourcePlayer::SoundPositionMs() const {
    const double rate = m_sound->Format().nSamplesPerSec;
    return m_soundBaseMs + static_cast<int64_t>(static_cast<double>(m_output->PlayedFrames()) *
                                                m_speed * 1000 / rate);
}

bool SourcePlayer::SoundFinished() const {
    return m_soundEnded && m_output->Idle();
}

void SourcePlayer::Play(double speed) {
    if (m_clock.Running() || m_startPending)
        return;
    const Clock::time_point now = Clock::now();
    if (m_atEnd) {
        m_clock.Seek(0, now);
        m_atEnd = false;
        m_resendCue = true;
        RestartSound(0);
        m_shownFrame = -1;
    }
    m_speed = speed;
    if (!m_mediaOpened) {
        // The clock starts once the sound can follow it (the player's
        // thread opens the source's sound and pictures first).
        m_startPending = true;
        Wake();
        return;
    }
    m_clock.Start(speed, now);
    if (m_output != nullptr)
        m_output->Restart();
    Wake();
}

void SourcePlayer::Pause() {
    m_startPending = false;
    m_clock.Stop(Clock::now());
    if (m_output != nullptr)
        m_output->Pause();
    Wake();
}

void SourcePlayer::Stop() {
    if (m_shownCue >= 0) {
        m_host.PlayerEvent(m_session, m_source, L"CIPL_MPL_SubtitleText", L"", true);
        m_shownCue = -1;
    }
    const Clock::time_point now = Clock::now();
    m_startPending = false;
    m_clock.Stop(now);
    m_clock.Seek(0, now);
    m_atEnd = false;
    m_resendCue = true;
    RestartSound(0);
    ClearFrame();
    Wake();
}

void SourcePlayer::Seek(int64_t positionMs) {
    m_clock.Seek(positionMs, Clock::now());
    m_atEnd = false;
    m_resendCue = true;
    RestartSound(m_clock.PositionMs(Clock::now()));
    // The frame there is shown, while paused too.
    m_shownFrame = -1;
    Wake();
}

void SourcePlayer::EndNow() {
    const Clock::time_point now = Clock::now();
    m_clock.Seek(m_clock.DurationMs(), now);
    m_clock.Start(m_speed, now);
    if (m_output != nullptr) {
        m_output->Reset();
        m_soundEnded = true;
    }
    Step();
    Wake();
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

void SourcePlayer::SetVideoWindow(HWND window) {
    if (window == m_videoWindow)
        return;
    ClearFrame();
    m_videoWindow = window;
    video_painter::Attach(window);
    m_shownFrame = -1;
    Wake();
}

void SourcePlayer::SetVideoOn(bool on) {
    if (on == m_videoOn)
        return;
    m_videoOn = on;
    if (!on)
        ClearFrame();
    m_shownFrame = -1;
    Wake();
}

void SourcePlayer::SetVolume(uint16_t level) {
    m_volume = level;
    if (m_output != nullptr) {
        m_output->SetVolume(level);
        SimControl::Instance().AudioVolume(level);
    }
}

void SourcePlayer::OpenMedia() {
    m_mediaOpened = true;
    m_sound = OpenAudioSource(m_path, m_info);
    if (m_sound != nullptr) {
        const WAVEFORMATEX& format = m_sound->Format();
        const size_t frames = static_cast<size_t>(format.nSamplesPerSec * kBlockMs / 1000) + 1;
        auto output = std::make_unique<WaveOutput>();
        if (output->Open(format, frames * format.nBlockAlign)) {
            m_output = std::move(output);
            m_output->SetVolume(m_volume);
            SimControl::Instance().AudioVolume(m_volume);
            RestartSound(m_clock.PositionMs(Clock::now()));
        }
    }
    if (m_info.hasVideo)
        m_video = VideoSource::Open(m_path);
}

void SourcePlayer::RestartSound(int64_t positionMs) {
    if (m_output == nullptr)
        return;
    m_output->Reset();
    m_sound->Seek(positionMs);
    m_soundBaseMs = positionMs;
    m_framesWritten = 0;
    m_soundEnded = false;
    if (m_clock.Running())
        m_output->Restart();
    else
        m_output->Pause();
}

void SourcePlayer::FeedSound(int64_t clockMs) {
    SimControl::Instance().AudioPlayed(m_output->Reclaim());
    const WAVEFORMATEX& format = m_sound->Format();
    const int64_t rate = format.nSamplesPerSec;
    const size_t frameBytes = format.nBlockAlign;
    const int64_t blockFrames = std::max<int64_t>(1, rate * kBlockMs / 1000);
    while (!m_soundEnded && m_output->HasFreeBuffer()) {
        const int64_t nextMs = m_soundBaseMs + m_framesWritten * 1000 / rate;
        if (nextMs >= m_clock.DurationMs()) {
            m_soundEnded = true;
            break;
        }
        // Paced by the clock: a device that plays at once (or none that
        // keeps time) never runs ahead of real time.
        if (nextMs > clockMs + static_cast<int64_t>(kLeadMs * m_speed))
            break;
        const int64_t wanted = std::max<int64_t>(1, std::llround(blockFrames * m_speed));
        const int64_t left = (m_clock.DurationMs() - nextMs) * rate / 1000 + 1;
        const size_t bytes = static_cast<size_t>(std::min(wanted, left)) * frameBytes;
        m_decoded.resize(bytes);
        size_t got = 0;
        while (got < bytes) {
            const size_t read = m_sound->Read(m_decoded.data() + got, bytes - got);
            if (read == 0)
                break;
            got += read;
        }
        const size_t frames = got / frameBytes;
        if (frames == 0) {
            m_soundEnded = true;
            break;
        }
        // Above real speed every n-th frame is played.
        const size_t outFrames =
            std::max<size_t>(1, static_cast<size_t>(static_cast<double>(frames) / m_speed));
        m_block.resize(outFrames * frameBytes);
        for (size_t j = 0; j < outFrames; ++j) {
            const size_t from = std::min(frames - 1, static_cast<size_t>(j * m_speed));
            std::memcpy(&m_block[j * frameBytes], &m_decoded[from * frameBytes], frameBytes);
        }
        SimControl::Instance().AudioPeak(
            Peak(m_block.data(), m_block.size(), format.wBitsPerSample));
        if (!m_output->Write(m_block.data(), m_block.size()))
            break;
        m_framesWritten += static_cast<int64_t>(frames);
        if (got < bytes)
            m_soundEnded = true;
    }
}

void SourcePlayer::ShowFrameAt(int64_t positionMs) {
    if (m_video == nullptr || m_videoWindow == nullptr || !m_videoOn)
        return;
    const long frame = m_video->FrameAt(positionMs);
    if (frame == m_shownFrame)
        return;
    m_shownFrame = frame;
    m_frameToDraw = frame;
}

void SourcePlayer::DrawFrame(HWND window, long frame) {
    if (const BITMAPINFOHEADER* picture = m_video->Frame(frame)) {
        video_painter::Show(window, picture);
        SimControl::Instance().VideoFrameShown();
    }
}

void SourcePlayer::ClearFrame() {
    if (m_videoWindow != nullptr)
        video_painter::Clear(m_videoWindow);
    m_shownFrame = -1;
}

void SourcePlayer::ShowCueAt(int64_t positionMs) {
    if (m_cues.empty())
        return;
    const int cue = ActiveCue(m_cues, positionMs);
    if (cue != m_shownCue || (m_resendCue && cue >= 0)) {
        m_host.PlayerEvent(m_session, m_source, L"CIPL_MPL_SubtitleText",
                           cue >= 0 ? m_cues[cue].text : L"", true);
    }
    m_shownCue = cue;
    m_resendCue = false;
}

void SourcePlayer::Step() {
    if (m_retired)
        return;
    if (m_startPending) {
        if (!m_mediaOpened)
            OpenMedia();
        m_startPending = false;
        m_clock.Start(m_speed, Clock::now());
        if (m_output != nullptr)
            m_output->Restart();
    }
    if (!m_clock.Running()) {
        // A seek while paused shows the frame it lands on.
        if (m_mediaOpened)
            ShowFrameAt(m_clock.PositionMs(Clock::now()));
        return;
    }
    const Clock::time_point now = Clock::now();
    const int64_t clockMs = m_clock.PositionMs(now);
    if (m_output != nullptr)
        FeedSound(clockMs);
    const int64_t position = PositionMs();
    ShowFrameAt(position);
    ShowCueAt(position);
    const bool soundDone = m_output == nullptr || SoundFinished();
    if (clockMs >= m_clock.DurationMs() && soundDone) {
        if (m_output != nullptr)
            SimControl::Instance().AudioPlayed(m_output->Reclaim());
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
    if (m_video != nullptr && m_shownFrame >= 0 && m_shownFrame + 1 < m_video->FrameCount())
        next = std::min(next, std::max(position, m_video->StartOf(m_shownFrame + 1)));
    if (m_output != nullptr && !m_soundEnded && m_output->HasFreeBuffer()) {
        const int64_t rate = m_sound->Format().nSamplesPerSec;
        const int64_t soundNext =
            m_soundBaseMs + m_framesWritten * 1000 / rate - static_cast<int64_t>(kLeadMs * m_speed);
        next = std::min(next, std::max(position, soundNext));
    }
    // Past the end only the sound still playing is waited for; a device
    // that never reports is looked at now and then.
    if (position >= m_clock.DurationMs())
        return static_cast<DWORD>(kBlockMs);
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(
        m_clock.TimeUntil(next, now) + std::chrono::milliseconds(1));
    return static_cast<DWORD>(std::min<int64_t>(wait.count(), kLongestWaitMs));
}

void SourcePlayer::Run() {
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_retired) {
        Step();
        const DWORD wait = MillisecondsToNext();
        const HANDLE played = m_output != nullptr ? m_output->PlayedEvent() : nullptr;
        // Decoding and drawing need no lock, and drawing may wait for the
        // window server: neither holds up the engine's commands.
        const long frame = m_frameToDraw;
        const HWND window = m_videoWindow;
        m_frameToDraw = -1;
        lock.unlock();
        if (frame >= 0 && window != nullptr)
            DrawFrame(window, frame);
        const HANDLE handles[2] = {m_wake, played};
        WaitForMultipleObjects(played != nullptr ? 2 : 1, handles, FALSE, wait);
        SimControl::Instance().Wakeup();
        lock.lock();
    }
}

} // namespace ciplsim
