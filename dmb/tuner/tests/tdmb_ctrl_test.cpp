// The tuner control under Wine against the stand-in receiver and tuner
// middleware: a scan from an empty database, playing television and
// radio with their play events, labels and slides, the TPEG stream to the
// decoder, the receiver held by one program at a time, and closing during
// a scan.
#include "dmb/tdmb_ctrl.h"
#include "dmb/tuner_levels.h"

#include "tuner_test_support.h"

#include "receiver_fixture.h"

#include "common/message_names.h"

#include "testing/files.h"
#include "testing/logs.h"
#include "testing/peer_window.h"
#include "testing/process.h"
#include "testing/wait.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern "C" void ThintdmbStandin_RefuseOpens(int player, int dab);

namespace {

using dmb::CTDMBCtrl;
using test_support::PeerWindow;
using test_support::WaitFor;
using tuner_test::MiddlewareLogHas;

constexpr DWORD kLimitMs = 15000;
const wchar_t kDatabase[] = L"\\DataStorage\\TMDB.dat";
const wchar_t kChannelFile[] = L"\\DataStorage\\MyDmb.ch";
const std::string kLabel = "KBS Music FM 93.1";

receiver_test::Streams Streams() {
    receiver_test::Streams streams = receiver_test::TwoMultiplexStreams();
    using namespace tuner_test;
    std::vector<DabItem> kbs = {Label(kLabel), Slide(WideOneBitBitmap(110000)),
                                Slide(BitmapFile(64, 48, 0x2080C0))};
    for (int i = 0; i < 40; ++i)
        kbs.push_back(Audio(288));
    streams["kbs_audio.bin"] = DabStream(kbs);
    std::vector<DabItem> ytn;
    for (int i = 0; i < 40; ++i)
        ytn.push_back(Audio(288));
    streams["ytn_audio.bin"] = DabStream(ytn);
    return streams;
}

int RunProbe() {
    test_support::StartedProcess probe(
        (test_support::ProgramFolder() + L"\\ReceiverOpenProbe.exe").c_str(), L"");
    if (!probe.Started() || !probe.WaitForExit(10000))
        return -1;
    DWORD code = 0;
    GetExitCodeProcess(probe.Handle(), &code);
    return static_cast<int>(code);
}

class TunerWithoutReceiver : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(m_owner.Handle(), nullptr);
        DeleteFileW(kDatabase);
        DeleteFileW(kChannelFile);
        tuner_test::ClearMiddlewareLog();
        m_tuner.SetModemErrorNotice(
            [this](HWND, const wchar_t* text) { m_notices.push_back(text); });
    }
    void TearDown() override {
        m_tuner.Close();
        DeleteFileW(kDatabase);
        DeleteFileW(kChannelFile);
    }

    bool Init() { return m_tuner.Init(m_owner.Handle(), 94, 79, 369, 290, 800, 480, 0x80008) == 1; }
    // The progress and end messages the owner got, in order.
    std::vector<PeerWindow::Message> Received(UINT message) const {
        std::vector<PeerWindow::Message> found;
        for (const PeerWindow::Message& m : m_owner.Received()) {
            if (m.message == message)
                found.push_back(m);
        }
        return found;
    }
    bool WaitForMessage(UINT message, WPARAM wParam) {
        return m_owner.WaitFor(message, wParam, kLimitMs);
    }

    PeerWindow m_owner{L"DMB_TUNER_TEST_OWNER"};
    CTDMBCtrl m_tuner;
    std::vector<std::wstring> m_notices;
};

class TunerTest : public TunerWithoutReceiver {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_broadcast.Ready());
        TunerWithoutReceiver::SetUp();
    }

    void InitAndScan() {
        ASSERT_TRUE(Init());
        m_tuner.StartScan();
        ASSERT_TRUE(WaitForMessage(dmb::UM_DMB_SCAN, dmb::kScanEnded)) << "the scan ended";
        ASSERT_EQ(m_tuner.ChannelList().size(), 6u);
    }
    dmb::ChannelItem Channel(size_t position) { return m_tuner.ChannelList().at(position); }

    receiver_test::TestBroadcast m_broadcast{L"tdmb_ctrl_test",
                                             receiver_test::TwoMultiplexScenario(64000), Streams()};
};

