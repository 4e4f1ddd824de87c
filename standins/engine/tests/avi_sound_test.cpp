// The sound of an AVI file found from its own lists.
#include "avi_sound.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace ciplsim;

namespace {

using Bytes = std::vector<uint8_t>;

void Put32(Bytes& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
Bytes Chunk(const char* id, const Bytes& body) {
    Bytes out(id, id + 4);
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() & 1)
        out.push_back(0);
    return out;
}
Bytes List(const char* type, const std::vector<Bytes>& children) {
    Bytes body(type, type + 4);
    for (const Bytes& child : children)
        body.insert(body.end(), child.begin(), child.end());
    return Chunk("LIST", body);
}
Bytes Text(const char* text) {
    return Bytes(text, text + std::strlen(text));
}

// A video stream 0, an audio stream 1 (PCM), and a "movi" list with audio
// chunks, one of them inside a "rec " list.
Bytes Clip(uint32_t moviSize = 0) {
    Bytes pcm(16, 0);
    pcm[0] = 1; // PCM
    const Bytes hdrl =
        List("hdrl", {Chunk("avih", Bytes(56, 0)),
                      List("strl", {Chunk("strh", Text("vidsDIB ")), Chunk("strf", Bytes(40, 0))}),
                      List("strl", {Chunk("strh", Text("auds\0\0\0\0")), Chunk("strf", pcm)})});
    Bytes movi = List("movi", {Chunk("00dc", Bytes(100, 1)), Chunk("01wb", Bytes(30, 2)),
                               List("rec ", {Chunk("01wb", Bytes(20, 3))}),
                               Chunk("00dc", Bytes(100, 1)), Chunk("01wb", Bytes(10, 4))});
    if (moviSize != 0) {
        for (int i = 0; i < 4; ++i)
            movi[4 + i] = static_cast<uint8_t>(moviSize >> (8 * i));
    }
    Bytes body = Text("AVI ");
    body.insert(body.end(), hdrl.begin(), hdrl.end());
    body.insert(body.end(), movi.begin(), movi.end());
    return Chunk("RIFF", body);
}

bool Find(const Bytes& file, AviSound* sound) {
    const ReadAt read = [&](uint64_t offset, uint8_t* out, size_t bytes) {
        if (offset + bytes > file.size())
            return false;
        std::memcpy(out, file.data() + offset, bytes);
        return true;
    };
    return FindAviSound(read, file.size(), sound);
}

TEST(AviSound, TheAudioStreamsChunksInOrder) {
    AviSound sound;
    ASSERT_TRUE(Find(Clip(), &sound));
    ASSERT_EQ(sound.format.size(), 16u);
    EXPECT_EQ(sound.format[0], 1);
    ASSERT_EQ(sound.chunks.size(), 3u) << "within the rec list too";
    EXPECT_EQ(sound.chunks[0].bytes, 30u);
    EXPECT_EQ(sound.chunks[1].bytes, 20u);
    EXPECT_EQ(sound.chunks[2].bytes, 10u);
    EXPECT_EQ(sound.totalBytes, 60u);
    const Bytes clip = Clip();
    EXPECT_EQ(clip[static_cast<size_t>(sound.chunks[1].offset)], 3);
}

TEST(AviSound, ForgedOrSoundlessFilesEnd) {
    Bytes soundless = Clip();
    const size_t auds = std::string(soundless.begin(), soundless.end()).find("auds");
    std::memcpy(&soundless[auds], "txts", 4);
    const Bytes whole = Clip();
    const Bytes cut(whole.begin(), whole.begin() + 250);
    const struct {
        const char* name;
        Bytes bytes;
        bool found;
    } cases[] = {
        {"no audio stream", soundless, false},
        {"a movi list of 0xFFFFFFF8 bytes", Clip(0xFFFFFFF8), true},
        {"a movi list of 4 bytes", Clip(4), false},
        {"cut in the middle", cut, false},
        {"not an AVI file", Text("RIFF\\x04\\0\\0\\0WAVE"), false},
    };
    for (const auto& c : cases) {
        AviSound sound;
        EXPECT_EQ(Find(c.bytes, &sound), c.found) << c.name;
    }
}

} // namespace
