// Playback through the media library and the simulated engine: the order
// of commands and notices, pause and resume, the end of a file, failures,
// positions, settings and information texts.
#include "media_fixture.h"

#include "avplay/media_notify.h"
#include "media/win32/handed_out_text.h"

using namespace mediatest;
using namespace avplay;
using testmedia::AviBytes;
using testmedia::Mp3Bytes;
using testmedia::Mp3Shape;
using testmedia::WaveBytes;

namespace {

class AvplayPlayback : public MediaFixture {
  protected:
    void SetUp() override {
        MediaFixture::SetUp();
        LaunchMedia();
        ASSERT_NE(m_dialog, nullptr);
        ClearEngineLog();
        m_owner->ClearNotices();
    }

    std::wstring ExeFolder() const {
        wchar_t path[MAX_PATH];
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        std::wstring folder = path;
        return folder.substr(0, folder.rfind(L'\\') + 1);
    }

    // Waits until the timer has polled the engine `ticks` more times.
    bool WaitForTicks(int ticks) {
        const int start = CountLines(L"get duration");
        return PumpUntil([&] { return CountLines(L"get duration") >= start + ticks; }, 5000);
    }
};

TEST_F(AvplayPlayback, PlayStartsOnTheEnginesServiceEvent) {
    const std::wstring song = Write(L"song.wav", WaveBytes(60000));
    ASSERT_TRUE(m_media->Play(song.c_str()));
    // Until the service event, nothing plays.
    EXPECT_FALSE(m_media->Play());
    EXPECT_FALSE(m_media->Pause());
    EXPECT_EQ(m_media->GetPlayState(), CIPL_STATE_NONE);
    ASSERT_TRUE(PumpUntil([&] { return m_owner->Count(CIPL_MPL_VideoSrcChangedNotify) == 1; }));
    ASSERT_TRUE(WaitForState(CIPL_STATE_RUNNING));

    const std::vector<std::wstring> expected = {
        L"close",
        L"notice 84042 0 0",
        L"SetSessionParam null 2 window",
        L"open file \"" + song + L"\"",
        L"get cdevice",
        L"show device 0",
        L"set syscachepath \"" + ExeFolder() + L"\"",
        // The engine's thread reports the service: play service 0.
        L"stop",
        L"select service 0",
        L"play",
        L"get duration",
        L"get position",
        L"notice 84042 0 60",
        // It reports it once more when it has read the stream: play again.
        L"play",
        L"get duration",
        L"get position",
        L"notice 84042 0 60",
        L"notice 84039",
        L"notice 84039",
        L"notice 84040",
    };
    std::vector<std::wstring> lines = CommandsAndNotices();
    ASSERT_GE(lines.size(), expected.size());
    lines.resize(expected.size());
    EXPECT_EQ(lines, expected);
}

TEST_F(AvplayPlayback, ServiceEventsWithoutAndWithServices) {
    PlayAndWaitForStart(Write(L"song.wav", WaveBytes(60000)));
    ClearEngineLog();
    m_owner->ClearNotices();
    EngineControl(L"event 0|CIPL_PGD_ServiceUpdate|0");
    ASSERT_TRUE(PumpUntil([&] { return CountLines(L"event [0] CIPL_PGD_ServiceUpdate") == 1; }));
    PumpPending();
    EXPECT_TRUE(EngineCommands().empty()) << "no service: nothing starts";
    EXPECT_FALSE(m_media->Play()) << "the current service was cleared";
    EngineControl(L"event 0|CIPL_PGD_ServiceUpdate|2");
    ASSERT_TRUE(PumpUntil([&] { return m_owner->Count(CIPL_MPL_PlayStartedNotify) == 1; }));
    std::vector<std::wstring> commands = EngineCommands();
    commands.resize(3);
    EXPECT_EQ(commands, (std::vector<std::wstring>{L"stop", L"select service 0", L"play"}));
}

TEST_F(AvplayPlayback, PauseThenPlayResumes) {
    PlayAndWaitForStart(Write(L"song.wav", WaveBytes(60000)));
    ASSERT_TRUE(WaitForState(CIPL_STATE_RUNNING));
    ASSERT_TRUE(m_media->Pause());
    ASSERT_TRUE(WaitForState(CIPL_STATE_PAUSED));
    const int paused = _wtoi(EngineQuery(L"get position").c_str());
    ClearEngineLog();
    m_owner->ClearNotices();
    ASSERT_TRUE(m_media->Play());
    ASSERT_TRUE(WaitForState(CIPL_STATE_RUNNING));
    EXPECT_GE(_wtoi(EngineQuery(L"get position").c_str()), paused) << "resumed, not restarted";
    // The service is selected already: only "play".
    EXPECT_EQ(LinesFrom(EngineCommands(), L"play").front(), L"play");
    EXPECT_EQ(CountLines(L"stop"), 0);
    EXPECT_EQ(m_owner->Count(CIPL_MPL_PlayStartedNotify), 1);
}

TEST_F(AvplayPlayback, EndOfFileAtTheScaledTime) {
    Mp3Shape song;
    song.frames = testmedia::Mp3FramesFor(180000);
    EngineControl(L"speed 180");
    PlayAndWaitForStart(Write(L"three-minutes.mp3", Mp3Bytes(song)));
    ASSERT_TRUE(PumpUntil([&] { return m_owner->Count(CIPL_MPL_CurrFileEOFNotify) == 1; }, 20000))
        << "no end of file";
    ASSERT_TRUE(WaitForState(CIPL_STATE_STOPPED));
    bool sawDuration = false;
    for (const Notice& notice : m_owner->Notices()) {
        if (notice.message == CIPL_MPL_PositionNotify && notice.lParam == 180)
            sawDuration = true;
    }
    EXPECT_TRUE(sawDuration) << "the owner heard the three-minute duration";
}

TEST_F(AvplayPlayback, FilesThatCannotBePlayedAreReportedAsFailures) {
    const std::wstring debugLog = m_folder + L"debug.log";
    SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", debugLog.c_str());
    EXPECT_FALSE(m_media->Play((m_folder + L"missing.mp3").c_str()));
    SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", nullptr);
    EXPECT_TRUE(EngineCommands().empty()) << "a missing file sends no command";
    std::vector<uint8_t> logged;
    ASSERT_TRUE(testmedia::ReadBytes(debugLog, &logged));
    const std::string expectedLine =
        "\n" + std::string(m_folder.begin(), m_folder.end()) + "missing.mp3 does not exist";
    EXPECT_EQ(std::string(logged.begin(), logged.end()), expectedLine);
    const std::wstring tooLong = m_folder + std::wstring(300, L'x') + L".mp3";
    EXPECT_FALSE(m_media->Play(tooLong.c_str()));
    EXPECT_TRUE(EngineCommands().empty());

    const std::wstring text = Write(L"notes.mp3", testmedia::Utf8Bytes("not a song"));
    EXPECT_FALSE(m_media->Play(text.c_str())) << "the engine cannot read it";

    const std::wstring song = Write(L"song.wav", WaveBytes(1000));
    ClearEngineLog();
    EXPECT_FALSE(m_media->Play((m_folder + L"so*.wav").c_str())) << "a name, not a pattern";
    EXPECT_TRUE(EngineCommands().empty());
    const struct {
        const char* name;
        const wchar_t* control;
    } faults[] = {
        {"open refused with access denied", L"fail open 0x80070005"},
        {"open sets its out value", L"openflag 1"},
        {"no current device", L"cdevice -1"},
        {"current device unknown", L"fail get cdevice"},
    };
    for (const auto& fault : faults) {
        EngineControl(L"clear");
        EngineControl(fault.control);
        EXPECT_FALSE(m_media->Play(song.c_str())) << fault.name;
    }
    EngineControl(L"clear");
    EXPECT_TRUE(m_media->Play(song.c_str()));
}

TEST_F(AvplayPlayback, PositionsReachTheOwnerOnlyWhenTheyChange) {
    PlayAndWaitForStart(Write(L"song.wav", WaveBytes(60000)));
    ASSERT_TRUE(m_media->Pause());
    ASSERT_TRUE(WaitForState(CIPL_STATE_PAUSED));
    m_media->SeekFile(30);
    ASSERT_EQ(NoticeLines().back(), L"notice 84042 30 60");
    EXPECT_EQ(LinesFrom(EngineCommands(), L"set position").front(), L"set position 30000");
    m_owner->ClearNotices();
    m_media->SeekFile(30);
    EXPECT_TRUE(m_owner->Notices().empty()) << "the same values again";
    ASSERT_TRUE(WaitForTicks(2));
    EXPECT_TRUE(m_owner->Notices().empty()) << "paused: the ticks find nothing new";
}

// The engine's clock starts at "play", a little after the position timer
// was armed at the open; the owner still hears each second once, in order,
// up to the end, where the position stays.
TEST_F(AvplayPlayback, EveryWholeSecondReachesTheOwnerOnceInOrder) {
    constexpr int kSeconds = 12;
    PlayAndWaitForStart(Write(L"twelve.wav", WaveBytes(kSeconds * 1000)));
    auto positions = [&] {
        std::vector<int> seconds;
        for (const Notice& notice : m_owner->Notices()) {
            if (notice.message == CIPL_MPL_PositionNotify && notice.lParam == kSeconds)
                seconds.push_back(static_cast<int>(notice.wParam));
        }
        return seconds;
    };
    ASSERT_TRUE(PumpUntil(
        [&] {
            const std::vector<int> seconds = positions();
            return m_owner->Count(CIPL_MPL_CurrFileEOFNotify) == 1 && !seconds.empty() &&
                   seconds.back() == kSeconds;
        },
        (kSeconds + 10) * 1000))
        << "the end was not reported at the end";
    std::vector<int> seen = positions();
    // Each start of the service reports where it starts.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 0);
    while (!seen.empty() && seen.front() == 0)
        seen.erase(seen.begin());
    std::vector<int> expected;
    for (int second = 1; second <= kSeconds; ++second)
        expected.push_back(second);
    EXPECT_EQ(seen, expected);
}

TEST_F(AvplayPlayback, AClosedSourceIsStopped) {
    PlayAndWaitForStart(Write(L"song.wav", WaveBytes(60000)));
    ASSERT_TRUE(WaitForState(CIPL_STATE_RUNNING));
    EXPECT_EQ(m_media->StopCloseSource(), S_OK);
    EXPECT_TRUE(WaitForState(CIPL_STATE_STOPPED)) << "nothing runs without a source";
}

TEST_F(AvplayPlayback, FastForwardAndBackwardStopAtTheEnds) {
    PlayAndWaitForStart(Write(L"song.wav", WaveBytes(60000)));
    ASSERT_TRUE(m_media->Pause());
    m_media->SeekFile(4);
    ClearEngineLog();
    m_media->FastBackward();
    EXPECT_EQ(LinesFrom(EngineCommands(), L"set position").front(), L"set position 0");
    m_media->SeekFile(55);
    ClearEngineLog();
    m_media->FastForward();
    EXPECT_EQ(LinesFrom(EngineCommands(), L"set position").front(), L"set position 60000");
}

TEST_F(AvplayPlayback, StopThenPlayRestarts) {
    PlayAndWaitForStart(Write(L"song.wav", WaveBytes(60000)));
    m_media->SeekFile(20);
    m_media->Stop();
    ASSERT_TRUE(WaitForState(CIPL_STATE_STOPPED));
    ASSERT_TRUE(m_media->Play());
    ASSERT_TRUE(WaitForState(CIPL_STATE_RUNNING));
    EXPECT_LT(_wtoi(EngineQuery(L"get position").c_str()), 20000);
}

TEST_F(AvplayPlayback, AFailedCloseKeepsTheSourceAndItsTimer) {
    PlayAndWaitForStart(Write(L"song.wav", WaveBytes(60000)));
    EngineControl(L"fail close");
    EXPECT_EQ(m_media->StopCloseSource(), E_FAIL);
    EXPECT_TRUE(WaitForTicks(1)) << "the timer was armed again";
    EngineControl(L"clear");
    EXPECT_EQ(m_media->StopCloseSource(), S_OK);
    const int ticks = CountLines(L"get duration");
    EXPECT_FALSE(PumpUntil([&] { return CountLines(L"get duration") > ticks; }, 1500))
        << "a successful close stops the timer";
}

TEST_F(AvplayPlayback, EventsOfOtherSessionsAndEventsWithoutValue) {
    PlayAndWaitForStart(Write(L"song.wav", WaveBytes(60000)));
    ASSERT_TRUE(WaitForState(CIPL_STATE_RUNNING));
    const int delivered = EngineStat(L"events");
    EngineControl(L"event 3|CIPL_MPL_StateChanged|Paused");
    EngineControl(L"event 0|CIPL_MPL_SubtitleText");
    EngineControl(L"event 5|CIPL_MPL_CurrFileEOF");
    ASSERT_TRUE(PumpUntil([&] { return m_owner->Count(CIPL_MPL_CurrFileEOFNotify) == 1; }))
        << "the end of any session's file reaches the owner";
    EXPECT_GE(EngineStat(L"events"), delivered + 3);
    EXPECT_EQ(m_media->GetPlayState(), CIPL_STATE_RUNNING) << "session 3 is not current";
    EXPECT_EQ(m_owner->Count(CIPL_MPL_SubtitleTextNotify), 0) << "no text, no notice";
    EngineControl(L"event 0|CIPL_MPL_StateChanged|Paused");
    EXPECT_TRUE(WaitForState(CIPL_STATE_PAUSED));
}

TEST_F(AvplayPlayback, SubtitleTextIsValidWhileTheOwnerHandlesIt) {
    RECT movie = {0, 60, 800, 420};
    m_media->UpdateVideoWindow(&movie);
    const std::wstring video = Write(L"film.avi", AviBytes(20000, 320, 240));
    Write(L"film.srt", testmedia::Utf8Bytes("1\n00:00:00,500 --> 00:00:01,000\nFirst cue\n\n"));
    Write(L"film.smi", testmedia::Utf8Bytes("<SAMI><BODY><SYNC Start=100><P>Other</BODY></SAMI>"));
    EngineControl(L"speed 4");
    ASSERT_TRUE(m_media->Play(video.c_str()));
    ClearEngineLog();
    m_media->SetSubtitle(true);
    EXPECT_EQ(EngineCommands(),
              std::vector<std::wstring>{L"open exsubtitle \"" + m_folder + L"film.srt\""})
        << "the .srt file is chosen over the .smi file";
    std::vector<std::wstring> seen;
    m_owner->OnNotice([&](const Notice& notice) {
        if (notice.message != CIPL_MPL_SubtitleTextNotify)
            return;
        seen.push_back(reinterpret_cast<const wchar_t*>(notice.wParam));
        // The controller takes only what the library handed out.
        EXPECT_EQ(controller::HandedOutText(reinterpret_cast<const void*>(notice.wParam), 511),
                  seen.back());
    });
    ASSERT_TRUE(PumpUntil([&] { return seen.size() >= 2; }));
    EXPECT_EQ(seen[0], L"First cue");
    EXPECT_EQ(seen[1], L"");
    ClearEngineLog();
    m_media->SetSubtitle(false);
    EXPECT_EQ(EngineCommands(),
              std::vector<std::wstring>{L"close exsubtitle \"" + m_folder + L"film.srt\""});
}

TEST_F(AvplayPlayback, MetaInformationOfTaggedAndUntaggedFiles) {
    Mp3Shape desc;
    desc.texts = {{"TIT2", L"Song Title"}, {"TPE1", L"The Artist"}, {"TALB", L"The Album"},
                  {"TYER", L"2010"},       {"TCON", L"Jazz"},       {"TRCK", L"3"}};
    desc.jpegPictures = {testmedia::FakeJpeg(9)};
    PlayAndWaitForStart(Write(L"tagged.mp3", Mp3Bytes(desc)));
    wchar_t text[1040] = {};
    ASSERT_EQ(m_media->GetMetaInfoStr(text, 1040), text);
    const std::wstring meta = text;
    const std::wstring head = L"Version:ID3v2.3\nTrack Number:3\nAlbum:The Album\n"
                              L"Artist:The Artist\nTitle:Song Title\nYear:2010\nGenre:Jazz\n"
                              L"Comment:(null)\nPicture Number:1\nPicture Path:";
    ASSERT_EQ(meta.compare(0, head.size(), head), 0) << "got: " << testing::PrintToString(meta);
    const std::wstring picture = meta.substr(head.size(), meta.size() - head.size() - 1);
    EXPECT_EQ(picture.compare(0, ExeFolder().size(), ExeFolder()), 0)
        << "the engine wrote it into the cache folder";
    EXPECT_TRUE(testmedia::FileExists(picture));
    // A second call repeats the cached path.
    wchar_t again[1040] = {};
    m_media->GetMetaInfoStr(again, 1040);
    EXPECT_EQ(std::wstring(again), meta);

    // The next source closes this one, and its picture file goes.
    PlayAndWaitForStart(Write(L"plain.wav", WaveBytes(5000)));
    EXPECT_FALSE(testmedia::FileExists(picture));
    wchar_t untagged[1040] = {};
    EXPECT_EQ(m_media->GetMetaInfoStr(untagged, 1040), untagged);
    EXPECT_STREQ(untagged, L"") << "an untagged file leaves the text alone";
}

TEST_F(AvplayPlayback, OnlyPicturesInTheCacheFolderAreDeleted) {
    const std::wstring userFile = Write(L"cover.jpg", testmedia::FakeJpeg(1));
    std::wstring escapedPath;
    for (wchar_t c : userFile) {
        escapedPath += c;
        if (c == L'\\')
            escapedPath += c;
    }
    const std::wstring reply =
        L"ID3v2.3\\n1\\nA\\nB\\nC\\n2000\\nPop\\n\\n1\\n" + escapedPath + L"\\n";
    EngineControl(L"reply get id3|" + reply);
    PlayAndWaitForStart(Write(L"song.wav", WaveBytes(5000)));
    wchar_t text[1040] = {};
    m_media->GetMetaInfoStr(text, 1040);
    EXPECT_NE(std::wstring(text).find(L"Picture Path:" + userFile), std::wstring::npos);
    EXPECT_EQ(m_media->StopCloseSource(), S_OK);
    PlayAndWaitForStart(Write(L"next.wav", WaveBytes(5000)));
    EXPECT_TRUE(testmedia::FileExists(userFile)) << "a file outside the cache folder stays";
}

TEST_F(AvplayPlayback, VolumeOverTheEnginesRange) {
    const struct {
        const wchar_t* range;
        int level;
        const wchar_t* sent;
    } cases[] = {
        {L"volumerange 0 100 1", 5, L"set volume 40"},
        {L"volumerange 0 100 1", 10, L"set volume 90"},
        {L"volumerange 0 100 1", 0, L"set volume 0"},
        {L"volumerange 0 30 1", 5, L"set volume 15"},
        {L"volumerange 0 255 1", 10, L"set volume 255"},
        {L"volumerange -10000 0 100", 0, L"set volume -10000"},
        {L"volumerange -10000 0 100", 10, L"set volume 0"},
    };
    for (const auto& c : cases) {
        EngineControl(c.range);
        ClearEngineLog();
        m_media->SetVol(c.level);
        EXPECT_EQ(EngineCommands(), (std::vector<std::wstring>{L"getrange volume", c.sent}))
            << c.range << " level " << c.level;
    }
    EngineControl(L"fail getrange");
    ClearEngineLog();
    m_media->SetVol(5);
    EXPECT_EQ(EngineCommands(), std::vector<std::wstring>{L"getrange volume"})
        << "without a range the volume stays";
}

TEST_F(AvplayPlayback, EqualizerPresets) {
    m_media->SetEQ(6);
    m_media->SetEQ(24);
    m_media->SetEQ(-1);
    m_media->SetEQ(0);
    EXPECT_EQ(EngineCommands(), (std::vector<std::wstring>{L"set equalization \"Rock&Roll\"",
                                                           L"set equalization \"Normal\""}));
}

TEST_F(AvplayPlayback, AudioAndVideoInformation) {
    PlayAndWaitForStart(Write(L"film.avi", AviBytes(5000, 320, 240)));
    wchar_t text[341] = {};
    ASSERT_EQ(m_media->GetVideoInfoStr(text), text);
    EXPECT_NE(std::wstring(text).find(L"Width:320\nHeight:240\n"), std::wstring::npos);
    PlayAndWaitForStart(Write(L"song.wav", WaveBytes(5000, 44100, 2, 16)));
    ASSERT_EQ(m_media->GetAudioInfoStr(text), text);
    EXPECT_EQ(std::wstring(text), L"Codec Name:PCM\nCodec Format:1\nCodec Add:0\nChannels:2\n"
                                  L"Sample_rate:44100\nBit_per_sample:16\nBit_Rate:1411200\n");
}

} // namespace