TEST_F(TunerTest, ScanFromAnEmptyDatabaseFindsTheChannelsAndStoresThem) {
    ASSERT_TRUE(Init());
    EXPECT_TRUE(m_notices.empty());
    EXPECT_TRUE(m_tuner.ChannelList().empty()) << "no database yet";
    m_tuner.StartScan();
    EXPECT_TRUE(m_tuner.Scanning());
    ASSERT_TRUE(WaitForMessage(dmb::UM_DMB_SCAN, dmb::kScanEnded));
    EXPECT_FALSE(m_tuner.Scanning());

    const std::vector<PeerWindow::Message> progress = Received(dmb::kMsgScanProgress);
    ASSERT_EQ(progress.size(), 21u) << "one progress message per frequency";
    EXPECT_EQ(progress.front().wParam, 5u);
    EXPECT_EQ(progress.back().wParam, 100u);
    EXPECT_EQ(progress.back().lParam, static_cast<LPARAM>(2 | 2 << 16))
        << "audio in the low half, video in the high";
    const std::vector<PeerWindow::Message> ended = Received(dmb::UM_DMB_SCAN);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].lParam, 4) << "two television and two radio channels";
    EXPECT_EQ(m_tuner.CountChannels(), 4);

    const std::vector<dmb::ChannelItem> items = m_tuner.ChannelList();
    const int32_t kinds[] = {dmb::kChannelTdmb, dmb::kChannelDab, dmb::kChannelData,
                             dmb::kChannelTdmb, dmb::kChannelDab, dmb::kChannelData};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].nType, kinds[i]) << i;
        EXPECT_EQ(items[i].nListIndex, static_cast<int32_t>(i)) << i;
        EXPECT_EQ(items[i].uiEnsembleID, i / 3) << i;
        EXPECT_EQ(items[i].uiChannelIDX, i % 3) << i;
    }
    EXPECT_EQ(std::wstring(items[4].wszLabel), L"YTN Radio");

    // The stored database gives the same channels to the next start.
    CTDMBCtrl next;
    next.SetModemErrorNotice([](HWND, const wchar_t*) {});
    m_tuner.Close();
    ASSERT_EQ(next.ModemDriverInit(), 0);
    const std::vector<dmb::ChannelItem> loaded = next.ChannelList();
    ASSERT_EQ(loaded.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(std::memcmp(&loaded[i], &items[i], sizeof(dmb::ChannelItem)), 0) << i;
    next.Close();
}

TEST_F(TunerTest, TelevisionPlaysThroughTheVideoPlayer) {
    InitAndScan();
    const dmb::ChannelItem television = Channel(0);
    EXPECT_EQ(m_tuner.Play(&television), 1);
    EXPECT_EQ(m_tuner.PlayMode(), dmb::kPlayModeVideo);
    EXPECT_EQ(std::wstring(m_tuner.CurrentItem().wszLabel), L"KBS1 TV");
    ASSERT_TRUE(WaitForMessage(dmb::UM_DMB_PLAYING, dmb::kPlayModeVideo)) << "the play event";
    EXPECT_TRUE(MiddlewareLogHas("TM_Player_Open 0 1 -> 1"));
    EXPECT_TRUE(MiddlewareLogHas("video stream: first"));
    EXPECT_TRUE(MiddlewareLogHas("event 1280"));
    EXPECT_EQ(m_broadcast.State().decodedSubchannels, 2u) << "with the multiplex's TPEG service";

    // The signal goes: the player waits for data, then plays again.
    m_broadcast.SetSignal(20000, 20000);
    ASSERT_TRUE(WaitFor([] { return MiddlewareLogHas("event 1050"); }, kLimitMs))
        << "rebuffering once the video data stopped";
    m_broadcast.SignalAsScenario();
    ASSERT_TRUE(WaitFor(
        [] {
            const std::vector<std::string> log = tuner_test::MiddlewareLog();
            return tuner_test::FindLine(log, "event 1280",
                                        tuner_test::FindLine(log, "event 1050")) >= 0;
        },
        kLimitMs))
        << "playing again";

    m_tuner.Stop();
    EXPECT_TRUE(MiddlewareLogHas("TM_Player_Stop"));
    EXPECT_EQ(m_broadcast.State().decodedSubchannels, 0u);
}

