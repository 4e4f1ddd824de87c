#include "media_probe.h"

#include "file_io.h"
#include "id3_tag.h"
#include "text_decode.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <sstream>

namespace ciplsim {

namespace {

// Files larger than this are read only in part: their headers are at the
// start, and MPEG audio past it is estimated from its bit rate.
constexpr size_t kReadLimit = 16u << 20;
constexpr size_t kId3v1Bytes = 128;

uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t Le16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}
uint32_t Be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Durations travel to the media library as 32-bit milliseconds.
int64_t ClampDuration(uint64_t milliseconds) {
    return static_cast<int64_t>(std::min<uint64_t>(milliseconds, INT32_MAX));
}

int ClampToInt(uint64_t value) {
    return static_cast<int>(std::min<uint64_t>(value, INT32_MAX));
}

// One chunk of a RIFF file: its id, where its body starts and the size the
// file gives it, which may run past the end of the bytes.
struct RiffChunk {
    const uint8_t* id;
    uint64_t body;
    uint64_t size;
};

// Calls visit(chunk) for each chunk from offset on, while visit returns
// true and a chunk header fits. Offsets are 64-bit, so a size near 4 GiB
// runs past the end instead of wrapping back, and every step advances.
template <typename Visit>
void ForEachChunk(const std::vector<uint8_t>& bytes, uint64_t offset, Visit visit) {
    while (offset + 8 <= bytes.size()) {
        const RiffChunk chunk = {&bytes[static_cast<size_t>(offset)], offset + 8,
                                 Le32(&bytes[static_cast<size_t>(offset) + 4])};
        if (!visit(chunk))
            return;
        offset = chunk.body + chunk.size + (chunk.size & 1);
    }
}

// One MPEG audio frame header.
struct MpegFrame {
    int version; // 1, 2 or 25 (2.5)
    int layer;   // 1, 2 or 3
    int bitRate; // bits per second
    int sampleRate;
    int channels;
    int samples; // per frame
    size_t length;
};

bool ParseMpegFrame(const uint8_t* p, MpegFrame* frame) {
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0)
        return false;
    const int versionBits = (p[1] >> 3) & 3;
    const int layerBits = (p[1] >> 1) & 3;
    const int bitRateIndex = (p[2] >> 4) & 15;
    const int sampleRateIndex = (p[2] >> 2) & 3;
    const int padding = (p[2] >> 1) & 1;
    if (versionBits == 1 || layerBits == 0 || bitRateIndex == 0 || bitRateIndex == 15 ||
        sampleRateIndex == 3)
        return false;
    static const int kBitRates[2][3][15] = {
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}},
    };
    static const int kSampleRates[3] = {44100, 48000, 32000};
    frame->version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
    frame->layer = 4 - layerBits;
    const int table = frame->version == 1 ? 0 : 1;
    frame->bitRate = kBitRates[table][frame->layer - 1][bitRateIndex] * 1000;
    frame->sampleRate = kSampleRates[sampleRateIndex] / (frame->version == 1   ? 1
                                                         : frame->version == 2 ? 2
                                                                               : 4);
    frame->channels = ((p[3] >> 6) & 3) == 3 ? 1 : 2;
    if (frame->layer == 1) {
        frame->samples = 384;
        frame->length =
            static_cast<size_t>((12 * frame->bitRate / frame->sampleRate + padding) * 4);
    } else {
        const bool half = frame->layer == 3 && frame->version != 1;
        frame->samples = half ? 576 : 1152;
        frame->length =
            static_cast<size_t>((half ? 72 : 144) * frame->bitRate / frame->sampleRate + padding);
    }
    return frame->length >= 4;
}

// The frame count of a Xing/Info header in the first frame, 0 without one.
uint32_t XingFrames(const uint8_t* frame, size_t available, const MpegFrame& header) {
    const size_t sideInfo =
        header.version == 1 ? (header.channels == 1 ? 17 : 32) : (header.channels == 1 ? 9 : 17);
    const size_t at = 4 + sideInfo;
    if (at + 12 > available)
        return 0;
    if (std::memcmp(frame + at, "Xing", 4) != 0 && std::memcmp(frame + at, "Info", 4) != 0)
        return 0;
    if ((Be32(frame + at + 4) & 1) == 0)
        return 0;
    return Be32(frame + at + 8);
}

