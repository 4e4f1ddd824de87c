#include "wave_output.h"

#include "sim_control.h"

#include <algorithm>
#include <cstring>

namespace ciplsim {

WaveOutput::~WaveOutput() {
    if (m_device != nullptr) {
        waveOutReset(m_device);
        for (Buffer& buffer : m_buffers) {
            if (buffer.header.dwFlags & WHDR_PREPARED)
                waveOutUnprepareHeader(m_device, &buffer.header, sizeof(WAVEHDR));
        }
        waveOutClose(m_device);
    }
    if (m_played != nullptr)
        CloseHandle(m_played);
}

bool WaveOutput::Open(const WAVEFORMATEX& format, size_t bufferBytes) {
    m_played = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (m_played == nullptr || format.nBlockAlign == 0)
        return false;
    if (waveOutOpen(&m_device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(m_played), 0,
                    CALLBACK_EVENT) != MMSYSERR_NOERROR) {
        m_device = nullptr;
        return false;
    }
    m_frameBytes = format.nBlockAlign;
    SimControl::Instance().RecordWave("fmt ", &format, sizeof(WAVEFORMATEX));
    bufferBytes -= bufferBytes % m_frameBytes;
    for (Buffer& buffer : m_buffers) {
        buffer.data.assign(bufferBytes, 0);
        buffer.header.lpData = reinterpret_cast<LPSTR>(buffer.data.data());
        buffer.header.dwBufferLength = static_cast<DWORD>(bufferBytes);
        if (waveOutPrepareHeader(m_device, &buffer.header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR)
            return false;
    }
    return true;
}

bool WaveOutput::HasFreeBuffer() const {
    return Queued() < kBuffers;
}

size_t WaveOutput::Queued() const {
    return static_cast<size_t>(std::count_if(m_buffers.begin(), m_buffers.end(),
                                             [](const Buffer& buffer) { return buffer.queued; }));
}

bool WaveOutput::Idle() const {
    return std::all_of(m_buffers.begin(), m_buffers.end(), [](const Buffer& buffer) {
        return !buffer.queued || (buffer.header.dwFlags & WHDR_DONE) != 0;
    });
}

bool WaveOutput::Write(const uint8_t* pcm, size_t bytes) {
    for (Buffer& buffer : m_buffers) {
        if (buffer.queued)
            continue;
        bytes = std::min(bytes, buffer.data.size());
        std::memcpy(buffer.data.data(), pcm, bytes);
        buffer.header.dwBufferLength = static_cast<DWORD>(bytes);
        buffer.header.dwFlags &= ~WHDR_DONE;
        if (waveOutWrite(m_device, &buffer.header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR)
            return false;
        SimControl::Instance().RecordWave("data", buffer.data.data(), bytes);
        buffer.queued = true;
        return true;
    }
    return false;
}

int64_t WaveOutput::Reclaim() {
    int64_t frames = 0;
    for (Buffer& buffer : m_buffers) {
        if (buffer.queued && (buffer.header.dwFlags & WHDR_DONE)) {
            buffer.queued = false;
            frames += buffer.header.dwBufferLength / m_frameBytes;
        }
    }
    return frames;
}

int64_t WaveOutput::PlayedFrames() const {
    MMTIME time = {};
    time.wType = TIME_SAMPLES;
    if (m_device == nullptr ||
        waveOutGetPosition(m_device, &time, sizeof(time)) != MMSYSERR_NOERROR)
        return 0;
    if (time.wType == TIME_BYTES)
        return time.u.cb / m_frameBytes;
    return time.wType == TIME_SAMPLES ? time.u.sample : 0;
}

void WaveOutput::Pause() {
    waveOutPause(m_device);
}

void WaveOutput::Restart() {
    waveOutRestart(m_device);
}

void WaveOutput::Reset() {
    waveOutReset(m_device);
    for (Buffer& buffer : m_buffers)
        buffer.queued = false;
}

void WaveOutput::SetVolume(uint16_t level) {
    waveOutSetVolume(m_device, static_cast<DWORD>(level) | (static_cast<DWORD>(level) << 16));
}

} // namespace ciplsim
