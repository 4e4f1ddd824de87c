// Source types by path and states by the engine's text.
#include "source_type.h"

#include <gtest/gtest.h>

using namespace avplay;

namespace {

TEST(SourceType, ByPath) {
    const struct {
        const wchar_t* path;
        int type;
    } cases[] = {
        {L"http://radio/stream.mp3", kSourceStream},
        {L"\\SDMMC DISK\\a.TS", kSourceTransportStream},
        {L"b.trp", kSourceTransportStream},
        {L"c.mfs", kSourceRecording},
        {L"d.MSF", kSourceRecording},
        {L"e.sdp", kSourceSession},
        {L"f.ip", kSourceSession},
        {L"g.pls", kSourcePlayList},
        {L"h.m3u", kSourcePlayList},
        {L"i.wpl", kSourcePlayList},
        {L"j.asx", kSourcePlayList},
        {L"k.mp3", kSourceFile},
        {L"l.tsx", kSourceFile},
        {L"no extension", kSourceFile},
        {L"dir.ts\\song.mp3", kSourceFile},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSourceType(c.path), c.type) << static_cast<const void*>(c.path);
    EXPECT_STREQ(OpenKindFor(kSourceStream), L"url");
    EXPECT_STREQ(OpenKindFor(kSourcePlayList), L"file");
}

TEST(SourceType, StatesByExactText) {
    const struct {
        const wchar_t* text;
        CIPL_STATE state;
    } cases[] = {
        {L"Opened", CIPL_STATE_OPENED},
        {L"Stopped", CIPL_STATE_STOPPED},
        {L"Paused", CIPL_STATE_PAUSED},
        {L"Running", CIPL_STATE_RUNNING},
        {L"Recording", CIPL_STATE_RECORDING},
        {L"Timeshifting", CIPL_STATE_TIMESHIFTING},
        {L"Timeshifting Paused", CIPL_STATE_TIMESHIFTING_PAUSED},
        {L"running", CIPL_STATE_NONE},
        {L"Running ", CIPL_STATE_NONE},
        {L"", CIPL_STATE_NONE},
        {nullptr, CIPL_STATE_NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayStateFromText(c.text), c.state) << (c.text ? "text" : "null");
}

} // namespace
