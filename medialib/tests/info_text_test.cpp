// The tag and stream information texts and their shapes.
#include "info_text.h"

#include <gtest/gtest.h>

using namespace avplay;

namespace {

constexpr wchar_t kEsc = 26;

std::wstring Lines(const std::vector<std::wstring>& lines) {
    std::wstring text;
    for (const std::wstring& line : lines)
        text += line + L"\n";
    return text;
}

const std::vector<std::wstring> kNineLines = {L"ID3v2.3", L"7",   L"Album",   L"Artist", L"Title",
                                              L"2009",    L"Pop", L"Comment", L"0"};

TEST(InfoText, MetaInfoFromNineLines) {
    const ReplyTable reply(Lines(kNineLines).c_str(), kEsc);
    wchar_t out[1040];
    ASSERT_TRUE(FormatMetaInfo(reply, out, 1040));
    EXPECT_STREQ(out, L"Version:ID3v2.3\nTrack Number:7\nAlbum:Album\nArtist:Artist\n"
                      L"Title:Title\nYear:2009\nGenre:Pop\nComment:Comment\nPicture Number:0\n");
    EXPECT_TRUE(MetaPicturePaths(reply).empty());
}

TEST(InfoText, MissingValuesAreWrittenAsNull) {
    const ReplyTable reply(L"ID3v1\n\n\nArtist\nTitle\n\n\n\n0\n", kEsc);
    wchar_t out[1040];
    ASSERT_TRUE(FormatMetaInfo(reply, out, 1040));
    EXPECT_STREQ(out, L"Version:ID3v1\nTrack Number:(null)\nAlbum:(null)\nArtist:Artist\n"
                      L"Title:Title\nYear:(null)\nGenre:(null)\nComment:(null)\n"
                      L"Picture Number:0\n");
}

TEST(InfoText, PicturePathsAfterTheNineLines) {
    std::vector<std::wstring> lines = kNineLines;
    lines[8] = L"2";
    lines.push_back(L"D:\\cache\\p0.jpg");
    lines.push_back(L"D:\\cache\\p1.jpg");
    const ReplyTable reply(Lines(lines).c_str(), kEsc);
    wchar_t out[1040];
    ASSERT_TRUE(FormatMetaInfo(reply, out, 1040));
    const std::vector<std::wstring> paths = MetaPicturePaths(reply);
    ASSERT_EQ(paths.size(), 2u);
    AppendPicturePaths(paths, out, 1040);
    const std::wstring text = out;
    EXPECT_NE(text.find(L"Picture Number:2\nPicture Path:D:\\cache\\p0.jpg\n"
                        L"Picture Path:D:\\cache\\p1.jpg\n"),
              std::wstring::npos);
}

TEST(InfoText, WrongShapesLeaveTheTextAlone) {
    const struct {
        const char* name;
        std::wstring reply;
    } cases[] = {
        {"eight lines", Lines({L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h"})},
        {"tab in line 0", L"ID3\tv2\n" + Lines({L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"i"})},
        {"empty line 0", L"\n" + Lines({L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"i"})},
        {"empty", L""},
    };
    for (const auto& c : cases) {
        const ReplyTable reply(c.reply.c_str(), kEsc);
        wchar_t out[64] = L"untouched";
        EXPECT_FALSE(FormatMetaInfo(reply, out, 64)) << c.name;
        EXPECT_STREQ(out, L"untouched") << c.name;
    }
}

TEST(InfoText, MetaInfoIsCutToTheCallersSize) {
    const ReplyTable reply(Lines(kNineLines).c_str(), kEsc);
    wchar_t out[32];
    out[20] = L'#';
    ASSERT_TRUE(FormatMetaInfo(reply, out, 20));
    EXPECT_EQ(std::wstring(out), std::wstring(L"Version:ID3v2.3\nTra"));
    EXPECT_EQ(out[20], L'#');
    // A picture path that no longer fits is left out.
    wchar_t whole[200];
    ASSERT_TRUE(FormatMetaInfo(reply, whole, 200));
    const size_t length = wcslen(whole);
    AppendPicturePaths({L"p.jpg"}, whole, static_cast<unsigned long>(length + 18));
    EXPECT_EQ(wcslen(whole), length) << "\"Picture Path:p.jpg\\n\" needs 19 units and the zero";
    AppendPicturePaths({L"p.jpg"}, whole, static_cast<unsigned long>(length + 20));
    EXPECT_EQ(wcslen(whole), length + 19);
}

TEST(InfoText, AudioAndVideoInformation) {
    wchar_t out[kStreamInfoUnits];
    const ReplyTable audio(Lines({L"PCM", L"1", L"0", L"2", L"44100", L"16", L"1411200"}).c_str(),
                           kEsc);
    ASSERT_TRUE(FormatAudioInfo(audio, out));
    EXPECT_STREQ(out, L"Codec Name:PCM\nCodec Format:1\nCodec Add:0\nChannels:2\n"
                      L"Sample_rate:44100\nBit_per_sample:16\nBit_Rate:1411200\n");
    EXPECT_FALSE(FormatVideoInfo(audio, out)) << "seven lines are not video information";
    const ReplyTable video(
        Lines({L"AVI", L"0", L"0", L"320", L"240", L"4:3", L"25", L"1000000"}).c_str(), kEsc);
    ASSERT_TRUE(FormatVideoInfo(video, out));
    EXPECT_STREQ(out, L"Codec Name:AVI\nCodec Format:0\nCodec Add:0\nWidth:320\nHeight:240\n"
                      L"Aspect_Ratio:4:3\nFrame_Rate:25\nBit_Rate:1000000\n");
    EXPECT_FALSE(FormatAudioInfo(video, out));
}

} // namespace
