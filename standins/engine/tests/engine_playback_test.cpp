// Sound and pictures through the simulated engine, driven through its
// manager directly. Its windows show on the screen, so the program runs on
// its own.
#include "engine_fixture.h"

#include "testing/heap_bytes.h"

using namespace enginetest;

namespace {

// Sound and pictures: what the engine decodes reaches wave-out (the null
// device of the tests) at real speed, and the session's video window.
class EnginePlayback : public EngineContract {
  protected:
    void SetUp() override {
        EngineContract::SetUp();
        m_control(L"resetstats");
    }

    void TearDown() override {
        if (m_window != nullptr)
            DestroyWindow(m_window);
        EngineContract::TearDown();
    }

    // A window of this thread as the session's video window.
    HWND VideoWindow(int width, int height) {
        m_window = CreateWindowExW(0, L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0, width, height,
                                   nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        const int32_t values[3] = {0, HandleToLong(m_window), 0};
        EXPECT_EQ(m_manager->SetSessionParam(nullptr, kCiplParamVideoWindow, values), S_OK);
        return m_window;
    }

    // Handles this thread's messages until done() holds (bounded).
    template <typename Done> bool PumpUntil(Done done, DWORD limitMs = 10000) {
        const DWORD start = GetTickCount();
        while (!done()) {
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&msg);
            if (GetTickCount() - start > limitMs)
                return false;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
        return true;
    }

    int PositionMs() {
        std::wstring reply;
        return SUCCEEDED(Run(L"get position", &reply)) ? _wtoi(reply.c_str()) : -1;
    }

    // The colour at the window's centre, as it paints itself.
    COLORREF Centre() {
        RECT client;
        GetClientRect(m_window, &client);
        HDC dc = GetDC(m_window);
        const COLORREF colour = GetPixel(dc, client.right / 2, client.bottom / 2);
        ReleaseDC(m_window, dc);
        return colour;
    }

    HWND m_window = nullptr;
};

TEST_F(EnginePlayback, PcmSamplesReachWaveOutAtRealSpeed) {
    ASSERT_EQ(Open(Write(L"tone.wav", ToneWaveBytes(1000, 22050, 1, 12000))), S_OK);
    const DWORD start = GetTickCount();
    ASSERT_EQ(Run(L"play"), S_OK);
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_MPL_CurrFileEOF"));
    // The null device takes its buffers at once: the end still comes after
    // the second the samples last.
    EXPECT_GE(GetTickCount() - start, 900u) << "played at real speed";
    EXPECT_NEAR(m_stat(L"audio_frames"), 22050, 22050 / 10) << "every sample reached wave-out";
    EXPECT_NEAR(m_stat(L"audio_peak"), 12000, 100);
    EXPECT_EQ(PositionMs(), 1000);
}

TEST_F(EnginePlayback, TheWaveRecordHoldsWhatWasWrittenToWaveOut) {
    const std::vector<uint8_t> wave = ToneWaveBytes(600, 8000, 1, 12000);
    const std::wstring record = m_folder + L"wave.rec";
    ASSERT_EQ(m_control((L"waverecord " + record).c_str()), S_OK);
    m_control(L"speed 2");
    ASSERT_EQ(Open(Write(L"record.wav", wave)), S_OK);
    ASSERT_EQ(Run(L"play"), S_OK);
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_MPL_CurrFileEOF"));
    ASSERT_EQ(m_control(L"waverecord"), S_OK);

    // One format chunk for the device, then the blocks of samples: at
    // twice the speed every second sample of the file, in order.
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadBytes(record, &bytes));
    std::vector<WAVEFORMATEX> formats;
    std::vector<int16_t> written;
    for (size_t at = 0; at + 8 <= bytes.size();) {
        uint32_t size = 0;
        std::memcpy(&size, &bytes[at + 4], 4);
        ASSERT_LE(at + 8 + size, bytes.size());
        const std::string tag(bytes.begin() + at, bytes.begin() + at + 4);
        if (tag == "fmt ") {
            ASSERT_EQ(size, sizeof(WAVEFORMATEX));
            formats.emplace_back();
            std::memcpy(&formats.back(), &bytes[at + 8], size);
        } else {
            ASSERT_EQ(tag, "data");
            for (size_t i = 0; i + 1 < size; i += 2)
                written.push_back(static_cast<int16_t>(bytes[at + 8 + i] | bytes[at + 9 + i] << 8));
        }
        at += 8 + size;
    }
    ASSERT_EQ(formats.size(), 1u);
    EXPECT_EQ(formats[0].wFormatTag, WAVE_FORMAT_PCM);
    EXPECT_EQ(formats[0].nSamplesPerSec, 8000u);
    EXPECT_EQ(formats[0].nChannels, 1);
    const size_t samples = (wave.size() - 44) / 2;
    ASSERT_GE(written.size(), samples / 2 * 9 / 10);
    ASSERT_LE(written.size(), samples / 2 + 1);
    for (size_t i = 0; i < written.size(); ++i) {
        const size_t from = 44 + 4 * i;
        ASSERT_EQ(written[i], static_cast<int16_t>(wave[from] | wave[from + 1] << 8))
            << "sample " << i;
    }
}

TEST_F(EnginePlayback, Mp3IsDecodedToWaveOut) {
    const std::wstring song = FixturePath(L"tone.mp3");
    ASSERT_TRUE(FileExists(song)) << "the build makes the fixture";
    m_control(L"speed 3");
    ASSERT_EQ(Open(song), S_OK);
    ASSERT_EQ(Run(L"play"), S_OK);
    ASSERT_TRUE(m_events.WaitFor(L"CIPL_MPL_CurrFileEOF"));
    // Three seconds of 44.1 kHz at three times real speed: every third
    // frame of the decoded song.
    EXPECT_NEAR(m_stat(L"audio_frames"), 44100, 44100 / 10);
    // The tone at half of full scale; the coding rings a little above it.
    EXPECT_GT(m_stat(L"audio_peak"), 13000);
    EXPECT_LT(m_stat(L"audio_peak"), 21000);
}

TEST_F(EnginePlayback, PauseSeekAndVolumeActOnTheSound) {
    ASSERT_EQ(Open(Write(L"tone.wav", ToneWaveBytes(10000, 22050, 1, 8000))), S_OK);
    ASSERT_EQ(Run(L"set volume 30"), S_OK);
    ASSERT_EQ(Run(L"play"), S_OK);
    ASSERT_TRUE(PumpUntil([&] { return m_stat(L"audio_frames") > 2205; }))
        << "sound reached wave-out";
    EXPECT_EQ(m_stat(L"audio_volume"), 30 * 65535 / 100);
    ASSERT_EQ(Run(L"pause"), S_OK);
    const int paused = PositionMs();
    Sleep(300);
    EXPECT_EQ(PositionMs(), paused) << "a paused source stands still";
    ASSERT_EQ(Run(L"set position 5000"), S_OK);
    EXPECT_EQ(PositionMs(), 5000);
    const int before = m_stat(L"audio_frames");
    ASSERT_EQ(Run(L"play"), S_OK);
    ASSERT_TRUE(PumpUntil([&] { return PositionMs() >= 5200; })) << "plays on from the seek";
    EXPECT_GT(m_stat(L"audio_frames"), before);
    EXPECT_LT(PositionMs(), 7000) << "from the seek, not from the old place";
    ASSERT_EQ(Run(L"set volume 0"), S_OK);
    EXPECT_EQ(m_stat(L"audio_volume"), 0) << "muted";
}

TEST_F(EnginePlayback, FramesReachTheVideoWindowAndStayWhilePaused) {
    VideoWindow(160, 120);
    const std::wstring clip = FixturePath(L"colours.avi");
    ASSERT_TRUE(FileExists(clip)) << "the build makes the fixture";
    ASSERT_EQ(Open(clip), S_OK);
    ASSERT_EQ(Run(L"play"), S_OK);
    // Half a second of red, of green, of blue and of white.
    ASSERT_TRUE(PumpUntil([&] { return m_stat(L"video_frames") > 0; }));
    ASSERT_TRUE(PumpUntil([&] { return PositionMs() >= 600; }));
    ASSERT_EQ(Run(L"pause"), S_OK);
    ASSERT_TRUE(PumpUntil([&] { return GetGValue(Centre()) > 200; })) << "the green frames";
    EXPECT_LT(GetRValue(Centre()), 60);
    // Painted again from the frame kept for it.
    InvalidateRect(m_window, nullptr, TRUE);
    UpdateWindow(m_window);
    EXPECT_GT(GetGValue(Centre()), 200) << "the window repaints the frame";

    ASSERT_EQ(Run(L"set position 1200"), S_OK);
    EXPECT_TRUE(PumpUntil([&] { return GetBValue(Centre()) > 200 && GetGValue(Centre()) < 60; }))
        << "a seek while paused shows the blue frame there";
    ASSERT_EQ(Run(L"close"), S_OK);
    InvalidateRect(m_window, nullptr, TRUE);
    UpdateWindow(m_window);
    EXPECT_FALSE(GetBValue(Centre()) > 200 && GetGValue(Centre()) < 60)
        << "without a source the window shows its own face";
}

TEST_F(EnginePlayback, OtherCodecsAndMp3SoundInAClip) {
    VideoWindow(160, 120);
    const struct {
        const wchar_t* clip;
        bool sound;
    } cases[] = {{L"cinepak_mp3.avi", true}, {L"uncompressed.avi", true}};
    for (const auto& c : cases) {
        m_control(L"resetstats");
        m_events.Clear();
        const std::wstring path = FixturePath(c.clip);
        ASSERT_TRUE(FileExists(path)) << testing::PrintToString(path);
        m_control(L"speed 2");
        ASSERT_EQ(Open(path), S_OK);
        ASSERT_EQ(Run(L"play"), S_OK);
        ASSERT_TRUE(PumpUntil([&] { return m_events.Count(L"CIPL_MPL_CurrFileEOF") > 0; }))
            << testing::PrintToString(path);
        EXPECT_GT(m_stat(L"video_frames"), 1) << testing::PrintToString(path);
        EXPECT_GT(m_stat(L"audio_frames"), 0) << testing::PrintToString(path);
        EXPECT_GT(m_stat(L"audio_peak"), 10000) << testing::PrintToString(path);
        ASSERT_EQ(Run(L"close"), S_OK);
    }
}

// A head unit plays song after song and clip after clip for hours in one
// process: once the codecs are loaded, playing the device image's media
// again leaves nothing held in the process's heaps (the engine's log and
// this test's event record are emptied before each count).
TEST_F(EnginePlayback, PlayingTheSampleMediaAgainHoldsNoMoreMemory) {
    VideoWindow(160, 120);
    const struct {
        std::wstring path;
        bool video;
    } media[] = {{L"D:\\SDMMC DISK\\Music\\Aurora Lanes\\Night Drive\\01 Night Drive.mp3", false},
                 {L"D:\\SDMMC DISK\\Movie\\Clips\\Countdown.avi", true},
                 {L"D:\\SDMMC DISK\\Movie\\Trips\\Day 1\\Harbour.avi", true},
                 {L"D:\\SDMMC DISK\\Movie\\Colour Bars.avi", true},
                 {FixturePath(L"cinepak_mp3.avi"), true}};
    const auto clearLog = Export<CiplSimClearLogFn>(kCiplSimClearLogName);
    ASSERT_NE(clearLog, nullptr);
    m_control(L"speed 8");
    const auto playAll = [&] {
        for (const auto& file : media) {
            const std::string name = testing::PrintToString(file.path);
            ASSERT_TRUE(FileExists(file.path)) << "the build makes " << name;
            m_control(L"resetstats");
            m_events.Clear();
            ASSERT_EQ(Open(file.path), S_OK) << name;
            ASSERT_EQ(Run(L"play"), S_OK);
            ASSERT_TRUE(PumpUntil([&] { return m_events.Count(L"CIPL_MPL_CurrFileEOF") > 0; }))
                << name;
            EXPECT_GT(m_stat(L"audio_frames"), 0) << name;
            if (file.video)
                EXPECT_GT(m_stat(L"video_frames"), 1) << name;
            ASSERT_EQ(Run(L"close"), S_OK);
        }
        m_events.Clear();
        clearLog();
    };
    playAll();
    if (HasFatalFailure())
        return;
    const std::optional<uint64_t> before = test_support::HeapBusyBytes();
    ASSERT_TRUE(before.has_value());
    playAll();
    const std::optional<uint64_t> after = test_support::HeapBusyBytes();
    ASSERT_TRUE(after.has_value());
    // A single decoded frame of the smallest clip is more.
    EXPECT_LE(static_cast<int64_t>(*after) - static_cast<int64_t>(*before), 32 * 1024)
        << "bytes held in the heaps: " << *before << " -> " << *after;
}

} // namespace