int64_t FileSizeOf(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return -1;
    return (int64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool ProbeMpegAudioSized(const std::vector<uint8_t>& bytes, int64_t fileSize, MediaInfo* info) {
    const size_t start = Id3v2TagSize(bytes);
    size_t end = bytes.size();
    const bool whole = fileSize >= 0 && static_cast<uint64_t>(fileSize) == bytes.size();
    if (whole && HasId3v1(bytes))
        end -= kId3v1Bytes;

    // The first frame, within a little junk after the tag; it counts only
    // when the next header follows where it says.
    size_t offset = start;
    MpegFrame first = {};
    bool found = false;
    for (size_t limit = std::min(end, start + 64 * 1024); offset + 4 <= limit; ++offset) {
        if (!ParseMpegFrame(&bytes[offset], &first))
            continue;
        MpegFrame next = {};
        if (offset + first.length + 4 > end ||
            ParseMpegFrame(&bytes[offset + first.length], &next)) {
            found = true;
            break;
        }
    }
    if (!found)
        return false;

    int64_t samples = 0;
    if (const uint32_t frames = XingFrames(&bytes[offset], end - offset, first)) {
        samples = int64_t(frames) * first.samples;
    } else if (whole) {
        for (size_t at = offset; at + 4 <= end;) {
            MpegFrame frame = {};
            if (!ParseMpegFrame(&bytes[at], &frame)) {
                ++at;
                continue;
            }
            samples += frame.samples;
            at += frame.length;
        }
    }
    if (samples > 0) {
        info->durationMs = ClampDuration(uint64_t(samples) * 1000 / first.sampleRate);
    } else {
        const uint64_t size = fileSize >= 0 ? uint64_t(fileSize) : bytes.size();
        // Capped so that the bits never overflow; the duration is capped anyway.
        const uint64_t audioBytes =
            std::min<uint64_t>(size > offset ? size - offset : 0, uint64_t(1) << 40);
        info->durationMs = ClampDuration(audioBytes * 8 * 1000 / uint64_t(first.bitRate));
    }
    info->hasAudio = true;
    info->audio.codecName = first.layer == 3   ? L"MPEG Audio Layer 3"
                            : first.layer == 2 ? L"MPEG Audio Layer 2"
                                               : L"MPEG Audio Layer 1";
    info->audio.formatTag = first.layer == 3 ? 0x55 : 0x50;
    info->audio.channels = first.channels;
    info->audio.sampleRate = first.sampleRate;
    info->audio.bitsPerSample = 16;
    info->audio.bitRate = first.bitRate;
    info->audio.dataOffset = offset;
    // The frames run to the ID3v1 tag of a whole file, else to its end.
    const uint64_t framesEnd =
        whole || fileSize < 0 ? end : std::max<uint64_t>(uint64_t(fileSize), end);
    info->audio.dataBytes = framesEnd > offset ? framesEnd - offset : 0;
    info->audio.frameBytes = static_cast<int>(first.length);
    ReadId3v2(bytes, &info->tag);
    if (whole)
        ReadId3v1(bytes, &info->tag);
    return true;
}

bool ProbeBytesSized(const std::vector<uint8_t>& bytes, int64_t fileSize, MediaInfo* info) {
    *info = MediaInfo();
    if (ProbeDescriptor(bytes, info) || ProbeWave(bytes, info) || ProbeAvi(bytes, info))
        return true;
    *info = MediaInfo();
    return ProbeMpegAudioSized(bytes, fileSize, info);
}

} // namespace

bool ProbeWave(const std::vector<uint8_t>& bytes, MediaInfo* info) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(&bytes[8], "WAVE", 4) != 0)
        return false;
    bool haveFormat = false;
    bool found = false;
    uint64_t byteRate = 0;
    ForEachChunk(bytes, 12, [&](const RiffChunk& chunk) {
        if (std::memcmp(chunk.id, "fmt ", 4) == 0) {
            if (chunk.size < 16 || chunk.body + 16 > bytes.size())
                return false;
            const uint8_t* format = &bytes[chunk.body];
            info->audio.formatTag = Le16(format);
            info->audio.channels = Le16(format + 2);
            info->audio.sampleRate = ClampToInt(Le32(format + 4));
            byteRate = Le32(format + 8);
            info->audio.bitRate = ClampToInt(byteRate * 8);
            info->audio.bitsPerSample = Le16(format + 14);
            info->audio.codecName = info->audio.formatTag == 1 ? L"PCM" : L"WAVE";
            const uint64_t stored = std::min<uint64_t>(chunk.size, bytes.size() - chunk.body);
            info->audio.waveFormat.assign(bytes.begin() + static_cast<size_t>(chunk.body),
                                          bytes.begin() + static_cast<size_t>(chunk.body + stored));
            haveFormat = true;
            return true;
        }
        if (std::memcmp(chunk.id, "data", 4) != 0)
            return true;
        if (haveFormat && byteRate > 0) {
            // A data size beyond the end of the file counts what is there.
            const uint64_t dataBytes = std::min<uint64_t>(chunk.size, bytes.size() - chunk.body);
            info->durationMs = ClampDuration(dataBytes * 1000 / byteRate);
            info->hasAudio = true;
            info->audio.dataOffset = chunk.body;
            info->audio.dataBytes = dataBytes;
            found = true;
        }
        return false;
    });
    return found;
}

