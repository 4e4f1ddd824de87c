// What the simulated engine knows of a media file: read from the file's
// own headers, never decoded.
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
