// The receiver layer against the stand-in receiver under Wine: both builds
// scan the band, store and load their database, decode what they select
// and hand the bytes to their sinks; the receiver is held by one layer at
// a time.
#include "dmb/network_manager.h"
#include "dmb/ensemble_file_codec.h"
#include "dmb/signal_level.h"

#include "receiver_fixture.h"

#include "testing/wait.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

using dmb::CNetworkManager;
using test_support::WaitFor;

constexpr DWORD kDataLimitMs = 10000;

// What a sink was handed, gathered across threads.
class Gathered {
  public:
    dmb::DataSink Sink(int32_t* lastKind = nullptr) {
        return [this](int32_t kind, const uint8_t* bytes, uint32_t length) {
            std::lock_guard<std::mutex> guard(m_lock);
            m_kinds.push_back(kind);
            m_lengths.push_back(length);
            m_bytes.insert(m_bytes.end(), bytes, bytes + length);
        };
    }
    std::vector<uint8_t> Bytes() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_bytes;
    }
    std::vector<int32_t> Kinds() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_kinds;
    }
    std::vector<uint32_t> Lengths() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_lengths;
    }
    size_t Size() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_bytes.size();
    }

  private:
    std::mutex m_lock;
    std::vector<uint8_t> m_bytes;
    std::vector<int32_t> m_kinds;
    std::vector<uint32_t> m_lengths;
};

class NetworkManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(m_broadcast.Ready()); }

    // Steps until the band is done; the results of every step.
    static std::vector<int32_t> ScanBand(CNetworkManager& layer) {
        std::vector<int32_t> results;
        EXPECT_EQ(layer.ClearEnsembles(0), 0);
        for (int step = 0; step < 30; ++step) {
            results.push_back(layer.ScanStep(0));
            if (results.back() == dmb::kScanStepBandDone)
                break;
        }
        return results;
    }

    // Equal as far as the file holds them (the per-ensemble counts are a
    // scan's own), with equal totals.
    static void ExpectSameDatabase(const dmb::EnsembleDatabase& loaded,
                                   const dmb::EnsembleDatabase& scanned,
                                   dmb::EnsembleFileFormat format) {
        EXPECT_EQ(dmb::EncodeEnsembleFile(loaded, format),
                  dmb::EncodeEnsembleFile(scanned, format));
        EXPECT_EQ(loaded.ensemble_count, scanned.ensemble_count);
        EXPECT_EQ(loaded.video_total, scanned.video_total);
        EXPECT_EQ(loaded.audio_total, scanned.audio_total);
        EXPECT_EQ(loaded.other_total, scanned.other_total);
    }

    static std::vector<uint8_t> Stream(const char* name) {
        return receiver_test::TwoMultiplexStreams().at(name);
    }

    receiver_test::TestBroadcast m_broadcast{L"network_manager_test",
                                             receiver_test::TwoMultiplexScenario(),
                                             receiver_test::TwoMultiplexStreams()};
};

