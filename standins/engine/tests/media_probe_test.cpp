// Durations and tags read from the files' own headers.
#include "media_files.h"
#include "id3_tag.h"
#include "media_probe.h"

#include <climits>

#include <gtest/gtest.h>

using namespace ciplsim;
using namespace testmedia;

namespace {

TEST(MediaProbe, DurationsFromHeaders) {
    Mp3Shape song;
    song.frames = Mp3FramesFor(180000);
    Mp3Shape untagged;
    untagged.id3Version = 0;
    untagged.frames = 383;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int64_t durationMs;
        bool hasVideo;
    } cases[] = {
        {"wav 8 kHz mono 2.5 s", WaveBytes(2500), 2500, false},
        {"wav 44.1 kHz stereo 16 bit 1 s", WaveBytes(1000, 44100, 2, 16), 1000, false},
        {"mp3 three minutes with ID3v2", Mp3Bytes(song), Mp3DurationMs(song), false},
        {"mp3 without tag", Mp3Bytes(untagged), Mp3DurationMs(untagged), false},
        {"avi 25 fps 4 s", AviBytes(4000, 320, 240), 4000, true},
        {"descriptor", DescriptorBytes("duration_ms=90000\nvideo=1\n"), 90000, true},
    };
    for (const Case& c : cases) {
        MediaInfo info;
        ASSERT_TRUE(ProbeMediaBytes(c.bytes, &info)) << c.name;
        EXPECT_EQ(info.durationMs, c.durationMs) << c.name;
        EXPECT_EQ(info.hasVideo, c.hasVideo) << c.name;
    }
}

void PutLe32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void PutChunk(std::vector<uint8_t>& out, const char* id, const std::vector<uint8_t>& body) {
    out.insert(out.end(), id, id + 4);
    PutLe32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
}

// An AVI header whose main header gives whole microseconds a frame and
// whose stream header (of type `kind`) gives the exact rate.
std::vector<uint8_t> AviWithStream(uint32_t microsecondsPerFrame, uint32_t frames, const char* kind,
                                   uint32_t scale, uint32_t rate, uint32_t length) {
    std::vector<uint8_t> avih;
    PutLe32(avih, microsecondsPerFrame);
    avih.resize(16, 0);
    PutLe32(avih, frames);
    avih.resize(56, 0);
    std::vector<uint8_t> strh(kind, kind + 4);
    strh.resize(20, 0);
    PutLe32(strh, scale);
    PutLe32(strh, rate);
    PutLe32(strh, 0);
    PutLe32(strh, length);
    strh.resize(56, 0);
    std::vector<uint8_t> strl = {'s', 't', 'r', 'l'};
    PutChunk(strl, "strh", strh);
    std::vector<uint8_t> hdrl = {'h', 'd', 'r', 'l'};
    PutChunk(hdrl, "avih", avih);
    PutChunk(hdrl, "LIST", strl);
    std::vector<uint8_t> avi = {'A', 'V', 'I', ' '};
    PutChunk(avi, "LIST", hdrl);
    std::vector<uint8_t> out;
    PutChunk(out, "RIFF", avi);
    return out;
}

// The main header's microseconds a frame are whole numbers: at 15 frames a
// second 90 frames of 66666 us fall short of 6 s. The video stream's own
// rate gives the length exactly; without one the main header is taken.
TEST(MediaProbe, AnAvisDurationComesFromItsVideoStream) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int64_t durationMs;
    } cases[] = {
        {"15 fps, 90 frames", AviWithStream(66666, 90, "vids", 1, 15, 90), 6000},
        {"29.97 fps, 300 frames", AviWithStream(33366, 300, "vids", 1001, 30000, 300), 10010},
        {"a sound stream only", AviWithStream(66666, 90, "auds", 1, 22050, 132300), 5999},
        {"a stream without a rate", AviWithStream(66666, 90, "vids", 1, 0, 90), 5999},
        {"a length past any duration", AviWithStream(1, 1, "vids", 0xFFFFFFFF, 1, 0xFFFFFFFF),
         INT32_MAX},
    };
    for (const Case& c : cases) {
        MediaInfo info;
        ASSERT_TRUE(ProbeMediaBytes(c.bytes, &info)) << c.name;
        EXPECT_EQ(info.durationMs, c.durationMs) << c.name;
    }
}

TEST(MediaProbe, UnreadableBytesAreRefused) {
    std::vector<uint8_t> truncatedWave = WaveBytes(1000);
    truncatedWave.resize(20); // header cut before the format chunk ends
    std::vector<uint8_t> oneFrameOfJunk(2000, 0x11);
    oneFrameOfJunk[100] = 0xFF;
    oneFrameOfJunk[101] = 0xFB;
    oneFrameOfJunk[102] = 0x90;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", Utf8Bytes("hello, this is not a song")},
        {"truncated wav", truncatedWave},
        {"lone frame sync in junk", oneFrameOfJunk},
        {"descriptor without duration", DescriptorBytes("title=x\n")},
    };
    for (const Case& c : cases) {
        MediaInfo info;
        EXPECT_FALSE(ProbeMediaBytes(c.bytes, &info)) << c.name;
    }
}

