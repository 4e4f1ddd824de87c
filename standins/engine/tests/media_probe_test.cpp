// Durations and tags read from the files' own headers.
#include "media_files.h"
#include "media_probe.h"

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

TEST(MediaProbe, UntaggedFileHasNoTag) {
    MediaInfo info;
    ASSERT_TRUE(ProbeMediaBytes(WaveBytes(500), &info));
    EXPECT_FALSE(info.tag.present);
}

} // namespace
