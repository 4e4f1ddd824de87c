// The simulated engine through its own interface: what the media library
// relies on (event order, the clock, replies, dropping a closed source's
// events, shutdown), driven by tests through the manager directly.
#include "engine_fixture.h"

#include "testing/wait.h"

#include <algorithm>
#include <cctype>

using namespace enginetest;

namespace {

TEST_F(EngineContract, FactoryServesOnlyTheManager) {
    void* out = nullptr;
    EXPECT_EQ(m_factory(IID_ICiplManager, nullptr, 0, IID_ICiplManager, &out),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(m_factory(CLSID_CiplManager, nullptr, 0, CLSID_CiplManager, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
}

TEST_F(EngineContract, EventsOfOpenPlayPauseAndStopInOrder) {
    ASSERT_EQ(Open(Write(L"a.wav", WaveBytes(5000))), S_OK);
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_PGD_ServiceAdd"));
    EXPECT_EQ(Run(L"select service 0"), S_OK);
    EXPECT_EQ(Run(L"play"), S_OK);
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_MPL_VideoSrcChanged"));
    EXPECT_EQ(Run(L"pause"), S_OK);
    EXPECT_EQ(Run(L"play"), S_OK);
    EXPECT_EQ(Run(L"stop"), S_OK);
    EXPECT_EQ(Run(L"play"), S_OK);
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_MPL_StateChanged", 6));
    const std::vector<std::wstring> expected = {
        L"CIPL_MPL_StateChanged Opened",  L"CIPL_PGD_ServiceAdd 1",
        L"CIPL_PGD_ServiceUpdate 1",      L"CIPL_MPL_StateChanged Running",
        L"CIPL_MPL_VideoSrcChanged",      L"CIPL_MPL_StateChanged Paused",
        L"CIPL_MPL_StateChanged Running", L"CIPL_MPL_StateChanged Stopped",
        L"CIPL_MPL_StateChanged Running",
    };
    EXPECT_EQ(m_events.Names(), expected);
}

TEST_F(EngineContract, EndOfFileComesAtTheScaledTime) {
    // A three-minute song at 180 times real speed.
    Mp3Shape song;
    song.frames = Mp3FramesFor(180000);
    ASSERT_EQ(Open(Write(L"song.mp3", Mp3Bytes(song))), S_OK);
    std::wstring reply;
    ASSERT_EQ(Run(L"get duration", &reply), S_OK);
    EXPECT_EQ(reply, std::to_wstring(Mp3DurationMs(song)));
    m_control(L"speed 180");
    ASSERT_EQ(Run(L"play"), S_OK);
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_MPL_CurrFileEOF"));
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_MPL_StateChanged", 3));
    EXPECT_EQ(m_events.Names().back(), L"CIPL_MPL_StateChanged Stopped");
}

TEST_F(EngineContract, EventsCarryTheirIdsAndRecordsValidOnlyDuringTheCall) {
    ASSERT_EQ(Open(Write(L"a.wav", WaveBytes(500))), S_OK);
    m_control(L"speed 5");
    ASSERT_EQ(Run(L"play"), S_OK);
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_MPL_CurrFileEOF"));
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_MPL_StateChanged", 3));

    const RecordedEvent running = m_events.Find(L"CIPL_MPL_StateChanged", L"Running");
    EXPECT_EQ(running.id, 0x30005);
    ASSERT_EQ(running.record2.size(), sizeof(int32_t) * 10);
    int32_t status[10];
    std::memcpy(status, running.record2.data(), sizeof(status));
    EXPECT_EQ(status[0], 3) << "the state";
    EXPECT_EQ(status[2], 500) << "the duration";

    const RecordedEvent end = m_events.Find(L"CIPL_MPL_CurrFileEOF");
    EXPECT_EQ(end.id, 0x3000B);
    ASSERT_EQ(end.record2.size(), sizeof(int32_t) * 4);
    int32_t positions[4];
    std::memcpy(positions, end.record2.data(), sizeof(positions));
    EXPECT_EQ(positions[0], 500) << "ended at the end";
    EXPECT_EQ(positions[1], 500);
    EXPECT_EQ(m_events.Find(L"CIPL_PGD_ServiceAdd").id, 0x40001);
    EXPECT_EQ(m_events.Find(L"CIPL_PGD_ServiceAdd").record2Address, nullptr);
    // Once the engine's thread has ended, every record it handed out reads
    // spoilt (the engine keeps the memory until it is released).
    ASSERT_EQ(m_manager->Shutdown(0, 0), S_OK);
    EXPECT_EQ(running.record2Address[0], 0xDD) << "spoilt once the call returned";
}

TEST_F(EngineContract, TheEndKeepsThePositionAndACloseStopsTheSource) {
    ASSERT_EQ(Open(Write(L"a.wav", WaveBytes(1000))), S_OK);
    m_control(L"speed 10");
    ASSERT_EQ(Run(L"play"), S_OK);
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_MPL_CurrFileEOF"));
    std::wstring reply;
    ASSERT_EQ(Run(L"get position", &reply), S_OK);
    EXPECT_EQ(reply, L"1000") << "no rewind at the end";
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_MPL_StateChanged", 3));
    EXPECT_EQ(m_events.Names().back(), L"CIPL_MPL_StateChanged Stopped");

    m_control(L"speed 1");
    ASSERT_EQ(Run(L"play"), S_OK);
    ASSERT_EQ(Run(L"get position", &reply), S_OK);
    EXPECT_LT(_wtoi(reply.c_str()), 1000) << "a play after the end starts again";
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_MPL_StateChanged", 4));
    ASSERT_EQ(Run(L"close"), S_OK);
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_MPL_StateChanged", 5));
    EXPECT_EQ(m_events.Names().back(), L"CIPL_MPL_StateChanged Stopped")
        << "nothing runs without a source";
    EXPECT_FAILED(Run(L"get position", &reply));
}

TEST_F(EngineContract, SeekBeforePlayAndWhilePausedIsKept) {
    ASSERT_EQ(Open(Write(L"a.wav", WaveBytes(60000))), S_OK);
    std::wstring reply;
    EXPECT_EQ(Run(L"set position 30000"), S_OK);
    ASSERT_EQ(Run(L"get position", &reply), S_OK);
    EXPECT_EQ(reply, L"30000");
    EXPECT_EQ(Run(L"set position 90000"), S_OK);
    ASSERT_EQ(Run(L"get position", &reply), S_OK);
    EXPECT_EQ(reply, L"60000") << "a seek beyond the end stops at the duration";
    EXPECT_EQ(Run(L"set position 1000"), S_OK);
    ASSERT_EQ(Run(L"play"), S_OK);
    ASSERT_EQ(Run(L"pause"), S_OK);
    ASSERT_EQ(Run(L"get position", &reply), S_OK);
    EXPECT_GE(_wtoi(reply.c_str()), 1000);
    EXPECT_EQ(Run(L"set position 20000"), S_OK);
    ASSERT_EQ(Run(L"get position", &reply), S_OK);
    EXPECT_EQ(reply, L"20000");
}

TEST_F(EngineContract, ClosingDropsTheOldSourcesPendingEvents) {
    const std::wstring a = Write(L"a.wav", WaveBytes(2000));
    const std::wstring b = Write(L"b.wav", WaveBytes(2000));
    m_events.Hold(true);
    ASSERT_EQ(Open(a), S_OK);
    // The engine's thread now waits inside the first event; the service
    // event of a is still queued when the source closes.
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_MPL_StateChanged"));
    ASSERT_EQ(Run(L"close"), S_OK);
    ASSERT_EQ(Open(b), S_OK);
    m_events.Hold(false);
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_PGD_ServiceAdd"));
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_MPL_StateChanged", 2));
    EXPECT_EQ(m_events.Count(L"CIPL_PGD_ServiceAdd"), 1);
}

TEST_F(EngineContract, FilesThatCannotBeReadFailToOpen) {
    EXPECT_EQ(Open(m_folder + L"missing.mp3"), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(Open(Write(L"notes.mp3", Utf8Bytes("not a song at all"))), E_FAIL);
    EXPECT_EQ(Run(L"play"), E_FAIL) << "nothing is open";
    std::wstring reply;
    EXPECT_FAILED(Run(L"get position", &reply));
}

TEST_F(EngineContract, Id3ReplyFitsAndNamesPicturesInTheCacheFolder) {
    Mp3Shape desc;
    desc.texts = {{"TIT2", L"Title\twith tab"}, {"TPE1", L"Artist"}, {"TALB", L"Album"}};
    desc.comment = std::wstring(400, L'x');
    desc.jpegPictures = {FakeJpeg(7)};
    ASSERT_EQ(Open(Write(L"tagged.mp3", Mp3Bytes(desc))), S_OK);
    ASSERT_EQ(Run(L"set syscachepath \"" + m_folder + L"\""), S_OK);
    std::wstring reply;
    ASSERT_EQ(Run(L"get id3", &reply), S_OK);
    EXPECT_LE(reply.size(), 259u);
    EXPECT_NE(reply.find(std::wstring(L"Title") + kEsc + L"twith tab\n"), std::wstring::npos);
    const size_t pictureLine = reply.find(L"\n1\n");
    ASSERT_NE(pictureLine, std::wstring::npos) << "one picture listed";
    const std::wstring picture = reply.substr(pictureLine + 3, reply.size() - pictureLine - 4);
    EXPECT_EQ(picture.compare(0, m_folder.size(), m_folder), 0) << "inside the cache folder";
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadBytes(picture, &bytes));
    EXPECT_EQ(bytes, FakeJpeg(7));

    ASSERT_EQ(Open(Write(L"plain.wav", WaveBytes(1000))), S_OK);
    EXPECT_EQ(Run(L"get id3", &reply), E_FAIL) << "an untagged file has no id3 reply";
}

TEST_F(EngineContract, SubtitleCuesBecomeEventsWhilePlaying) {
    ASSERT_EQ(Open(Write(L"movie.avi", AviBytes(10000, 320, 240))), S_OK);
    const std::wstring srt =
        Write(L"movie.srt", Utf8Bytes("1\n00:00:01,000 --> 00:00:02,000\nHello\nthere\n\n"));
    ASSERT_EQ(Run(L"open exsubtitle \"" + srt + L"\""), S_OK);
    m_control(L"speed 10");
    ASSERT_EQ(Run(L"play"), S_OK);
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_MPL_SubtitleText", 2));
    std::vector<std::wstring> subtitles;
    for (const std::wstring& name : m_events.Names()) {
        if (name.compare(0, 21, L"CIPL_MPL_SubtitleText") == 0)
            subtitles.push_back(name);
    }
    ASSERT_GE(subtitles.size(), 2u);
    EXPECT_EQ(subtitles[0], L"CIPL_MPL_SubtitleText Hello\r\nthere");
    EXPECT_EQ(subtitles[1], L"CIPL_MPL_SubtitleText ");
}

TEST_F(EngineContract, VideoRectangleOutlivesTheSource) {
    EXPECT_EQ(Run(L"setarray videorect 0 60 800 420"), S_OK);
    ASSERT_EQ(Open(Write(L"a.avi", AviBytes(1000, 320, 240))), S_OK);
    ASSERT_EQ(Run(L"close"), S_OK);
    ASSERT_EQ(Open(Write(L"b.avi", AviBytes(1000, 320, 240))), S_OK);
    std::wstring reply;
    ASSERT_EQ(Run(L"get videorect", &reply), S_OK);
    EXPECT_EQ(reply, L"0 60 800 420");
}

// The engine's threads wake for what is due, and for nothing else: not
// with nothing open, not while a source is paused, and while a source
// without sound or cues runs, not before its end.
TEST_F(EngineContract, AnIdleEngineSleeps) {
    // The window of each look; the engine used to wake every 5 ms.
    constexpr DWORD kWindowMs = 300;
    int before = m_stat(L"wakeups");
    Sleep(kWindowMs);
    EXPECT_EQ(m_stat(L"wakeups"), before) << "nothing open";

    ASSERT_EQ(Open(Write(L"quiet.sim", DescriptorBytes("duration_ms=60000\n"))), S_OK);
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_PGD_ServiceUpdate"));
    ASSERT_EQ(Run(L"play"), S_OK);
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_MPL_VideoSrcChanged"));
    before = m_stat(L"wakeups");
    Sleep(kWindowMs);
    // The player wakes once for the play itself.
    EXPECT_LE(m_stat(L"wakeups") - before, 1) << "running, nothing due for a minute";

    ASSERT_EQ(Run(L"pause"), S_OK);
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_MPL_StateChanged", 3));
    before = m_stat(L"wakeups");
    Sleep(kWindowMs);
    EXPECT_LE(m_stat(L"wakeups") - before, 1) << "paused";
}

// The names of the libraries a loaded module imports at its load.
std::vector<std::string> LoadTimeImports(HMODULE module) {
    const auto* base = reinterpret_cast<const uint8_t*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& entry =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    std::vector<std::string> names;
    if (entry.VirtualAddress == 0)
        return names;
    for (const auto* import =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + entry.VirtualAddress);
         import->Name != 0; ++import) {
        std::string name = reinterpret_cast<const char*>(base + import->Name);
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        names.push_back(name);
    }
    return names;
}

// The engine loads the AVI file library and the sound compression manager
// when a source needs them, not with itself: its owner's start does not
// wait for them.
TEST_F(EngineContract, CodecLibrariesLoadWithTheFirstSourceThatNeedsThem) {
    const std::vector<std::string> imports = LoadTimeImports(m_module);
    EXPECT_EQ(std::count(imports.begin(), imports.end(), "avifil32.dll"), 0);
    EXPECT_EQ(std::count(imports.begin(), imports.end(), "msacm32.dll"), 0);

    ASSERT_EQ(Open(Write(L"movie.avi", AviBytes(2000, 320, 240))), S_OK);
    ASSERT_EQ(Run(L"play"), S_OK);
    EXPECT_TRUE(
        test_support::WaitFor([] { return GetModuleHandleW(L"avifil32.dll") != nullptr; }, 5000))
        << "the AVI file library was not loaded for the AVI";
}

TEST_F(EngineContract, InjectedFaultsAndReplies) {
    m_control(L"fail close 0x80004004");
    EXPECT_EQ(Run(L"close"), static_cast<HRESULT>(0x80004004));
    m_control(L"reply getrange volume|0 30");
    std::wstring reply;
    EXPECT_EQ(Run(L"getrange volume", &reply), S_OK);
    EXPECT_EQ(reply, L"0 30");
    m_control(L"clear");
    EXPECT_EQ(Run(L"close"), S_OK);
    EXPECT_EQ(Run(L"getrange volume", &reply), S_OK);
    EXPECT_EQ(reply, L"0 100 1");
    EXPECT_EQ(Run(L"no such command"), E_INVALIDARG);
}

TEST_F(EngineContract, TheLogInMemoryKeepsOnlyItsNewestLines) {
    // The engine lives as long as the unit and logs every command it is sent.
    const auto append = Export<CiplSimAppendLogFn>(kCiplSimAppendLogName);
    const auto getLog = Export<CiplSimGetLogFn>(kCiplSimGetLogName);
    const auto clearLog = Export<CiplSimClearLogFn>(kCiplSimClearLogName);
    ASSERT_NE(append, nullptr);
    ASSERT_NE(getLog, nullptr);
    ASSERT_NE(clearLog, nullptr);
    clearLog();
    for (int i = 0; i < 5000; ++i)
        append((L"line " + std::to_wstring(i)).c_str());
    std::wstring text(static_cast<size_t>(getLog(nullptr, 0)), L'\0');
    getLog(&text[0], static_cast<int>(text.size()) + 1);
    EXPECT_EQ(std::count(text.begin(), text.end(), L'\n'), 4095);
    EXPECT_EQ(text.rfind(L"line 904\n", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 9), L"line 4999");
    clearLog();
    EXPECT_EQ(getLog(nullptr, 0), 0);
}

TEST_F(EngineContract, ShutdownTwiceIsHarmlessAndEndsTheEvents) {
    ASSERT_EQ(Open(Write(L"a.wav", WaveBytes(1000))), S_OK);
    m_control(L"speed 100");
    ASSERT_EQ(Run(L"play"), S_OK);
    EXPECT_EQ(m_manager->Shutdown(0, 0), S_OK);
    // The event thread has ended: nothing can be delivered any more.
    EXPECT_EQ(m_stat(L"threads"), 0);
    const int delivered = m_stat(L"events");
    EXPECT_EQ(m_manager->Shutdown(0, 0), S_OK);
    EXPECT_FAILED(Run(L"play"));
    EXPECT_EQ(m_stat(L"events"), delivered);
    m_manager->Release();
    m_manager = nullptr;
    EXPECT_EQ(m_stat(L"engines"), 0);
    EXPECT_EQ(m_stat(L"threads"), 0);
}

} // namespace
