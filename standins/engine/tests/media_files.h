// Small media files made by tests: WAV files of silence or of a tone, MPEG
// audio frames with ID3 tags, an AVI header, subtitle files. Only the WAV
// files hold sound; the others are headers, which is all the engine's
// readers look at. Real MP3 songs and AVI clips, made at build time, are
// the media fixtures beside the test programs (FixturePath).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testmedia {

std::vector<uint8_t> WaveBytes(int durationMs, int sampleRate = 8000, int channels = 1,
                               int bitsPerSample = 8);
// 16-bit PCM of a 1 kHz tone whose samples reach +-amplitude.
std::vector<uint8_t> ToneWaveBytes(int durationMs, int sampleRate, int channels, int amplitude);

// A file of the media fixtures made at build time beside the test
// programs ("colours.avi", "tone.mp3", ...).
std::wstring FixturePath(const wchar_t* name);

struct Mp3Shape {
    // 128 kbit/s, 44.1 kHz stereo layer III frames of 1152 samples.
    int frames = 100;
    // 0: no ID3v2 tag; else 2, 3 or 4.
    int id3Version = 3;
    // Text frames by their four-character ids ("TIT2", "TPE1", ...).
    std::vector<std::pair<std::string, std::wstring>> texts;
    std::wstring comment;
    std::vector<std::vector<uint8_t>> jpegPictures;
    bool id3v1 = false;
    std::string v1Title;
    std::string v1Artist;
};
std::vector<uint8_t> Mp3Bytes(const Mp3Shape& desc);
// The exact duration of the file's frames in milliseconds.
int64_t Mp3DurationMs(const Mp3Shape& desc);
// The frame count for at least durationMs.
int Mp3FramesFor(int64_t durationMs);

std::vector<uint8_t> AviBytes(int durationMs, int width, int height);
std::vector<uint8_t> DescriptorBytes(const std::string& keyValueLines);
std::vector<uint8_t> Utf8Bytes(const std::string& text);
// A few bytes that stand for a JPEG picture.
std::vector<uint8_t> FakeJpeg(uint8_t seed);

// A fresh folder under the temporary folder, with its trailing '\'.
std::wstring MakeTempFolder(const wchar_t* name);
bool WriteBytes(const std::wstring& path, const std::vector<uint8_t>& bytes);
bool ReadBytes(const std::wstring& path, std::vector<uint8_t>* bytes);
bool FileExists(const std::wstring& path);
// Removes a folder made by MakeTempFolder with the files in it.
void RemoveFolder(const std::wstring& folder);

} // namespace testmedia
