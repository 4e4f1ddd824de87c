// The media filter: which names belong to which media type.
#include "storage/media_types.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Narrow(const wchar_t* text) {
    std::string out;
    for (; *text; ++text)
        out += static_cast<char>(*text);
    return out;
}

TEST(MediaTypes, NamesAgainstTypes) {
    struct Case {
        const wchar_t* name;
        int type;
        bool matches;
    };
    const Case cases[] = {
        {L"song.mp3", kMediaAudio, true},
        {L"SONG.MP3", kMediaAudio, true},
        {L"Song.Mp3", kMediaAudio, true},
        {L"\\SDMMC DISK\\Music\\a.m4a", kMediaAudio, true},
        {L"mp3", kMediaAudio, false},   // no dot
        {L".mp3", kMediaAudio, false},  // nothing before the dot
        {L"a.mp3", kMediaAudio, true},  // the shortest name that counts
        {L"a_mp3", kMediaAudio, false}, // no dot before the extension
        {L"song.mp3.txt", kMediaAudio, false},
        {L"song.mp3", kMediaVideo, false},
        {L"a.rm", kMediaVideo, true},
        {L"a.rmvb", kMediaVideo, true},
        {L"a.RMVB", kMediaVideo, true},
        {L"a.vb", kMediaVideo, false},
        {L"a.mpeg", kMediaVideo, true},
        {L"clip.flv", kMediaVideo, true},
        {L"clip.avi", kMediaAudio, false},
        {L"photo.JPEG", kMediaImage, true},
        {L"photo.jpe", kMediaImage, false},
        {L"x.png", kMediaImage, true},
        {L"readme.txt", kMediaText, true},
        {L"song.mp3", 0, false},
        {L"song.mp3", 5, false},
        {L"song.mp3", -1, false}, // the list view resolves a negative type first
        {L"", kMediaAudio, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasMediaExtension(c.name, c.type), c.matches)
            << Narrow(c.name) << " as type " << c.type;
}

TEST(MediaTypes, MatchExtensionNeedsADotAndOneCharacterBeforeIt) {
    EXPECT_TRUE(MatchExtension(L"a.rm", L"rm"));
    EXPECT_FALSE(MatchExtension(L".rm", L"rm"));
    EXPECT_FALSE(MatchExtension(L"a.rmvb", L"rm"));
    EXPECT_TRUE(MatchExtension(L"a.rmvb", L"rmvb"));
    EXPECT_FALSE(MatchExtension(L"a.rm", nullptr));
}

TEST(MediaTypes, TablesInTheirOrder) {
    const wchar_t* const* video = MediaExtensions(kMediaVideo);
    std::string all;
    for (; *video; ++video)
        all += Narrow(*video) + " ";
    EXPECT_EQ(all, "avi mpg mpeg mkv m4v mov mp4 wmv asf flv rm rmvb ");
    EXPECT_EQ(MediaExtensions(7)[0], nullptr);
}

} // namespace
