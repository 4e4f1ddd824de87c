#include "audio_source.h"

#include "avi_sound.h"

#include <msacm.h>

#include <algorithm>
#include <cstring>

namespace ciplsim {

namespace {

constexpr size_t kInputBytes = 16 * 1024;
constexpr WORD kMpegLayer3Tag = 0x55;
constexpr WORD kMpegTag = 0x50;

HANDLE OpenForReading(const std::wstring& path) {
    return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Up to `bytes` at `offset`; what was read.
size_t ReadFileAt(HANDLE file, uint64_t offset, uint8_t* out, size_t bytes) {
    LARGE_INTEGER at;
    at.QuadPart = static_cast<LONGLONG>(offset);
    DWORD read = 0;
    if (!SetFilePointerEx(file, at, nullptr, FILE_BEGIN) ||
        !ReadFile(file, out, static_cast<DWORD>(bytes), &read, nullptr))
        return 0;
    return read;
}

// Encoded bytes of a source, read on from a point in time.
class EncodedInput {
  public:
    virtual ~EncodedInput() = default;
    // 0 at the end.
    virtual size_t Read(uint8_t* out, size_t bytes) = 0;
    virtual bool SeekTo(int64_t positionMs) = 0;
};

// A byte range of a file: a WAVE file's samples, an MPEG audio file's
// frames. A point in time lies in proportion within the range.
class FileRangeInput : public EncodedInput {
  public:
    FileRangeInput(HANDLE file, uint64_t begin, uint64_t bytes, int64_t durationMs, uint32_t align)
        : m_file(file), m_begin(begin), m_end(begin + bytes), m_at(begin),
          m_durationMs(std::max<int64_t>(1, durationMs)), m_align(std::max<uint32_t>(1, align)) {}
    ~FileRangeInput() override { CloseHandle(m_file); }

    size_t Read(uint8_t* out, size_t bytes) override {
        const uint64_t left = m_end - m_at;
        const DWORD wanted = static_cast<DWORD>(std::min<uint64_t>(bytes, left));
        if (wanted == 0)
            return 0;
        const size_t read = ReadFileAt(m_file, m_at, out, wanted);
        m_at += read;
        return read;
    }

    bool SeekTo(int64_t positionMs) override {
        const int64_t clamped = std::max<int64_t>(0, std::min(positionMs, m_durationMs));
        uint64_t offset =
            static_cast<uint64_t>(static_cast<double>(m_end - m_begin) * clamped / m_durationMs);
        offset -= offset % m_align;
        m_at = m_begin + offset;
        return true;
    }

  private:
    HANDLE m_file;
    uint64_t m_begin;
    uint64_t m_end;
    uint64_t m_at;
    int64_t m_durationMs;
    uint32_t m_align;
};

// The sound of an AVI file: its audio chunks one after another. (Wine's
// AVIStreamRead counts no samples for compressed sound, so the file's own
// lists are read.) A point in time lies in proportion within the sound.
class AviAudioInput : public EncodedInput {
  public:
    ~AviAudioInput() override {
        if (m_file != INVALID_HANDLE_VALUE)
            CloseHandle(m_file);
    }

    bool Open(const std::wstring& path, int64_t durationMs, std::vector<uint8_t>* format) {
        m_file = OpenForReading(path);
        LARGE_INTEGER size;
        if (m_file == INVALID_HANDLE_VALUE || !GetFileSizeEx(m_file, &size))
            return false;
        const ReadAt read = [this](uint64_t offset, uint8_t* out, size_t bytes) {
            return ReadFileAt(m_file, offset, out, bytes) == bytes;
        };
        if (!FindAviSound(read, static_cast<uint64_t>(size.QuadPart), &m_sound))
            return false;
        *format = m_sound.format;
        m_durationMs = std::max<int64_t>(1, durationMs);
        return true;
    }

    size_t Read(uint8_t* out, size_t bytes) override {
        size_t filled = 0;
        while (filled < bytes && m_chunk < m_sound.chunks.size()) {
            const AviSound::Chunk& chunk = m_sound.chunks[m_chunk];
            const size_t wanted = std::min<size_t>(bytes - filled, chunk.bytes - m_inChunk);
            const size_t got = ReadFileAt(m_file, chunk.offset + m_inChunk, out + filled, wanted);
            if (got == 0)
                return filled;
            filled += got;
            m_inChunk += got;
            if (m_inChunk >= chunk.bytes) {
                ++m_chunk;
                m_inChunk = 0;
            }
        }
        return filled;
    }

    bool SeekTo(int64_t positionMs) override {
        const int64_t clamped = std::max<int64_t>(0, std::min(positionMs, m_durationMs));
        const uint64_t target =
            static_cast<uint64_t>(static_cast<double>(m_sound.totalBytes) * clamped / m_durationMs);
        const auto* wave = reinterpret_cast<const WAVEFORMATEX*>(m_sound.format.data());
        const uint32_t align =
            std::max<uint32_t>(1, wave->wFormatTag == WAVE_FORMAT_PCM ? wave->nBlockAlign : 1);
        uint64_t before = 0;
        m_chunk = 0;
        m_inChunk = 0;
        for (; m_chunk < m_sound.chunks.size(); ++m_chunk) {
            const uint32_t bytes = m_sound.chunks[m_chunk].bytes;
            if (before + bytes > target) {
                // Compressed sound starts again at a chunk of its own.
                if (align > 1)
                    m_inChunk = static_cast<size_t>((target - before) / align * align);
                break;
            }
            before += bytes;
        }
        return true;
    }

  private:
    HANDLE m_file = INVALID_HANDLE_VALUE;
    AviSound m_sound;
    int64_t m_durationMs = 1;
    size_t m_chunk = 0;
    size_t m_inChunk = 0;
};

// PCM from encoded bytes: as they are when they are PCM, else through an
// ACM stream to the PCM format the codec suggests.
class DecodedSource : public AudioSource {
  public:
    DecodedSource(std::unique_ptr<EncodedInput> input, std::vector<uint8_t> sourceFormat)
        : m_input(std::move(input)), m_sourceFormat(std::move(sourceFormat)) {
        // Room for the extra bytes a WAVEFORMATEX may announce.
        if (m_sourceFormat.size() < sizeof(WAVEFORMATEX))
            m_sourceFormat.resize(sizeof(WAVEFORMATEX), 0);
    }
    ~DecodedSource() override { CloseConverter(); }

    bool Open() {
        const auto* source = reinterpret_cast<const WAVEFORMATEX*>(m_sourceFormat.data());
        if (source->wFormatTag == WAVE_FORMAT_PCM) {
            if (source->nChannels == 0 || source->nBlockAlign == 0 ||
                (source->wBitsPerSample != 8 && source->wBitsPerSample != 16))
                return false;
            m_format = *source;
            m_format.cbSize = 0;
            m_passThrough = true;
            return true;
        }
        return OpenConverter();
    }

    size_t Read(uint8_t* out, size_t bytes) override {
        const size_t frame = m_format.nBlockAlign;
        bytes -= bytes % frame;
        if (m_passThrough) {
            size_t filled = 0;
            while (filled < bytes) {
                const size_t got = m_input->Read(out + filled, bytes - filled);
                if (got == 0)
                    break;
                filled += got;
            }
            return filled - filled % frame;
        }
        while (m_pcm.size() < bytes && Refill()) {
        }
        const size_t taken = std::min(bytes, m_pcm.size() - m_pcm.size() % frame);
        std::memcpy(out, m_pcm.data(), taken);
        m_pcm.erase(m_pcm.begin(), m_pcm.begin() + static_cast<std::ptrdiff_t>(taken));
        return taken;
    }

    bool Seek(int64_t positionMs) override {
        if (!m_input->SeekTo(positionMs))
            return false;
        m_pcm.clear();
        m_inputFill = 0;
        m_ended = false;
        if (m_passThrough)
            return true;
        // A new stream: nothing of the old position stays in the decoder.
        CloseConverter();
        return OpenConverter();
    }

  private:
    bool OpenConverter() {
        // The codec functions take the source format as writable.
        auto* source = reinterpret_cast<WAVEFORMATEX*>(m_sourceFormat.data());
        WAVEFORMATEX pcm = {};
        pcm.wFormatTag = WAVE_FORMAT_PCM;
        if (acmFormatSuggest(nullptr, source, &pcm, sizeof(pcm), ACM_FORMATSUGGESTF_WFORMATTAG) !=
                MMSYSERR_NOERROR ||
            pcm.nBlockAlign == 0)
            return false;
        if (acmStreamOpen(&m_stream, nullptr, source, &pcm, nullptr, 0, 0,
                          ACM_STREAMOPENF_NONREALTIME) != MMSYSERR_NOERROR) {
            m_stream = nullptr;
            return false;
        }
        DWORD outputBytes = 0;
        if (acmStreamSize(m_stream, kInputBytes, &outputBytes, ACM_STREAMSIZEF_SOURCE) !=
                MMSYSERR_NOERROR ||
            outputBytes == 0) {
            CloseConverter();
            return false;
        }
        m_in.assign(kInputBytes, 0);
        m_out.assign(outputBytes, 0);
        m_header = {};
        m_header.cbStruct = sizeof(m_header);
        m_header.pbSrc = m_in.data();
        m_header.cbSrcLength = static_cast<DWORD>(m_in.size());
        m_header.pbDst = m_out.data();
        m_header.cbDstLength = static_cast<DWORD>(m_out.size());
        if (acmStreamPrepareHeader(m_stream, &m_header, 0) != MMSYSERR_NOERROR) {
            CloseConverter();
            return false;
        }
        m_prepared = true;
        m_format = pcm;
        m_format.cbSize = 0;
        return true;
    }

    void CloseConverter() {
        if (m_stream == nullptr)
            return;
        if (m_prepared) {
            m_header.cbSrcLength = static_cast<DWORD>(m_in.size());
            m_header.cbDstLength = static_cast<DWORD>(m_out.size());
            acmStreamUnprepareHeader(m_stream, &m_header, 0);
            m_prepared = false;
        }
        acmStreamClose(m_stream, 0);
        m_stream = nullptr;
    }

    // Decodes one more piece into m_pcm; false once nothing more comes.
    bool Refill() {
        if (m_ended || m_stream == nullptr)
            return false;
        const size_t got = m_input->Read(m_in.data() + m_inputFill, m_in.size() - m_inputFill);
        m_inputFill += got;
        const bool last = got == 0;
        m_header.cbSrcLength = static_cast<DWORD>(m_inputFill);
        m_header.cbDstLength = static_cast<DWORD>(m_out.size());
        m_header.cbSrcLengthUsed = 0;
        m_header.cbDstLengthUsed = 0;
        const DWORD flags = last ? ACM_STREAMCONVERTF_END : ACM_STREAMCONVERTF_BLOCKALIGN;
        if (acmStreamConvert(m_stream, &m_header, flags) != MMSYSERR_NOERROR) {
            m_ended = true;
            return false;
        }
        const size_t used = std::min<size_t>(m_header.cbSrcLengthUsed, m_inputFill);
        const size_t produced = std::min<size_t>(m_header.cbDstLengthUsed, m_out.size());
        std::memmove(m_in.data(), m_in.data() + used, m_inputFill - used);
        m_inputFill -= used;
        m_pcm.insert(m_pcm.end(), m_out.begin(),
                     m_out.begin() + static_cast<std::ptrdiff_t>(produced));
        if (used == 0 && produced == 0) {
            // A full buffer the codec makes nothing of is dropped, so the
            // next piece is read; at the end there is nothing more.
            if (last)
                m_ended = true;
            else if (m_inputFill == m_in.size())
                m_inputFill = 0;
        }
        return !m_ended || produced > 0;
    }

    std::unique_ptr<EncodedInput> m_input;
    std::vector<uint8_t> m_sourceFormat;
    bool m_passThrough = false;
    HACMSTREAM m_stream = nullptr;
    ACMSTREAMHEADER m_header = {};
    bool m_prepared = false;
    std::vector<uint8_t> m_in;
    size_t m_inputFill = 0;
    std::vector<uint8_t> m_out;
    std::vector<uint8_t> m_pcm;
    bool m_ended = false;
};

std::unique_ptr<AudioSource> Decoded(std::unique_ptr<EncodedInput> input,
                                     std::vector<uint8_t> format) {
    auto source = std::make_unique<DecodedSource>(std::move(input), std::move(format));
    if (!source->Open())
        return nullptr;
    return source;
}

} // namespace

MPEGLAYER3WAVEFORMAT Mp3WaveFormat(const AudioInfo& audio) {
    MPEGLAYER3WAVEFORMAT format = {};
    format.wfx.wFormatTag = kMpegLayer3Tag;
    format.wfx.nChannels = static_cast<WORD>(audio.channels);
    format.wfx.nSamplesPerSec = static_cast<DWORD>(audio.sampleRate);
    format.wfx.nAvgBytesPerSec = static_cast<DWORD>(audio.bitRate / 8);
    format.wfx.nBlockAlign = 1;
    format.wfx.wBitsPerSample = 0;
    format.wfx.cbSize = MPEGLAYER3_WFX_EXTRA_BYTES;
    format.wID = MPEGLAYER3_ID_MPEG;
    format.fdwFlags = MPEGLAYER3_FLAG_PADDING_OFF;
    format.nBlockSize = static_cast<WORD>(audio.frameBytes);
    format.nFramesPerBlock = 1;
    format.nCodecDelay = 1393;
    return format;
}

std::unique_ptr<AudioSource> OpenAudioSource(const std::wstring& path, const MediaInfo& info) {
    if (!info.hasAudio)
        return nullptr;
    if (info.hasVideo) {
        auto input = std::make_unique<AviAudioInput>();
        std::vector<uint8_t> format;
        if (!input->Open(path, info.durationMs, &format))
            return nullptr;
        return Decoded(std::move(input), std::move(format));
    }
    const AudioInfo& audio = info.audio;
    if (audio.dataBytes == 0)
        return nullptr;
    std::vector<uint8_t> format;
    uint32_t align = 1;
    if (!audio.waveFormat.empty()) {
        format = audio.waveFormat;
        if (format.size() >= 14)
            align = uint32_t(format[12]) | uint32_t(format[13]) << 8;
    } else if (audio.formatTag == kMpegLayer3Tag || audio.formatTag == kMpegTag) {
        const MPEGLAYER3WAVEFORMAT mp3 = Mp3WaveFormat(audio);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&mp3);
        format.assign(bytes, bytes + sizeof(mp3));
    } else {
        return nullptr;
    }
    HANDLE file = OpenForReading(path);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    return Decoded(std::make_unique<FileRangeInput>(file, audio.dataOffset, audio.dataBytes,
                                                    info.durationMs, align),
                   std::move(format));
}

} // namespace ciplsim