TEST_F(TunerTest, RadioPlaysWithItsLabelAndSlide) {
    InitAndScan();
    const dmb::ChannelItem radio = Channel(1);
    EXPECT_EQ(m_tuner.Play(&radio), 1);
    EXPECT_EQ(m_tuner.PlayMode(), dmb::kPlayModeDab);
    ASSERT_TRUE(WaitForMessage(dmb::UM_DMB_PLAYING, dmb::kPlayModeDab));
    EXPECT_TRUE(MiddlewareLogHas("TM_DAB_Open -> 1"));
    EXPECT_TRUE(MiddlewareLogHas("TM_DAB_Play"));
    EXPECT_TRUE(WaitFor([] { return MiddlewareLogHas("audio stream: first"); }, kLimitMs))
        << "the middleware's reader logs it from its own thread";

    const UINT dls = RegisterWindowMessageW(ipc::message_name::TMI_DLSDISPLAY);
    const UINT sls = RegisterWindowMessageW(ipc::message_name::TMI_SLSDISPLAY);
    ASSERT_TRUE(WaitForMessage(dls, 0));
    EXPECT_EQ(m_tuner.DlsText(), L"KBS Music FM 93.1");
    ASSERT_TRUE(WaitForMessage(sls, 3)) << "the slide, to every window";
    std::vector<uint8_t> pixels;
    uint32_t width = 0, height = 0;
    ASSERT_TRUE(m_tuner.CopySlide(pixels, width, height));
    EXPECT_EQ(width, 64u);
    EXPECT_EQ(height, 48u);
    ASSERT_EQ(pixels.size(), 64u * 3 * 48);
    EXPECT_EQ(pixels[0], 0xC0);
    EXPECT_EQ(pixels[1], 0x80);
    EXPECT_EQ(pixels[2], 0x20);
    const size_t wide = tuner_test::WideOneBitBitmap(110000).size();
    const std::string refused = "TM_DAB_Jpeg_Decode " + std::to_string(wide) + " bytes -> 0x0";
    EXPECT_TRUE(WaitFor([&] { return MiddlewareLogHas(refused); }, kLimitMs))
        << "the slide too wide for the image was refused";
    EXPECT_EQ(Received(sls).size(), 1u) << "and never shown";
}

TEST_F(TunerTest, TpegBytesReachTheDecoderInOrder) {
    const wchar_t received[] = L"\\TEMP\\TpegParser.dat";
    DeleteFileW(received);
    test_support::ClearLog(L"TpegParser");
    test_support::StartedProcess decoder(L"D:\\ResidentFlash\\System\\OmbrelTDMB\\TpegParser.EXE",
                                         L"K");
    ASSERT_TRUE(decoder.Started());
    HWND window = test_support::WaitForWindow(L"tpegparser", kLimitMs);
    ASSERT_NE(window, nullptr);
    InitAndScan();
    m_tuner.SetTpegDecoder(window);
    const dmb::ChannelItem television = Channel(3);
    ASSERT_EQ(m_tuner.Play(&television), 1);
    ASSERT_TRUE(test_support::WaitForLogLine(L"TpegParser", "copy 0 14336 1", kLimitMs));
    ASSERT_TRUE(WaitFor(
        [&] {
            WIN32_FILE_ATTRIBUTE_DATA data;
            return GetFileAttributesExW(received, GetFileExInfoStandard, &data) &&
                   data.nFileSizeLow >= 3 * 14336;
        },
        kLimitMs));
    m_tuner.Stop();

    for (const std::string& line : test_support::LogLines(L"TpegParser")) {
        if (line.rfind("copy", 0) == 0) {
            EXPECT_EQ(line, "copy 0 14336 1") << "seven packets a batch, from the DMB program";
        }
    }
    std::vector<uint8_t> bytes(1 << 20);
    FILE* file = _wfopen(received, L"rb");
    ASSERT_NE(file, nullptr);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    DeleteFileW(received);
    EXPECT_EQ(bytes.size() % 14336, 0u);
    EXPECT_TRUE(receiver_test::IsLoopedPrefix(
        bytes, receiver_test::TwoMultiplexStreams().at("ytn_tpeg.bin")))
        << "the decoder got the service's bytes in order";
}

TEST_F(TunerTest, NoDecoderWindowNoStream) {
    InitAndScan();
    tuner_test::CopyDataWindow lateDecoder(L"tpegparser");
    const dmb::ChannelItem television = Channel(0);
    ASSERT_EQ(m_tuner.Play(&television), 1);
    ASSERT_TRUE(WaitFor([&] { return m_broadcast.State().packetBytes > 40000; }, kLimitMs));
    WaitFor([] { return false; }, 300);
    EXPECT_TRUE(lateDecoder.Copies().empty()) << "a decoder that came later is never looked for";
}

TEST_F(TunerTest, TheReceiverIsHeldUntilClose) {
    ASSERT_TRUE(Init());
    EXPECT_EQ(RunProbe(), 1) << "another process cannot open the receiver";
    m_tuner.Close();
    EXPECT_EQ(RunProbe(), 0);
}

