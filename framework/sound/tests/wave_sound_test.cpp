// The click player's state machine, driven by a scripted wave-out device,
// and once through the real device under Wine.
#include "sound/wave_sound.h"
#include "wave_bytes.h"

#include "common/storage_paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Records every call; results are chosen by the test.
class CScriptedWaveOut : public CWaveOutApi {
  public:
    MMRESULT openResult = MMSYSERR_NOERROR;
    MMRESULT writeResult = MMSYSERR_NOERROR;
    std::vector<std::string> calls;
    WAVEFORMATEX lastFormat{};
    DWORD lastFlags = 0;
    DWORD_PTR lastCallback = 0;
    WAVEHDR written{};
    bool open = false;

    MMRESULT Open(HWAVEOUT* device, const WAVEFORMATEX* format, DWORD_PTR callback,
                  DWORD flags) override {
        calls.push_back("open");
        lastFormat = *format;
        lastFlags = flags;
        lastCallback = callback;
        if (openResult != MMSYSERR_NOERROR)
            return openResult;
        *device = reinterpret_cast<HWAVEOUT>(0x1234);
        open = true;
        return MMSYSERR_NOERROR;
    }
    MMRESULT Prepare(HWAVEOUT, WAVEHDR*) override {
        calls.push_back("prepare");
        return MMSYSERR_NOERROR;
    }
    MMRESULT Write(HWAVEOUT, WAVEHDR* header) override {
        calls.push_back("write");
        written = *header;
        return writeResult;
    }
    MMRESULT Unprepare(HWAVEOUT, WAVEHDR*) override {
        calls.push_back("unprepare");
        return MMSYSERR_NOERROR;
    }
    MMRESULT Close(HWAVEOUT) override {
        calls.push_back("close");
        open = false;
        return MMSYSERR_NOERROR;
    }
    // Like winmm: an unopened (NULL or closed) device is an invalid handle.
    MMRESULT Reset(HWAVEOUT device) override {
        calls.push_back("reset");
        return device && open ? MMSYSERR_NOERROR : MMSYSERR_INVALHANDLE;
    }
};

const wchar_t kTestWave[] = L"\\TEMP\\wave_sound_test.wav";

