// The sound of an open source as PCM for wave-out: the samples of a PCM
// WAVE file as they are, and what the system's ACM codecs make of any
// other WAVE format, of MPEG audio (the MP3 decoder) and of the sound of an
// AVI file.
#pragma once

#include "media_info.h"

#include <windows.h>
#include <mmreg.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ciplsim {

class AudioSource {
  public:
    virtual ~AudioSource() = default;
    // 8 or 16-bit PCM at the file's own channels and rate.
    const WAVEFORMATEX& Format() const { return m_format; }
    // Up to `bytes` (a whole number of frames); 0 at the end.
    virtual size_t Read(uint8_t* out, size_t bytes) = 0;
    // Reads on from positionMs.
    virtual bool Seek(int64_t positionMs) = 0;

  protected:
    WAVEFORMATEX m_format = {};
};

// The sound of the file, or null when it has none this platform decodes.
std::unique_ptr<AudioSource> OpenAudioSource(const std::wstring& path, const MediaInfo& info);

// The MP3 decoder's source format for MPEG audio of these parameters, as
// its first frame gives them.
MPEGLAYER3WAVEFORMAT Mp3WaveFormat(const AudioInfo& audio);

} // namespace ciplsim
