// The album-art finders over byte fixtures and the track information's
// text and cuts.
#include "album_art_bytes.h"

#include "asf_picture.h"
#include "id3_picture.h"
#include "track_info.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace music_test;

Bytes Id3Picture(const Bytes& tag) {
    return music::FindId3Picture(tag.data(), tag.size());
}

Bytes AsfPicture(const Bytes& header) {
    return music::FindAsfPicture(header.data(), header.size());
}

TEST(Id3TagSize, IsTheSynchsafeSizeOfAnId3Header) {
    const Bytes tag = Id3Tag(Bytes(300, 1), 0, 0);
    EXPECT_EQ(music::Id3TagSize(tag.data(), tag.size()), 300u);
    const Bytes largest = {'I', 'D', '3', 3, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(music::Id3TagSize(largest.data(), largest.size()), (1u << 28) - 1)
        << "the high bit of each size byte is not part of the size";
    const Bytes notATag = {'T', 'A', 'G', 3, 0, 0, 0, 0, 1, 0};
    EXPECT_EQ(music::Id3TagSize(notATag.data(), notATag.size()), 0u);
    EXPECT_EQ(music::Id3TagSize(tag.data(), 9), 0u);
}

struct Id3Case {
    const char* name;
    Bytes tag;
    Bytes picture; // empty: none
};

TEST(FindId3Picture, TakesTheJpegOfTheFirstApicFrameWithAPictureType) {
    const Bytes jpeg = FakeJpeg();
    const Bytes title = Id3Frame("TIT2", Concat({{0}, Ascii("A song")}));
    const Bytes apic = Id3Frame("APIC", ApicData("image/jpeg", jpeg));
    const Bytes validTag = Id3Tag(Concat({title, apic}));
    const Id3Case cases[] = {
        {"a jpeg after another frame", validTag, jpeg},
        {"image/jpg", Id3Tag(Id3Frame("APIC", ApicData("image/jpg", jpeg))), jpeg},
        {"no tag", Concat({Ascii("RIFF"), Bytes(60, 0)}), {}},
        {"no picture frame", Id3Tag(title), {}},
        {"a png cover stops the scan",
         Id3Tag(Concat({Id3Frame("APIC", ApicData("image/png", {0x89, 'P', 'N', 'G'})), apic})),
         {}},
        {"a jpeg frame without start bytes is passed over",
         Id3Tag(Concat({Id3Frame("APIC", ApicData("image/jpeg", {1, 2, 3})), apic})), jpeg},
        {"the padding ends the frames", Id3Tag(Concat({title, Bytes(10, 0), apic}), 0, 0), {}},
        {"a frame of size 0 is stepped over", Id3Tag(Concat({Id3Frame("TPE1", {}), apic})), jpeg},
        {"an apic of size 0 holds nothing", Id3Tag(Concat({Id3Frame("APIC", {}), apic})), {}},
        {"a frame claiming 0xFFFFFFFF bytes ends the scan",
         Id3Tag(Concat({Id3FrameClaiming("TIT2", 0xFFFFFFFFu, {0, 'x'}), apic})), {}},
        {"an apic claiming more than the tag is searched to its end",
         Id3Tag(Id3FrameClaiming("APIC", 0x7FFFFFF0u, ApicData("image/jpeg", jpeg)), 0, 0), jpeg},
        {"a tag cut inside the cover gives what there is",
         Bytes(validTag.begin(), validTag.begin() + (validTag.size() - 16 - 4)),
         Bytes(jpeg.begin(), jpeg.end() - 4)},
        {"a tag cut inside the frame header", Bytes(validTag.begin(), validTag.begin() + 15), {}},
        {"unsynchronised", Unsynchronised(validTag), jpeg},
    };
    for (const Id3Case& c : cases)
        EXPECT_EQ(Id3Picture(c.tag), c.picture) << c.name;
}

TEST(FindId3Picture, TheCoverEndsWithItsFrame) {
    const Bytes jpeg = FakeJpeg();
    const Bytes tag = Id3Tag(Concat({Id3Frame("APIC", ApicData("image/jpeg", jpeg)),
                                     Id3Frame("TIT2", Concat({{0}, Ascii("After")}))}));
    EXPECT_EQ(Id3Picture(tag), jpeg) << "the next frame's bytes are not part of the picture";
}

TEST(AsfHeaderSize, IsTheHeaderObjectsSizeBehindItsGuid) {
    const Bytes header = AsfHeader({AsfOtherObject(40)});
    EXPECT_EQ(music::AsfHeaderSize(header.data(), header.size()), 70u);
    Bytes wrongGuid = header;
    wrongGuid[3] ^= 1;
    EXPECT_EQ(music::AsfHeaderSize(wrongGuid.data(), wrongGuid.size()), 0u);
    EXPECT_EQ(music::AsfHeaderSize(header.data(), 23), 0u);
}

struct AsfCase {
    const char* name;
    Bytes header;
    Bytes picture;
};

TEST(FindAsfPicture, TakesTheJpegOfTheWmPictureAttribute) {
    const Bytes jpeg = FakeJpeg();
    const Bytes picture = AsfDescriptor(L"WM/Picture", 1, WmPicture(L"image/jpeg", L"", jpeg));
    const Bytes album = AsfDescriptor(L"WM/AlbumTitle", 0, Utf16z(L"Roads"));
    const Bytes valid = AsfHeader({AsfOtherObject(104), AsfContentObject({album, picture})});
    const Bytes pngThenJpeg = AsfHeader({AsfContentObject(
        {AsfDescriptor(L"WM/Picture", 1, WmPicture(L"image/png", L"", {0x89, 'P', 'N', 'G'})),
         album, picture})});
    // A name of 70 bytes that begins with "WM/Picture" and its terminator.
    Bytes longName = Utf16z(L"WM/Picture");
    longName.resize(70, 'x');
    const AsfCase cases[] = {
        {"a jpeg after other objects and attributes", valid, jpeg},
        {"image/jpg",
         AsfHeader({AsfContentObject(
             {AsfDescriptor(L"WM/Picture", 1, WmPicture(L"image/jpg", L"", jpeg))})}),
         jpeg},
        {"a short description", AsfHeader({AsfContentObject({AsfDescriptor(
                                     L"WM/Picture", 1, WmPicture(L"image/jpeg", L"Fr", jpeg))})}),
         jpeg},
        {"a png picture is skipped and the attributes after it are read", pngThenJpeg, jpeg},
        {"no attribute object", AsfHeader({AsfOtherObject(50)}), {}},
        {"no picture attribute", AsfHeader({AsfContentObject({album})}), {}},
        {"an object size of 0 ends the scan",
         AsfHeaderCounting({AsfOtherObject(0), AsfContentObject({picture})}, 0xFFFFFFFFu), {}},
        {"a name longer than 64 bytes never matches",
         AsfHeader({AsfContentObject({AsfDescriptorNamed(
             longName, 1, WmPicture(L"image/jpeg", L"", jpeg))})}),
         {}},
        {"a header cut inside the attributes", Bytes(valid.begin(), valid.end() - 20), {}},
        {"a header cut before its objects", Bytes(valid.begin(), valid.begin() + 29), {}},
        {"more objects counted than there are", AsfHeaderCounting({AsfOtherObject(40)}, 9), {}},
    };
    for (const AsfCase& c : cases)
        EXPECT_EQ(AsfPicture(c.header), c.picture) << c.name;
}

TEST(FindAsfPicture, TheMimeTypesWindowMustLieInsideTheHeader) {
    // The picture value ends the header right after "image/jpeg": its 32
    // bytes reach past the bytes read.
    const Bytes value = Concat({{3}, {0, 0, 0, 0}, Utf16z(L"image/jpeg")});
    const Bytes header =
        AsfHeader({AsfContentObject({AsfDescriptor(L"WM/Picture", 1, value)})});
    EXPECT_TRUE(AsfPicture(header).empty());
}

TEST(TrackInfoText, TakesAtMostTheUnitsTheBlockHolds) {
    const std::wstring text = L"Artist:A\nTitle:B\nYear:C\n";
    Bytes block = Utf16z(text);
    block.resize(1040, 0);
    EXPECT_EQ(music::TrackInfoTextOf(block.data(), 1040), text);

    // 520 units without a terminator, and more bytes behind them.
    Bytes full(1100, 'a');
    for (size_t i = 1; i < full.size(); i += 2)
        full[i] = 0;
    EXPECT_EQ(music::TrackInfoTextOf(full.data(), 1040), std::wstring(520, L'a'));
    EXPECT_EQ(music::TrackInfoTextOf(full.data(), 1100), std::wstring(520, L'a'))
        << "never more than 520 units";
    EXPECT_EQ(music::TrackInfoTextOf(full.data(), 7), std::wstring(3, L'a'))
        << "a short block gives what it holds; an odd byte is dropped";
    EXPECT_EQ(music::TrackInfoTextOf(full.data(), 0), L"");
    EXPECT_EQ(music::TrackInfoTextOf(nullptr, 40), L"");
}

struct TrackCase {
    const char* name;
    const wchar_t* text;
    const wchar_t* title;
    const wchar_t* artist;
};

TEST(ParseTrackInfo, CutsTitleAndArtistAndFallsBack) {
    const TrackCase cases[] = {
        {"the controller's text",
         L"Version:ID3v2.3\nTrack Number:1\nAlbum:Roads\nArtist:The Band\nTitle:First "
         L"Light\nYear:2020\nGenre:(null)\nComment:(null)\nPicture Number:1\n",
         L"First Light", L"The Band"},
        {"a missing artist", L"Artist:(null)\nTitle:Song\nYear:(null)\n", L"Song", L"Unknown"},
        {"an empty title", L"Artist:Band\nTitle:\nYear:1999\n", L"file.mp3", L"Band"},
        {"a missing title", L"Artist:Band\nTitle:(null)\nYear:\n", L"file.mp3", L"Band"},
        {"no labels", L"", L"file.mp3", L"Unknown"},
        {"no year label", L"Artist:Band\nTitle:Song", L"file.mp3", L"Band"},
    };
    for (const TrackCase& c : cases) {
        const music::TrackInfo info = music::ParseTrackInfo(c.text, L"file.mp3");
        EXPECT_EQ(info.title, c.title) << c.name;
        EXPECT_EQ(info.artist, c.artist) << c.name;
    }
}

} // namespace
