#include "media_files.h"

#include "file_io.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwchar>

namespace testmedia {

namespace {

void PutLe32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void PutLe16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
void PutBe32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 3; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void PutSyncSafe(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 3; i >= 0; --i)
        out.push_back(static_cast<uint8_t>((value >> (7 * i)) & 0x7F));
}
void PutText(std::vector<uint8_t>& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
}

constexpr int kFrameBytes = 417; // 144 * 128000 / 44100
constexpr int kFrameSamples = 1152;
constexpr int kSampleRate = 44100;

// Encoding 1: UTF-16 with a byte-order mark.
std::vector<uint8_t> Utf16Payload(const std::wstring& text) {
    std::vector<uint8_t> out = {0xFF, 0xFE};
    for (wchar_t c : text)
        PutLe16(out, static_cast<uint16_t>(c));
    return out;
}

void PutFrame(std::vector<uint8_t>& tag, int version, const std::string& id,
              const std::vector<uint8_t>& payload) {
    if (version == 2) {
        PutText(tag, id.substr(0, 3));
        const uint32_t size = static_cast<uint32_t>(payload.size());
        tag.push_back(static_cast<uint8_t>(size >> 16));
        tag.push_back(static_cast<uint8_t>(size >> 8));
        tag.push_back(static_cast<uint8_t>(size));
    } else {
        PutText(tag, id);
        if (version == 4)
            PutSyncSafe(tag, static_cast<uint32_t>(payload.size()));
        else
            PutBe32(tag, static_cast<uint32_t>(payload.size()));
        tag.push_back(0);
        tag.push_back(0);
    }
    tag.insert(tag.end(), payload.begin(), payload.end());
}

std::string V22Id(const std::string& id) {
    static const std::pair<const char*, const char*> kIds[] = {
        {"TIT2", "TT2"}, {"TPE1", "TP1"}, {"TALB", "TAL"}, {"TYER", "TYE"},
        {"TCON", "TCO"}, {"TRCK", "TRK"}, {"COMM", "COM"}, {"APIC", "PIC"}};
    for (const auto& entry : kIds) {
        if (id == entry.first)
            return entry.second;
    }
    return id.substr(0, 3);
}

std::vector<uint8_t> Id3v2Tag(const Mp3Shape& desc) {
    std::vector<uint8_t> frames;
    const int v = desc.id3Version;
    for (const auto& text : desc.texts) {
        std::vector<uint8_t> payload = {1};
        const std::vector<uint8_t> body = Utf16Payload(text.second);
        payload.insert(payload.end(), body.begin(), body.end());
        PutFrame(frames, v, v == 2 ? V22Id(text.first) : text.first, payload);
    }
    if (!desc.comment.empty()) {
        std::vector<uint8_t> payload = {0, 'e', 'n', 'g', 0};
        for (wchar_t c : desc.comment)
            payload.push_back(static_cast<uint8_t>(c));
        PutFrame(frames, v, v == 2 ? "COM" : "COMM", payload);
    }
    for (const std::vector<uint8_t>& picture : desc.jpegPictures) {
        std::vector<uint8_t> payload = {0};
        if (v == 2)
            PutText(payload, "JPG");
        else {
            PutText(payload, "image/jpeg");
            payload.push_back(0);
        }
        payload.push_back(3); // front cover
        payload.push_back(0); // empty description
        payload.insert(payload.end(), picture.begin(), picture.end());
        PutFrame(frames, v, v == 2 ? "PIC" : "APIC", payload);
    }
    // Some padding, as taggers leave.
    frames.insert(frames.end(), 32, 0);
    std::vector<uint8_t> tag = {'I', 'D', '3', static_cast<uint8_t>(v), 0, 0};
    PutSyncSafe(tag, static_cast<uint32_t>(frames.size()));
    tag.insert(tag.end(), frames.begin(), frames.end());
    return tag;
}

} // namespace

std::vector<uint8_t> WaveBytes(int durationMs, int sampleRate, int channels, int bitsPerSample) {
    const uint32_t blockAlign = static_cast<uint32_t>(channels * bitsPerSample / 8);
    const uint32_t byteRate = static_cast<uint32_t>(sampleRate) * blockAlign;
    const uint32_t dataBytes = static_cast<uint32_t>(int64_t(byteRate) * durationMs / 1000);
    std::vector<uint8_t> out;
    PutText(out, "RIFF");
    PutLe32(out, 36 + dataBytes);
    PutText(out, "WAVEfmt ");
    PutLe32(out, 16);
    PutLe16(out, 1);
    PutLe16(out, static_cast<uint16_t>(channels));
    PutLe32(out, static_cast<uint32_t>(sampleRate));
    PutLe32(out, byteRate);
    PutLe16(out, static_cast<uint16_t>(blockAlign));
    PutLe16(out, static_cast<uint16_t>(bitsPerSample));
    PutText(out, "data");
    PutLe32(out, dataBytes);
    out.insert(out.end(), dataBytes, bitsPerSample == 8 ? 0x80 : 0);
    return out;
}