TEST(MediaProbe, Id3TextFramesAndPictures) {
    for (int version : {2, 3, 4}) {
        Mp3Shape desc;
        desc.id3Version = version;
        desc.texts = {{"TIT2", L"Title \uD55C"}, {"TPE1", L"Artist"}, {"TALB", L"Album"},
                      {"TYER", L"2009"},         {"TCON", L"Pop"},    {"TRCK", L"7"}};
        desc.comment = L"A comment";
        desc.jpegPictures = {FakeJpeg(1), FakeJpeg(2)};
        MediaInfo info;
        ASSERT_TRUE(ProbeMediaBytes(Mp3Bytes(desc), &info)) << version;
        const TagInfo& tag = info.tag;
        EXPECT_TRUE(tag.present) << version;
        EXPECT_EQ(tag.version, L"ID3v2." + std::to_wstring(version));
        EXPECT_EQ(tag.title, L"Title \uD55C") << version;
        EXPECT_EQ(tag.artist, L"Artist") << version;
        EXPECT_EQ(tag.album, L"Album") << version;
        EXPECT_EQ(tag.year, L"2009") << version;
        EXPECT_EQ(tag.genre, L"Pop") << version;
        EXPECT_EQ(tag.track, L"7") << version;
        EXPECT_EQ(tag.comment, L"A comment") << version;
        ASSERT_EQ(tag.pictures.size(), 2u) << version;
        EXPECT_EQ(tag.pictures[1].data, FakeJpeg(2)) << version;
        EXPECT_EQ(info.durationMs, Mp3DurationMs(desc)) << version;
    }
}

TEST(MediaProbe, Id3v1FillsWhatVersion2Lacks) {
    Mp3Shape desc;
    desc.texts = {{"TIT2", L"From v2"}};
    desc.id3v1 = true;
    desc.v1Title = "From v1";
    desc.v1Artist = "Old Artist";
    MediaInfo info;
    ASSERT_TRUE(ProbeMediaBytes(Mp3Bytes(desc), &info));
    EXPECT_EQ(info.tag.title, L"From v2");
    EXPECT_EQ(info.tag.artist, L"Old Artist");
    EXPECT_EQ(info.durationMs, Mp3DurationMs(desc));

    Mp3Shape onlyV1;
    onlyV1.id3Version = 0;
    onlyV1.id3v1 = true;
    onlyV1.v1Title = "Only";
    ASSERT_TRUE(ProbeMediaBytes(Mp3Bytes(onlyV1), &info));
    EXPECT_EQ(info.tag.version, L"ID3v1");
    EXPECT_EQ(info.tag.title, L"Only");
}

// Little-endian fields for forged headers.
void Put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
std::vector<uint8_t> Riff(const char* form, const char* chunk, uint32_t chunkSize) {
    std::vector<uint8_t> out = Utf8Bytes("RIFF");
    Put32(out, 12);
    out.insert(out.end(), form, form + 4);
    out.insert(out.end(), chunk, chunk + 4);
    Put32(out, chunkSize);
    return out;
}
std::vector<uint8_t> WaveWithByteRate(uint32_t byteRate, uint32_t dataBytes) {
    std::vector<uint8_t> out = WaveBytes(1000);
    for (int i = 0; i < 4; ++i)
        out[28 + i] = static_cast<uint8_t>(byteRate >> (8 * i));
    out.resize(44);
    out[40] = static_cast<uint8_t>(dataBytes);
    out[41] = static_cast<uint8_t>(dataBytes >> 8);
    out[42] = out[43] = 0;
    out.insert(out.end(), dataBytes, 0x80);
    return out;
}
std::vector<uint8_t> AviWithHeader(uint32_t microsecondsPerFrame, uint32_t frames,
                                   uint32_t bytesPerSecond) {
    std::vector<uint8_t> out = AviBytes(1000, 320, 240);
    auto put = [&](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            out[at + i] = static_cast<uint8_t>(value >> (8 * i));
    };
    // RIFF(12) LIST(8) "hdrl"(4) "avih"(8), then the main header.
    const size_t header = 32;
    put(header, microsecondsPerFrame);
    put(header + 4, bytesPerSecond);
    put(header + 16, frames);
    return out;
}