bool ProbeMpegAudio(const std::vector<uint8_t>& bytes, MediaInfo* info) {
    *info = MediaInfo();
    return ProbeMpegAudioSized(bytes, int64_t(bytes.size()), info);
}

// The duration of the first video stream from its stream header ("strh"
// in a "strl" list between `begin` and `end`): its length in frames at
// rate / scale frames a second, which holds what the main header's whole
// microseconds a frame round off (15 frames a second: 66666 us). 0 when
// there is none.
uint64_t VideoStreamDurationMs(const std::vector<uint8_t>& bytes, uint64_t begin, uint64_t end) {
    uint64_t duration = 0;
    const std::vector<uint8_t> list(bytes.begin() + static_cast<ptrdiff_t>(begin),
                                    bytes.begin() + static_cast<ptrdiff_t>(end));
    ForEachChunk(list, 0, [&](const RiffChunk& chunk) {
        if (std::memcmp(chunk.id, "LIST", 4) != 0 || chunk.body + 4 + 8 + 36 > list.size() ||
            std::memcmp(&list[chunk.body], "strl", 4) != 0 ||
            std::memcmp(&list[chunk.body + 4], "strh", 4) != 0)
            return true;
        const uint8_t* header = &list[chunk.body + 12];
        if (std::memcmp(header, "vids", 4) != 0)
            return true;
        const uint64_t scale = Le32(header + 20);
        const uint64_t rate = Le32(header + 24);
        const uint64_t ticks = uint64_t(Le32(header + 32)) * scale; // below 2^64
        if (rate != 0) {
            // Whole seconds beyond any duration the library takes are held
            // there, so the milliseconds never overflow.
            const uint64_t seconds = std::min<uint64_t>(ticks / rate, uint64_t(1) << 40);
            duration = seconds * 1000 + ticks % rate * 1000 / rate;
        }
        return false;
    });
    return duration;
}