void WriteFileBytes(const wchar_t* path, const std::vector<uint8_t>& bytes) {
    FILE* f = _wfopen(path, L"wb");
    ASSERT_NE(f, nullptr);
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

// The debug lines the player printed into the debug log since the last
// look.
// Each log has a file of its own: the debug print keeps its file open.
class CDebugLog {
  public:
    CDebugLog() {
        static int s_count = 0;
        m_path = "\\TEMP\\wave_sound_test_" + std::to_string(GetCurrentProcessId()) + "_" +
                 std::to_string(++s_count) + ".log";
        SetEnvironmentVariableA("HEADUNIT_DEBUG_LOG", m_path.c_str());
    }
    ~CDebugLog() {
        SetEnvironmentVariableA("HEADUNIT_DEBUG_LOG", nullptr);
        DeleteFileA(m_path.c_str());
    }
    std::string Take() {
        std::ifstream in(m_path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        const std::string fresh = text.size() > m_seen ? text.substr(m_seen) : std::string();
        m_seen = text.size();
        return fresh;
    }

  private:
    std::string m_path;
    size_t m_seen = 0;
};

struct BrokenFileCase {
    const char* name;
    WaveShape desc;
    const char* message;
};

WaveShape With(void (*change)(WaveShape&)) {
    WaveShape s;
    change(s);
    return s;
}

} // namespace

TEST(WaveSound, LoadReportsEachBrokenFileByItsStep) {
    const BrokenFileCase cases[] = {
        {"not RIFF", With([](WaveShape& s) { s.riff = "JUNK"; }), "Open(2) - OPEN_FAIL\r\n"},
        {"not WAVE", With([](WaveShape& s) { s.waveFmt = "WAVEdata"; }), "Open(3) - OPEN_FAIL\r\n"},
        {"data header past the bytes read", With([](WaveShape& s) { s.formatSize = 74; }),
         "Open(4) - OPEN_FAIL\r\n"},
        {"empty data", With([](WaveShape& s) {
             s.dataSize = 0;
             s.samplesPresent = 0;
         }),
         "Open(5) - OPEN_FAIL\r\n"},
        {"data chunk longer than the file", With([](WaveShape& s) { s.samplesPresent = 10; }),
         "Open(7) - OPEN_FAIL\r\n"},
        {"huge data size", With([](WaveShape& s) { s.dataSize = 0xFFFFFFF0u; }),
         "Open(7) - OPEN_FAIL\r\n"},
    };
    CDebugLog log;
    for (const BrokenFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        CScriptedWaveOut device;
        CWaveSound sound(device);
        WriteFileBytes(kTestWave, MakeWave(c.desc));
        EXPECT_FALSE(sound.Load(kTestWave));
        EXPECT_EQ(log.Take(), c.message);
        EXPECT_TRUE(sound.IsBusy());
    }
    CScriptedWaveOut device;
    CWaveSound sound(device);
    EXPECT_FALSE(sound.Load(L"\\TEMP\\no such click.wav"));
    EXPECT_EQ(log.Take(), "Open(0) - OPEN_FAIL\r\n");
    DeleteFileW(kTestWave);
}

TEST(WaveSound, LoadReadsTheSamplesAfterAnyFormatChunk) {
    for (uint32_t formatSize : {16u, 18u, 40u}) {
        SCOPED_TRACE(formatSize);
        WaveShape desc;
        desc.formatSize = formatSize;
        desc.dataSize = desc.samplesPresent = 300;
        WriteFileBytes(kTestWave, MakeWave(desc));
        CScriptedWaveOut device;
        CWaveSound sound(device);
        ASSERT_TRUE(sound.Load(kTestWave));
        ASSERT_EQ(sound.GetDataSize(), 300u);
        for (size_t i = 0; i < 300; ++i)
            ASSERT_EQ(sound.GetData()[i], SampleByte(i)) << "sample byte " << i;
    }
    DeleteFileW(kTestWave);
}

// A test that plays storage::kClickSound: the device image holds the real click.
class WaveSoundClick : public ::testing::Test {
  protected:
    CScriptedWaveOut device;
    CWaveSound sound{device};
    HWND callback = reinterpret_cast<HWND>(0x5678);

    void SetUp() override {
        ASSERT_NE(GetFileAttributesW(storage::kClickSound), INVALID_FILE_ATTRIBUTES);
        sound.SetCallbackWindow(callback);
    }
};

TEST_F(WaveSoundClick, PlaysOnOpenAndEndsOnDone) {
    sound.PlayClick();
    ASSERT_EQ(device.calls, (std::vector<std::string>{"open"}));
    EXPECT_EQ(device.lastFlags, static_cast<DWORD>(CALLBACK_WINDOW | WAVE_ALLOWSYNC));
    EXPECT_EQ(device.lastFlags, 0x10002u);
    EXPECT_EQ(device.lastCallback, reinterpret_cast<DWORD_PTR>(callback));
    EXPECT_EQ(device.lastFormat.wFormatTag, WAVE_FORMAT_PCM);
    EXPECT_EQ(device.lastFormat.cbSize, 0);
    EXPECT_TRUE(sound.IsBusy());

    sound.OnWomOpen(0, 0);
    EXPECT_EQ(device.calls, (std::vector<std::string>{"open", "prepare", "write"}));
    EXPECT_EQ(device.written.dwBufferLength, sound.GetDataSize());
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(device.written.lpData), sound.GetData());
    EXPECT_EQ(device.written.dwLoops, 1u);
    EXPECT_TRUE(sound.IsBusy());
    EXPECT_FALSE(sound.IsDone());

    sound.OnWomDone(0, 0);
    EXPECT_EQ(device.calls.back(), "close");
    EXPECT_FALSE(sound.IsBusy());
    EXPECT_TRUE(sound.IsDone());
}