// Headers forged to run the readers past their bytes: every one returns,
// reads nothing outside the bytes and gives a duration that fits the
// library's 32-bit milliseconds.
TEST(MediaProbe, ForgedHeadersEndAndStayInBounds) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool playable;
        int64_t durationMs;
    } cases[] = {
        {"wave chunk of 0xFFFFFFF8 bytes", Riff("WAVE", "JUNK", 0xFFFFFFF8), false, 0},
        {"wave chunk of 0xFFFFFFE8 bytes", Riff("WAVE", "JUNK", 0xFFFFFFE8), false, 0},
        {"wave chunk of 0xFFFFFFFF bytes", Riff("WAVE", "JUNK", 0xFFFFFFFF), false, 0},
        {"avi chunk of 0xFFFFFFF8 bytes", Riff("AVI ", "JUNK", 0xFFFFFFF8), false, 0},
        {"avi chunk of 0xFFFFFFE8 bytes", Riff("AVI ", "JUNK", 0xFFFFFFE8), false, 0},
        {"avi list of 0xFFFFFFF4 bytes", Riff("AVI ", "LIST", 0xFFFFFFF4), false, 0},
        {"wave byte rate whose bits pass 32 bits", WaveWithByteRate(0x20000001, 1000), true, 0},
        {"avi frame time and count whose product passes 63 bits",
         AviWithHeader(0xFFFFFFFF, 0xFFFFFFFF, 125000), true, INT32_MAX},
        {"descriptor duration past 32 bits", DescriptorBytes("duration_ms=99999999999\n"), true,
         INT32_MAX},
    };
    for (const Case& c : cases) {
        MediaInfo info;
        EXPECT_EQ(ProbeMediaBytes(c.bytes, &info), c.playable) << c.name;
        if (c.playable) {
            EXPECT_EQ(info.durationMs, c.durationMs) << c.name;
        }
    }
    MediaInfo info;
    ASSERT_TRUE(ProbeMediaBytes(AviWithHeader(40000, 100, 0x20000000), &info));
    EXPECT_EQ(info.video.bitRate, INT32_MAX) << "the bit rate of 2^29 bytes a second";
    ASSERT_TRUE(ProbeMediaBytes(WaveWithByteRate(0x20000000, 16), &info));
    EXPECT_EQ(info.audio.bitRate, INT32_MAX);
}

// An ID3v2.3 tag whose extended header gives `extendedSize` and whose body
// holds a title frame at offset 10.
std::vector<uint8_t> TagWithExtendedHeader(uint32_t extendedSize) {
    std::vector<uint8_t> body;
    for (int i = 3; i >= 0; --i)
        body.push_back(static_cast<uint8_t>(extendedSize >> (8 * i)));
    body.insert(body.end(), 6, 0);
    const std::string title = "Hidden";
    const std::vector<uint8_t> frame = [&] {
        std::vector<uint8_t> f = Utf8Bytes("TIT2");
        const uint32_t size = static_cast<uint32_t>(title.size() + 1);
        for (int i = 3; i >= 0; --i)
            f.push_back(static_cast<uint8_t>(size >> (8 * i)));
        f.push_back(0);
        f.push_back(0);
        f.push_back(0); // Latin-1
        f.insert(f.end(), title.begin(), title.end());
        return f;
    }();
    body.insert(body.end(), frame.begin(), frame.end());
    body.insert(body.end(), 16, 0);
    std::vector<uint8_t> tag = {'I', 'D', '3', 3, 0, 0x40};
    const uint32_t size = static_cast<uint32_t>(body.size());
    for (int i = 3; i >= 0; --i)
        tag.push_back(static_cast<uint8_t>((size >> (7 * i)) & 0x7F));
    tag.insert(tag.end(), body.begin(), body.end());
    return tag;
}

TEST(MediaProbe, ExtendedHeaderLargerThanTheTagReadsNoFrame) {
    const struct {
        const char* name;
        uint32_t extendedSize;
        const wchar_t* title;
    } cases[] = {
        {"extended header of 6 bytes", 6, L"Hidden"},
        // 4 + 0xFFFFFFFC wraps to 0 in 32 bits; the frame "found" there
        // points on to the title frame.
        {"extended header that would wrap to the tag's start", 0xFFFFFFFC, L""},
        {"extended header of 0xFFFFFFF4 bytes", 0xFFFFFFF4, L""},
    };
    for (const auto& c : cases) {
        TagInfo tag;
        ASSERT_TRUE(ReadId3v2(TagWithExtendedHeader(c.extendedSize), &tag)) << c.name;
        EXPECT_EQ(tag.title, c.title) << c.name;
    }
}

// A tag cut short right after a frame header of size 0: the empty frame
// is read at the very end of the bytes, never past them.
TEST(MediaProbe, EmptyFrameAtTheEndOfACutTag) {
    // Version 2.2, a size past the end, then the frame "1" of size 0.
    const std::vector<uint8_t> bytes = {'I', 'D',  '3', 2, 0, 0, 0x0A, 0,
                                        0,   0x0E, '1', 0, 0, 0, 0,    0};
    TagInfo tag;
    ASSERT_TRUE(ReadId3v2(bytes, &tag));
    EXPECT_TRUE(tag.title.empty());
    EXPECT_TRUE(tag.pictures.empty());
}

TEST(MediaProbe, UntaggedFileHasNoTag) {
    MediaInfo info;
    ASSERT_TRUE(ProbeMediaBytes(WaveBytes(500), &info));
    EXPECT_FALSE(info.tag.present);
}

} // namespace
