// What the simulated engine knows of a media file, read from its own
// headers: durations and tags for the replies, and where the sound lies
// for the decoders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ciplsim {

struct EmbeddedPicture {
    std::string mimeType;
    std::vector<uint8_t> data;
};

struct TagInfo {
    bool present = false;
    std::wstring version; // "ID3v2.3", "ID3v1" ...
    std::wstring track;
    std::wstring album;
    std::wstring artist;
    std::wstring title;
    std::wstring year;
    std::wstring genre;
    std::wstring comment;
    std::vector<EmbeddedPicture> pictures;
};

struct AudioInfo {
    std::wstring codecName;
    int formatTag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int bitRate = 0;
    // For decoding: the WAVE format chunk as stored (empty for MPEG audio),
    // the byte range of the samples or frames, and an MPEG audio file's
    // first frame length.
    std::vector<uint8_t> waveFormat;
    uint64_t dataOffset = 0;
    uint64_t dataBytes = 0;
    int frameBytes = 0;
};

struct VideoInfo {
    std::wstring codecName;
    int width = 0;
    int height = 0;
    std::wstring aspectRatio;
    std::wstring frameRate;
    int bitRate = 0;
};

struct MediaInfo {
    int64_t durationMs = 0;
    bool hasAudio = false;
    bool hasVideo = false;
    AudioInfo audio;
    VideoInfo video;
    TagInfo tag;
};

} // namespace ciplsim