TEST_F(WaveSoundClick, KeyDuringAClickStopsItAndTheNextPlays) {
    sound.PlayClick();
    sound.OnWomOpen(0, 0);
    device.calls.clear();

    sound.PlayClick(); // second key within the click: reset only
    EXPECT_EQ(device.calls, (std::vector<std::string>{"reset"}));
    EXPECT_TRUE(sound.IsBusy()); // until the stopped buffer's done notice
    sound.OnWomDone(0, 0);
    EXPECT_FALSE(sound.IsBusy());

    device.calls.clear();
    sound.PlayClick(); // third key plays again
    EXPECT_EQ(device.calls, (std::vector<std::string>{"open"}));
}

TEST_F(WaveSoundClick, NoDeviceIsALoggedFailureEveryOtherKey) {
    CDebugLog log;
    device.openResult = MMSYSERR_NODRIVER;
    sound.PlayClick();
    EXPECT_EQ(log.Take(), "Play() - OPEN_FAIL 6 \r\n");
    sound.PlayClick(); // only resets, and the failed reset ends the click
    EXPECT_EQ(log.Take(), "waveOutReset rslt 5 \r\n");
    EXPECT_FALSE(sound.IsBusy());

    device.openResult = MMSYSERR_NOERROR; // the device came back
    device.calls.clear();
    sound.PlayClick();
    EXPECT_EQ(device.calls, (std::vector<std::string>{"open"}));
    EXPECT_EQ(log.Take(), "");
}

TEST_F(WaveSoundClick, FailedWriteClosesTheDeviceAndEndsTheClick) {
    CDebugLog log;
    device.writeResult = MMSYSERR_NOMEM;
    sound.PlayClick();
    sound.OnWomOpen(0, 0);
    EXPECT_FALSE(device.open);
    EXPECT_FALSE(sound.IsBusy());
    EXPECT_EQ(log.Take(), "waveOutWrite rslt 7 \r\n");
}

TEST(WaveSound, TrueSpeechIsALoadFailureThatTheNextKeyClears) {
    CDebugLog log;
    WaveShape desc;
    desc.formatTag = 0x22;
    desc.formatSize = 50;
    WriteFileBytes(kTestWave, MakeWave(desc));
    CScriptedWaveOut device;
    CWaveSound sound(device);
    ASSERT_TRUE(sound.Load(kTestWave));
    EXPECT_FALSE(sound.Open());
    EXPECT_TRUE(device.calls.empty()) << "a TrueSpeech click opens no device";
    EXPECT_EQ(log.Take(), "Play() - OPEN_FAIL\r\n");
    sound.Reset();
    EXPECT_FALSE(sound.IsBusy());
    DeleteFileW(kTestWave);
}

// A window that routes the device's notifications to the player, as the
// programs' frames do.
namespace {

CWaveSound* g_routed = nullptr;

LRESULT CALLBACK RoutingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case MM_WOM_OPEN:
        return g_routed->OnWomOpen(wParam, lParam);
    case MM_WOM_DONE:
        return g_routed->OnWomDone(wParam, lParam);
    case MM_WOM_CLOSE:
        return g_routed->OnWomClose(wParam, lParam);
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

} // namespace

TEST(WaveSound, RealDeviceClickEndsIdle) {
    if (waveOutGetNumDevs() == 0)
        GTEST_SKIP() << "no wave-out device in this Wine prefix";
    WNDCLASSW wc{};
    wc.lpfnWndProc = RoutingProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"WaveSoundTestWindow";
    RegisterClassW(&wc);
    HWND window = CreateWindowW(wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                wc.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    CWaveSound sound;
    g_routed = &sound;
    sound.SetCallbackWindow(window);
    sound.PlayClick();
    ASSERT_TRUE(sound.IsBusy());
    const DWORD start = GetTickCount();
    MSG msg;
    while (sound.IsBusy() && GetTickCount() - start < 5000) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
    EXPECT_FALSE(sound.IsBusy());
    EXPECT_TRUE(sound.IsDone());
    g_routed = nullptr;
    DestroyWindow(window);
}