bool ProbeAvi(const std::vector<uint8_t>& bytes, MediaInfo* info) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(&bytes[8], "AVI ", 4) != 0)
        return false;
    // The main header "avih" sits in the first list, "hdrl".
    bool found = false;
    ForEachChunk(bytes, 12, [&](const RiffChunk& chunk) {
        if (std::memcmp(chunk.id, "LIST", 4) != 0 || chunk.body + 4 > bytes.size() ||
            std::memcmp(&bytes[chunk.body], "hdrl", 4) != 0)
            return true;
        const uint64_t at = chunk.body + 4;
        if (at + 8 + 40 > bytes.size() || std::memcmp(&bytes[at], "avih", 4) != 0)
            return false;
        const uint8_t* header = &bytes[at + 8];
        const uint64_t microsecondsPerFrame = Le32(header);
        const uint64_t frames = Le32(header + 16);
        const uint64_t listEnd = std::min<uint64_t>(chunk.body + chunk.size, bytes.size());
        const uint64_t avihSize = Le32(&bytes[at + 4]);
        const uint64_t avihEnd = at + 8 + avihSize + (avihSize & 1);
        const uint64_t streamMs =
            avihEnd < listEnd ? VideoStreamDurationMs(bytes, avihEnd, listEnd) : 0;
        info->durationMs =
            ClampDuration(streamMs != 0 ? streamMs : microsecondsPerFrame * frames / 1000);
        info->hasVideo = true;
        info->hasAudio = true;
        info->video.codecName = L"AVI";
        info->video.width = ClampToInt(Le32(header + 32));
        info->video.height = ClampToInt(Le32(header + 36));
        info->video.bitRate = ClampToInt(uint64_t(Le32(header + 4)) * 8);
        if (microsecondsPerFrame > 0)
            info->video.frameRate = std::to_wstring(1000000 / microsecondsPerFrame);
        found = true;
        return false;
    });
    return found;
}

bool ProbeDescriptor(const std::vector<uint8_t>& bytes, MediaInfo* info) {
    static constexpr char kMagic[] = "CIPLSIM";
    if (bytes.size() < sizeof(kMagic) - 1 ||
        std::memcmp(bytes.data(), kMagic, sizeof(kMagic) - 1) != 0)
        return false;
    const std::wstring text = TextFileToWide(bytes.data(), bytes.size());
    std::wistringstream lines(text);
    std::wstring line;
    std::getline(lines, line);
    info->hasAudio = true;
    info->audio.codecName = L"Simulated";
    info->audio.channels = 2;
    info->audio.sampleRate = 44100;
    info->audio.bitsPerSample = 16;
    info->audio.bitRate = 128000;
    while (std::getline(lines, line)) {
        line = TrimRight(line);
        const size_t equals = line.find(L'=');
        if (equals == std::wstring::npos)
            continue;
        const std::wstring key = line.substr(0, equals);
        const std::wstring value = line.substr(equals + 1);
        if (key == L"duration_ms") {
            info->durationMs = ClampDuration(std::max<int64_t>(0, _wtoi64(value.c_str())));
        } else if (key == L"video") {
            info->hasVideo = value == L"1";
        } else if (key == L"width") {
            info->video.width = _wtoi(value.c_str());
        } else if (key == L"height") {
            info->video.height = _wtoi(value.c_str());
        } else {
            std::wstring TagInfo::*field = key == L"title"     ? &TagInfo::title
                                           : key == L"artist"  ? &TagInfo::artist
                                           : key == L"album"   ? &TagInfo::album
                                           : key == L"year"    ? &TagInfo::year
                                           : key == L"genre"   ? &TagInfo::genre
                                           : key == L"track"   ? &TagInfo::track
                                           : key == L"comment" ? &TagInfo::comment
                                                               : nullptr;
            if (field != nullptr) {
                info->tag.*field = value;
                info->tag.present = true;
                info->tag.version = L"CIPLSIM";
            }
        }
    }
    if (info->hasVideo)
        info->video.codecName = L"Simulated";
    return info->durationMs > 0;
}

bool ProbeMediaBytes(const std::vector<uint8_t>& bytes, MediaInfo* info) {
    return ProbeBytesSized(bytes, int64_t(bytes.size()), info);
}

bool ProbeMediaFile(const std::wstring& path, MediaInfo* info) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, &bytes, kReadLimit) || bytes.empty())
        return false;
    return ProbeBytesSized(bytes, FileSizeOf(path), info);
}

} // namespace ciplsim