TEST_F(NetworkManagerTest, DmbScanFindsTheMultiplexesAndItsDatabaseLoadsBackEqual) {
    CNetworkManager layer(dmb::kDmbReceiver);
    ASSERT_EQ(layer.InitModem(), 0);
    const std::vector<int32_t> results = ScanBand(layer);
    ASSERT_EQ(results.size(), 22u) << "21 frequencies, then the band is done";
    for (size_t i = 0; i < 21; ++i)
        EXPECT_EQ(results[i], dmb::kScanStepDone) << "step " << i;
    EXPECT_EQ(results[21], dmb::kScanStepBandDone);
    EXPECT_EQ(layer.ScanStep(0), dmb::kScanStepBandDone) << "and stays done";

    uint32_t ensembles = 0, frequencies = 0;
    uint8_t video = 0, audio = 0, other = 0;
    ASSERT_EQ(layer.GetScanStatus(&ensembles, &frequencies, &video, &audio, &other, 0), 0);
    EXPECT_EQ(ensembles, 2u);
    EXPECT_EQ(frequencies, 21u);
    EXPECT_EQ(video, 2);
    EXPECT_EQ(audio, 2);
    EXPECT_EQ(other, 2);
    const dmb::EnsembleDatabase& db = layer.Database();
    EXPECT_EQ(db.ensembles[0].freq, 183008u);
    EXPECT_EQ(db.ensembles[0].eid, 0x3051);
    EXPECT_EQ(dmb::BoundedLabel(db.ensembles[0].label), "KBS Seoul");
    EXPECT_EQ(db.ensembles[1].freq, 207008u);
    EXPECT_EQ(db.ensembles[1].svr_desc[2].sid, 0xF1E00448u);
    EXPECT_EQ(db.ensembles[1].svr_desc[2].comp_desc[0].type, dmb::kComponentPacketData5);
    EXPECT_EQ(db.ensembles[0].scan_signal, 0u) << "the DMB program reads no scan signal";

    const char* path = "\\TEMP\\network_manager_test.dat";
    ASSERT_EQ(layer.SaveEDB(path, 0), 0);
    EXPECT_EQ(layer.SaveEDB(path, 2), 1) << "both receivers at once are refused";
    CNetworkManager loaded(dmb::kDmbReceiver);
    ASSERT_EQ(loaded.LoadEDB(path, 0), 0);
    DeleteFileA(path);
    ExpectSameDatabase(loaded.Database(), db, dmb::EnsembleFileFormat::kPlain);
}

TEST_F(NetworkManagerTest, PlayingVideoAlsoDecodesTheTpegServiceAndFeedsBothSinks) {
    CNetworkManager layer(dmb::kDmbReceiver);
    Gathered stream, tpeg;
    layer.RegisterCallback(stream.Sink(), dmb::kSinkStream);
    layer.RegisterCallback(tpeg.Sink(), dmb::kSinkTpegPacket);
    ASSERT_EQ(layer.InitModem(), 0);
    ScanBand(layer);

    ASSERT_EQ(layer.SelectEnsemble(0, 0), 0);
    ASSERT_EQ(layer.StartComponent(0, 0, 0, 0), 0);
    EXPECT_EQ(layer.IsComponentRunning(0), 1);
    EXPECT_EQ(layer.GetComponentType(0), dmb::kComponentVideo);
    EXPECT_EQ(m_broadcast.State().decodedSubchannels, 2u) << "the video and the TPEG service";
    EXPECT_TRUE(layer.PacketTaskRunning());

    ASSERT_TRUE(
        WaitFor([&] { return tpeg.Size() >= 8 * 2048 && stream.Size() >= 20000; }, kDataLimitMs));
    for (int32_t kind : stream.Kinds())
        ASSERT_EQ(kind, dmb::kStreamKindVideo);
    EXPECT_TRUE(receiver_test::IsLoopedPrefix(stream.Bytes(), Stream("kbs_video.bin")));
    for (uint32_t length : tpeg.Lengths())
        ASSERT_EQ(length, 2048u) << "the packet task hands out 2048-byte packets";
    for (int32_t kind : tpeg.Kinds())
        ASSERT_EQ(kind, 0);
    EXPECT_TRUE(receiver_test::IsLoopedPrefix(tpeg.Bytes(), Stream("kbs_tpeg.bin")))
        << "the TPEG bytes arrive in order";

    layer.StopComponent(0, 0, 0, 0);
    EXPECT_EQ(layer.IsComponentRunning(0), 0);
    EXPECT_FALSE(layer.PacketTaskRunning());
    EXPECT_EQ(m_broadcast.State().decodedSubchannels, 0u);
}

TEST_F(NetworkManagerTest, PlayingRadioStreamsAudioAndARunningComponentIsLeftAlone) {
    CNetworkManager layer(dmb::kDmbReceiver);
    Gathered stream;
    layer.RegisterCallback(stream.Sink(), dmb::kSinkStream);
    ASSERT_EQ(layer.InitModem(), 0);
    ScanBand(layer);
    ASSERT_EQ(layer.SelectEnsemble(1, 0), 0);
    ASSERT_EQ(layer.StartComponent(1, 1, 0, 0), 0);
    ASSERT_TRUE(WaitFor([&] { return stream.Size() >= 2000; }, kDataLimitMs));
    for (int32_t kind : stream.Kinds())
        ASSERT_EQ(kind, dmb::kStreamKindAudio);
    EXPECT_TRUE(receiver_test::IsLoopedPrefix(stream.Bytes(), Stream("ytn_audio.bin")));

    const uint32_t opens = m_broadcast.State().decodedSubchannels;
    EXPECT_EQ(layer.StartComponent(1, 0, 0, 0), 0) << "a running component is left as it is";
    EXPECT_EQ(m_broadcast.State().decodedSubchannels, opens);
    EXPECT_EQ(stream.Kinds().back(), dmb::kStreamKindAudio);
}

