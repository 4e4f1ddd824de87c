// WaveOutput: a wave-out device fed with PCM blocks through a few buffers
// of its own, which it signals an event for as they are played.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <array>
#include <cstdint>
#include <vector>

namespace ciplsim {

class WaveOutput {
  public:
    static constexpr size_t kBuffers = 4;

    WaveOutput() = default;
    ~WaveOutput();
    WaveOutput(const WaveOutput&) = delete;
    WaveOutput& operator=(const WaveOutput&) = delete;

    // False when there is no device for the format (none on the machine).
    bool Open(const WAVEFORMATEX& format, size_t bufferBytes);
    // Set whenever a buffer has been played.
    HANDLE PlayedEvent() const { return m_played; }

    bool HasFreeBuffer() const;
    size_t Queued() const;
    // Every buffer written has been played.
    bool Idle() const;
    // Copies pcm (at most the buffer size) into a free buffer and queues it.
    bool Write(const uint8_t* pcm, size_t bytes);
    // Takes back the buffers that have been played; returns their frames.
    int64_t Reclaim();

    // Frames played since the open or the last reset.
    int64_t PlayedFrames() const;
    void Pause();
    void Restart();
    // Drops what is queued; the frames played count from 0 again.
    void Reset();
    // 0 (silent) to 0xFFFF, both channels.
    void SetVolume(uint16_t level);

  private:
    struct Buffer {
        WAVEHDR header = {};
        std::vector<uint8_t> data;
        bool queued = false;
    };

    HWAVEOUT m_device = nullptr;
    HANDLE m_played = nullptr;
    WORD m_frameBytes = 0;
    std::array<Buffer, kBuffers> m_buffers;
};

} // namespace ciplsim