TEST_F(TunerTest, ClosingDuringAScanEndsInTimeAndLeavesADatabaseThatLoads) {
    ASSERT_TRUE(Init());
    m_tuner.StartScan();
    ASSERT_TRUE(WaitFor([&] { return !Received(dmb::kMsgScanProgress).empty(); }, kLimitMs));
    const DWORD start = GetTickCount();
    m_tuner.Close();
    EXPECT_LT(GetTickCount() - start, CTDMBCtrl::kScanStopWaitMs + 1500u);
    EXPECT_EQ(RunProbe(), 0) << "the receiver is free";

    FILE* file = _wfopen(kDatabase, L"rb");
    ASSERT_NE(file, nullptr) << "the database was saved at close";
    char tag[4] = {};
    std::fread(tag, 1, 4, file);
    std::fclose(file);
    EXPECT_EQ(std::string(tag, 4), "TM02");
    dmb::CNetworkManager loaded;
    EXPECT_EQ(loaded.LoadEDB("\\DataStorage\\TMDB.dat", 0), 0);
    EXPECT_LE(loaded.Database().ensemble_count, 2u);
}

TEST_F(TunerTest, PlayingDuringAScanIsRefused) {
    InitAndScan();
    const dmb::ChannelItem television = Channel(0);
    m_tuner.StartScan();
    ASSERT_TRUE(m_tuner.Scanning()) << "a scan takes its time: every tune waits for a lock";
    EXPECT_EQ(m_tuner.Play(&television), 0);
    ASSERT_TRUE(WaitForMessage(dmb::UM_DMB_SCAN, dmb::kScanEnded));
}

TEST_F(TunerTest, FailedOpensReturnZero) {
    InitAndScan();
    const dmb::ChannelItem radio = Channel(1);
    ThintdmbStandin_RefuseOpens(0, 1);
    EXPECT_EQ(m_tuner.Play(&radio), 0);
    EXPECT_EQ(m_tuner.PlayMode(), dmb::kPlayModeDab) << "the play mode stays";
    EXPECT_EQ(m_broadcast.State().decodedSubchannels, 2u) << "the service was started";
    m_tuner.Stop();
    EXPECT_TRUE(MiddlewareLogHas("TM_DAB_Stop"));
    EXPECT_EQ(m_broadcast.State().decodedSubchannels, 0u) << "and the next stop stops it";

    const dmb::ChannelItem television = Channel(0);
    ThintdmbStandin_RefuseOpens(1, 0);
    EXPECT_EQ(m_tuner.Play(&television), 0) << "a video player that does not open";
}

TEST_F(TunerTest, ADataServiceDecodesButOpensNoPlayer) {
    InitAndScan();
    const dmb::ChannelItem data = Channel(2);
    tuner_test::ClearMiddlewareLog();
    EXPECT_EQ(m_tuner.Play(&data), 0);
    EXPECT_EQ(m_tuner.PlayMode(), dmb::kPlayModeVideo);
    EXPECT_EQ(m_broadcast.State().decodedSubchannels, 1u);
    EXPECT_FALSE(MiddlewareLogHas("TM_Player_Open"));
}

TEST_F(TunerTest, VolumeLevelsGoToBothPlayers) {
    ASSERT_TRUE(Init());
    EXPECT_TRUE(MiddlewareLogHas("TM_Player_SndSetVolume 4294967295")) << "100 % at start";
    m_tuner.SetVolume(10);
    const std::string value = std::to_string(dmb::PlayerVolumeValue(10));
    EXPECT_TRUE(MiddlewareLogHas("TM_Player_SndSetVolume " + value));
    EXPECT_TRUE(MiddlewareLogHas("TM_DAB_SndSetVolume " + value));
    m_tuner.SetDisplayRect(0, 0, 800, 480);
    EXPECT_TRUE(MiddlewareLogHas("TM_SetDispWindowRect 0 0 800 480"));
}

TEST_F(TunerWithoutReceiver, NoReceiverShowsTheModemErrorAndKeepsRunning) {
    EXPECT_TRUE(Init()) << "the players are still created";
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0], L"Modem initialize error.");
    EXPECT_TRUE(m_tuner.ChannelList().empty());
    uint32_t ber = 0, cer = 0, rssi = 0;
    int32_t level = 0;
    m_tuner.GetSignal(&ber, &cer, &rssi, &level);
    EXPECT_EQ(dmb::SignalLevelFromBer(ber), 0) << "no signal without a receiver";
}

} // namespace