TEST_F(NetworkManagerTest, ASelectionTheDriverRefusesIsAFailedStart) {
    CNetworkManager layer(dmb::kDmbReceiver);
    ASSERT_EQ(layer.InitModem(), 0);
    ScanBand(layer);
    ASSERT_EQ(layer.SelectEnsemble(0, 0), 0);
    // The database says the video is on a subchannel the multiplex does not carry.
    const char* path = "\\TEMP\\network_manager_refused.dat";
    ASSERT_EQ(layer.SaveEDB(path, 0), 0);
    layer.DeInitModem();
    ASSERT_EQ(layer.InitModem(), 0);
    ASSERT_EQ(layer.LoadEDB(path, 0), 0);
    DeleteFileA(path);
    const_cast<dmb::EnsembleDatabase&>(layer.Database())
        .ensembles[0]
        .svr_desc[0]
        .comp_desc[0]
        .subch_id = 77;
    ASSERT_EQ(layer.SelectEnsemble(0, 0), 0);
    EXPECT_EQ(layer.StartComponent(0, 0, 0, 0), 1);
    EXPECT_EQ(layer.IsComponentRunning(0), 0);
    EXPECT_FALSE(layer.PacketTaskRunning());
}

TEST_F(NetworkManagerTest, OneLayerHoldsTheReceiverAtATime) {
    CNetworkManager first(dmb::kDmbReceiver);
    ASSERT_EQ(first.InitModem(), 0);
    CNetworkManager second(dmb::kTrafficReceiver);
    EXPECT_EQ(second.InitModem(), 1);
    EXPECT_FALSE(second.IsModemOpen());
    first.DeInitModem();
    EXPECT_EQ(m_broadcast.State().holderProcess, 0u) << "closing frees the receiver at once";
    EXPECT_EQ(second.InitModem(), 0);
}

TEST_F(NetworkManagerTest, SignalLevelsFollowTheReceiversCer) {
    CNetworkManager dmbLayer(dmb::kDmbReceiver);
    ASSERT_EQ(dmbLayer.InitModem(), 0);
    ScanBand(dmbLayer);
    ASSERT_EQ(dmbLayer.SelectEnsemble(0, 0), 0);
    uint32_t ber = 0, cer = 0, rssi = 0;
    int32_t level = -1;
    EXPECT_EQ(dmbLayer.GetSignalStatus(&ber, &cer, &rssi, &level), 0);
    EXPECT_EQ(ber, 1800u);
    EXPECT_EQ(cer, 2600u);
    EXPECT_EQ(level, 4);
    m_broadcast.SetSignal(12500, 14000);
    dmbLayer.GetSignalStatus(&ber, &cer, &rssi, &level);
    EXPECT_EQ(level, 0);
    m_broadcast.SetSignal(20000, 20000);
    dmbLayer.GetSignalStatus(&ber, &cer, &rssi, &level);
    EXPECT_EQ(level, dmb::kLevelNoSignal);
    m_broadcast.SignalAsScenario();
    dmbLayer.DeInitModem();

    CNetworkManager trafficLayer(dmb::kTrafficReceiver);
    ASSERT_EQ(trafficLayer.InitModem(), 0);
    EXPECT_EQ(trafficLayer.GetSignalStatus(&ber, &cer, &rssi, &level), 0);
    EXPECT_EQ(level, dmb::kLevelNoSignal) << "nothing tuned";
    trafficLayer.DeInitModem();
    EXPECT_EQ(trafficLayer.GetSignalStatus(&ber, &cer, &rssi, &level), 1) << "no driver";
    EXPECT_EQ(level, dmb::kLevelNoSignal);
    EXPECT_EQ(ber, dmb::kNoSignalErrorCount);
}

