// The stand-in broadcast's DAB frames found in whatever pieces the
// receiver hands them out, with noise and false starts between them.
#include "dab_frame_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dab_frames::FrameType;

std::vector<uint8_t> Frame(FrameType type, const std::string& payload) {
    std::vector<uint8_t> stream;
    dab_frames::AppendFrame(stream, type, reinterpret_cast<const uint8_t*>(payload.data()),
                            static_cast<uint32_t>(payload.size()));
    return stream;
}

std::vector<std::string> Parse(const std::vector<uint8_t>& stream, size_t piece) {
    std::vector<std::string> frames;
    dab_frames::FrameParser parser([&](FrameType type, const uint8_t* payload, uint32_t length) {
        frames.push_back(std::to_string(type) + ":" +
                         std::string(reinterpret_cast<const char*>(payload), length));
    });
    for (size_t at = 0; at < stream.size(); at += piece)
        parser.Feed(stream.data() + at, std::min(piece, stream.size() - at));
    return frames;
}

TEST(DabFrameParser, FramesComeOutWhateverThePieces) {
    std::vector<uint8_t> stream = Frame(dab_frames::kDabAudio, std::string(300, 'a'));
    for (const auto& more :
         {Frame(dab_frames::kDabLabel, "KBS Music FM"), Frame(dab_frames::kDabSlide, "JPEG"),
          Frame(dab_frames::kDabAudio, "")})
        stream.insert(stream.end(), more.begin(), more.end());
    const std::vector<std::string> expected = {"0:" + std::string(300, 'a'), "1:KBS Music FM",
                                               "2:JPEG", "0:"};
    for (size_t piece : {size_t(1), size_t(3), size_t(11), size_t(12), size_t(188), size_t(8192)})
        EXPECT_EQ(Parse(stream, piece), expected) << "pieces of " << piece;
}

TEST(DabFrameParser, NoiseAndFalseStartsAreSkipped) {
    std::vector<uint8_t> stream = {'x', 'D', 'A', 'B', 'y', 'D', 'A'};
    // A magic followed by an unknown type, then one with a payload too long.
    const uint8_t unknownType[] = {'D', 'A', 'B', 'F', 9, 0, 0, 0, 1, 0, 0, 0};
    const uint8_t tooLong[] = {'D', 'A', 'B', 'F', 1, 0, 0, 0, 0, 0, 0, 0x10};
    stream.insert(stream.end(), std::begin(unknownType), std::end(unknownType));
    stream.insert(stream.end(), std::begin(tooLong), std::end(tooLong));
    const std::vector<uint8_t> label = Frame(dab_frames::kDabLabel, "DLS");
    stream.insert(stream.end(), label.begin(), label.end());
    EXPECT_EQ(Parse(stream, 5), std::vector<std::string>{"1:DLS"});
}

TEST(DabFrameParser, AnUnfinishedFrameWaitsForTheRest) {
    const std::vector<uint8_t> frame = Frame(dab_frames::kDabSlide, std::string(1000, 's'));
    std::vector<std::string> frames;
    dab_frames::FrameParser parser([&](FrameType, const uint8_t*, uint32_t length) {
        frames.push_back(std::to_string(length));
    });
    parser.Feed(frame.data(), 500);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(parser.Pending(), 500u);
    parser.Feed(frame.data() + 500, frame.size() - 500);
    EXPECT_EQ(frames, std::vector<std::string>{"1000"});
    EXPECT_EQ(parser.Pending(), 0u);
    parser.Feed(frame.data(), 20);
    parser.Reset();
    EXPECT_EQ(parser.Pending(), 0u);
}

} // namespace