std::vector<uint8_t> ToneWaveBytes(int durationMs, int sampleRate, int channels, int amplitude) {
    std::vector<uint8_t> out = WaveBytes(durationMs, sampleRate, channels, 16);
    const size_t header = 44;
    const size_t frames = (out.size() - header) / (2 * size_t(channels));
    for (size_t i = 0; i < frames; ++i) {
        const double phase = 2 * 3.14159265358979 * 1000.0 * double(i) / sampleRate;
        const int16_t sample = static_cast<int16_t>(amplitude * std::sin(phase));
        for (int c = 0; c < channels; ++c) {
            const size_t at = header + (i * channels + c) * 2;
            out[at] = static_cast<uint8_t>(sample);
            out[at + 1] = static_cast<uint8_t>(uint16_t(sample) >> 8);
        }
    }
    return out;
}

std::wstring FixturePath(const wchar_t* name) {
    wchar_t program[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return std::wstring();
    std::wstring folder(program, length);
    folder.resize(folder.rfind(L'\\') + 1);
    return folder + L"media_fixtures\\" + name;
}

std::vector<uint8_t> Mp3Bytes(const Mp3Shape& desc) {
    std::vector<uint8_t> out;
    if (desc.id3Version != 0)
        out = Id3v2Tag(desc);
    for (int i = 0; i < desc.frames; ++i) {
        const uint8_t header[4] = {0xFF, 0xFB, 0x90, 0x00};
        out.insert(out.end(), header, header + 4);
        out.insert(out.end(), kFrameBytes - 4, 0);
    }
    if (desc.id3v1) {
        std::vector<uint8_t> tag(128, 0);
        std::memcpy(&tag[0], "TAG", 3);
        std::memcpy(&tag[3], desc.v1Title.data(), std::min<size_t>(30, desc.v1Title.size()));
        std::memcpy(&tag[33], desc.v1Artist.data(), std::min<size_t>(30, desc.v1Artist.size()));
        tag[127] = 0xFF;
        out.insert(out.end(), tag.begin(), tag.end());
    }
    return out;
}

int64_t Mp3DurationMs(const Mp3Shape& desc) {
    return int64_t(desc.frames) * kFrameSamples * 1000 / kSampleRate;
}

int Mp3FramesFor(int64_t durationMs) {
    return static_cast<int>((durationMs * kSampleRate + kFrameSamples * 1000 - 1) /
                            (int64_t(kFrameSamples) * 1000));
}

std::vector<uint8_t> AviBytes(int durationMs, int width, int height) {
    const uint32_t microsecondsPerFrame = 40000; // 25 frames a second
    const uint32_t frames =
        static_cast<uint32_t>(int64_t(durationMs) * 1000 / microsecondsPerFrame);
    std::vector<uint8_t> avih;
    PutLe32(avih, microsecondsPerFrame);
    PutLe32(avih, 125000); // bytes a second
    PutLe32(avih, 0);
    PutLe32(avih, 0x10);
    PutLe32(avih, frames);
    PutLe32(avih, 0);
    PutLe32(avih, 1);
    PutLe32(avih, 0);
    PutLe32(avih, static_cast<uint32_t>(width));
    PutLe32(avih, static_cast<uint32_t>(height));
    avih.insert(avih.end(), 16, 0);
    std::vector<uint8_t> list;
    PutText(list, "hdrl");
    PutText(list, "avih");
    PutLe32(list, static_cast<uint32_t>(avih.size()));
    list.insert(list.end(), avih.begin(), avih.end());
    std::vector<uint8_t> out;
    PutText(out, "RIFF");
    PutLe32(out, static_cast<uint32_t>(4 + 8 + list.size()));
    PutText(out, "AVI LIST");
    PutLe32(out, static_cast<uint32_t>(list.size()));
    out.insert(out.end(), list.begin(), list.end());
    return out;
}

std::vector<uint8_t> DescriptorBytes(const std::string& keyValueLines) {
    return Utf8Bytes("CIPLSIM\n" + keyValueLines);
}

std::vector<uint8_t> Utf8Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::vector<uint8_t> FakeJpeg(uint8_t seed) {
    std::vector<uint8_t> out = {0xFF, 0xD8, 0xFF, 0xE0};
    for (int i = 0; i < 60; ++i)
        out.push_back(static_cast<uint8_t>(seed + i));
    out.push_back(0xFF);
    out.push_back(0xD9);
    return out;
}

std::wstring MakeTempFolder(const wchar_t* name) {
    wchar_t temp[MAX_PATH];
    const DWORD length = GetTempPathW(MAX_PATH, temp);
    if (length == 0 || length >= MAX_PATH)
        return std::wstring();
    std::wstring folder = std::wstring(temp) + name + L"_" +
                          std::to_wstring(GetCurrentProcessId()) + L"_" +
                          std::to_wstring(GetTickCount()) + L"\\";
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

bool WriteBytes(const std::wstring& path, const std::vector<uint8_t>& bytes) {
    return ciplsim::WriteWholeFile(path, bytes);
}

bool ReadBytes(const std::wstring& path, std::vector<uint8_t>* bytes) {
    return ciplsim::ReadWholeFile(path, bytes, SIZE_MAX);
}

bool FileExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void RemoveFolder(const std::wstring& folder) {
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((folder + L"*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            // FindFirstFileW returns . and .. on Win32.
            if (wcscmp(data.cFileName, L".") == 0 || wcscmp(data.cFileName, L"..") == 0)
                continue;
            if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileW((folder + data.cFileName).c_str());
        } while (FindNextFileW(find, &data));
        FindClose(find);
    }
    RemoveDirectoryW(folder.c_str());
}

} // namespace testmedia