TEST_F(NetworkManagerTest, TrafficScanReportsEmptyFrequenciesAndKeepsScanSignals) {
    CNetworkManager layer(dmb::kTrafficReceiver);
    ASSERT_EQ(layer.InitModem(), 0);
    const DWORD start = GetTickCount();
    const std::vector<int32_t> results = ScanBand(layer);
    const DWORD took = GetTickCount() - start;
    ASSERT_EQ(results.size(), 22u);
    int found = 0;
    for (size_t i = 0; i < 21; ++i) {
        const bool onAir = receiver_driver::kFrequencies[i] == 183008 ||
                           receiver_driver::kFrequencies[i] == 207008;
        EXPECT_EQ(results[i], onAir ? dmb::kScanStepDone : dmb::kScanStepFailed) << "step " << i;
        found += onAir;
    }
    EXPECT_EQ(found, 2);
    EXPECT_GE(took, 2000u) << "each multiplex's signal settles for a second before it is read";
    EXPECT_EQ(layer.Database().ensembles[0].scan_signal, 700u);
    EXPECT_EQ(layer.Database().ensembles[1].scan_signal, 300u);

    const char* path = "\\TEMP\\network_manager_tpeg.dat";
    ASSERT_EQ(layer.SaveEDB(path, 0), 0);
    CNetworkManager loaded(dmb::kTrafficReceiver);
    ASSERT_EQ(loaded.LoadEDB(path, 0), 0);
    DeleteFileA(path);
    ExpectSameDatabase(loaded.Database(), layer.Database(),
                       dmb::EnsembleFileFormat::kWithScanSignal);
    EXPECT_EQ(loaded.Database().ensembles[1].scan_signal, 300u);
}

TEST_F(NetworkManagerTest, TrafficLayerDecodesTheTpegServiceAlone) {
    CNetworkManager layer(dmb::kTrafficReceiver);
    Gathered stream, tpeg;
    layer.RegisterCallback(stream.Sink(), dmb::kSinkStream);
    layer.RegisterCallback(tpeg.Sink(), dmb::kSinkTpegPacket);
    ASSERT_EQ(layer.InitModem(), 0);
    ScanBand(layer);

    EXPECT_EQ(layer.StartComponent(0, 0, 0, 0), 0) << "a video service starts nothing";
    EXPECT_EQ(layer.IsComponentRunning(0), 0);
    EXPECT_EQ(m_broadcast.State().decodedSubchannels, 0u);
    layer.StopComponent(0, 0, 0, 0);

    ASSERT_EQ(layer.StartComponent(1, 2, 0, 0), 0) << "tunes to the second multiplex itself";
    EXPECT_EQ(m_broadcast.State().tunedFrequency, 207008u);
    EXPECT_EQ(m_broadcast.State().decodedSubchannels, 1u);
    EXPECT_EQ(layer.IsComponentRunning(0), 1);
    ASSERT_TRUE(WaitFor([&] { return tpeg.Size() >= 4 * 2048; }, kDataLimitMs));
    EXPECT_TRUE(receiver_test::IsLoopedPrefix(tpeg.Bytes(), Stream("ytn_tpeg.bin")));
    EXPECT_EQ(stream.Size(), 0u) << "the traffic shell takes no audio or video";
    layer.StopComponent(1, 2, 0, 0);
    EXPECT_FALSE(layer.PacketTaskRunning());
}

TEST(NetworkManagerWithoutDriver, InitModemFailsAndTheLayerStaysUsable) {
    CNetworkManager layer(dmb::kDmbReceiver);
    EXPECT_EQ(layer.InitModem(), 1);
    EXPECT_EQ(layer.ScanStep(0), dmb::kScanStepDone);
    EXPECT_EQ(layer.ScanStep(3), dmb::kScanStepFailed);
    EXPECT_EQ(layer.Database().ensemble_count, 0u);
    layer.DeInitModem();
}

} // namespace
