// The traffic shell's channel control against the stand-in receiver, with
// its timers recorded and fired by the test: the scan without a database,
// TPEG.dat, the channel it starts, the TPEG stream, the antenna level, the
// restart after a bad level and the walk through the channels.
#include "traffic/tmi_call_functions.h"

#include "dmb/ensemble_file.h"

#include "receiver_fixture.h"

#include "common/storage_paths.h"

#include "testing/wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

namespace {

using test_support::WaitFor;
using traffic::CTmiCallFunctions;

constexpr DWORD kLimitMs = 15000;
constexpr uint32_t kKbsTpeg = 0xF1E00248;
constexpr uint32_t kYtnTpeg = 0xF1E00448;

class RecordingPorts : public traffic::ShellPorts {
  public:
    void SetTimer(UINT_PTR id, UINT periodMs) override {
        m_timers[id] = periodMs;
        m_sets.push_back({id, periodMs});
    }
    void KillTimer(UINT_PTR id) override { m_timers.erase(id); }
    void BroadcastAntennaLevel(int32_t level) override { m_levels.push_back(level); }
    HWND FindTpegDecoder() override { return m_decoder.load(); }
    void SendTpeg(HWND decoder, const uint8_t* bytes, uint32_t size) override {
        std::lock_guard<std::mutex> guard(m_lock);
        EXPECT_EQ(decoder, m_decoder.load());
        m_batches.emplace_back(bytes, bytes + size);
    }

    bool Running(UINT_PTR id) const { return m_timers.count(id) != 0; }
    UINT Period(UINT_PTR id) const { return m_timers.at(id); }
    size_t SetsOf(UINT_PTR id) const {
        size_t count = 0;
        for (const auto& set : m_sets)
            count += set.first == id;
        return count;
    }
    const std::vector<int32_t>& Levels() const { return m_levels; }
    std::vector<std::vector<uint8_t>> Batches() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_batches;
    }
    void SetDecoder(HWND decoder) { m_decoder.store(decoder); }

  private:
    std::map<UINT_PTR, UINT> m_timers;
    std::vector<std::pair<UINT_PTR, UINT>> m_sets;
    std::vector<int32_t> m_levels;
    std::mutex m_lock;
    std::vector<std::vector<uint8_t>> m_batches;
    std::atomic<HWND> m_decoder{reinterpret_cast<HWND>(0x1234)};
};

class TmiCallFunctionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_broadcast.Ready());
        DeleteFileW(storage::kTrafficDatabaseFile);
    }
    void TearDown() override { DeleteFileW(storage::kTrafficDatabaseFile); }

    // Fires a timer the way the frame would: only while it runs.
    void Fire(CTmiCallFunctions& shell, UINT_PTR id) {
        ASSERT_TRUE(m_ports.Running(id)) << "timer " << id;
        shell.TimerProcessing(id);
    }
    // Scan steps until the band is done; `rescanAfter` fires the retry
    // timer after that many steps, as it comes 300 ms into the scan.
    void ScanToTheEnd(CTmiCallFunctions& shell, int rescanAfter = -1) {
        for (int step = 0; step < 100 && m_ports.Running(traffic::kTimerScanStep); ++step) {
            if (step == rescanAfter && m_ports.Running(traffic::TID_RESCAN))
                Fire(shell, traffic::TID_RESCAN);
            Fire(shell, traffic::kTimerScanStep);
        }
        ASSERT_FALSE(m_ports.Running(traffic::kTimerScanStep)) << "the scan ended";
    }
    void StartAndScan(CTmiCallFunctions& shell) {
        ASSERT_TRUE(shell.Start());
        ScanToTheEnd(shell);
        ASSERT_EQ(shell.Channels().size(), 2u);
    }
    uint32_t Tuned() { return m_broadcast.State().tunedFrequency; }

    receiver_test::TestBroadcast m_broadcast{L"tmi_call_functions_test",
                                             receiver_test::TwoMultiplexScenario(),
                                             receiver_test::TwoMultiplexStreams()};
    RecordingPorts m_ports;
};

TEST_F(TmiCallFunctionsTest, WithoutADatabaseItScansWritesTpegDatAndStartsTheFirstChannel) {
    CTmiCallFunctions shell(m_ports);
    ASSERT_TRUE(shell.Start());
    EXPECT_TRUE(m_ports.Running(traffic::kTimerScanStep));
    EXPECT_EQ(m_ports.Period(traffic::kTimerScanStep), 10u);
    ASSERT_TRUE(m_ports.Running(traffic::TID_RESCAN)) << "the empty list retries";
    EXPECT_EQ(m_ports.Period(traffic::TID_RESCAN), 300u);

    // 300 ms in, the retry starts the scan over from the first frequency.
    ScanToTheEnd(shell, 4);
    EXPECT_EQ(m_ports.SetsOf(traffic::kTimerScanStep), 1u + 4 + 1 + 21)
        << "four steps, the restart, then the whole band";

    ASSERT_EQ(shell.Channels().size(), 2u);
    EXPECT_EQ(shell.Channels()[0].Sid, kYtnTpeg) << "ascending by scan signal: 300 first";
    EXPECT_EQ(shell.Channels()[0].dwSignal, 300u);
    EXPECT_EQ(shell.Channels()[1].Sid, kKbsTpeg);
    EXPECT_EQ(shell.CurrentChannel().Sid, kYtnTpeg);
    EXPECT_EQ(Tuned(), 207008u);
    EXPECT_EQ(m_broadcast.State().decodedSubchannels, 1u) << "the TPEG service alone";
    ASSERT_TRUE(m_ports.Running(traffic::kTimerSignalWatch));
    EXPECT_EQ(m_ports.Period(traffic::kTimerSignalWatch), 2000u);

    dmb::CNetworkManager stored(dmb::kTrafficReceiver);
    ASSERT_EQ(stored.LoadEDB(dmb::kTrafficEnsembleFile.path, 0), 0);
    EXPECT_EQ(stored.Database().ensemble_count, 2u);
    EXPECT_EQ(stored.Database().ensembles[0].scan_signal, 700u);
    EXPECT_EQ(stored.Database().ensembles[1].scan_signal, 300u);
}

TEST_F(TmiCallFunctionsTest, TheTpegServiceReachesTheDecoderInBatchesInOrder) {
    CTmiCallFunctions shell(m_ports);
    StartAndScan(shell);
    ASSERT_TRUE(WaitFor([&] { return m_ports.Batches().size() >= 2; }, kLimitMs));
    shell.Close();
    std::vector<uint8_t> received;
    for (const std::vector<uint8_t>& batch : m_ports.Batches()) {
        EXPECT_EQ(batch.size(), 14336u);
        received.insert(received.end(), batch.begin(), batch.end());
    }
    EXPECT_TRUE(receiver_test::IsLoopedPrefix(
        received, receiver_test::TwoMultiplexStreams().at("ytn_tpeg.bin")));
}

TEST_F(TmiCallFunctionsTest, WithoutADecoderThePacketsAreDropped) {
    m_ports.SetDecoder(nullptr);
    CTmiCallFunctions shell(m_ports);
    StartAndScan(shell);
    ASSERT_TRUE(WaitFor([&] { return m_broadcast.State().packetBytes > 40000; }, kLimitMs));
    EXPECT_TRUE(m_ports.Batches().empty());
}

TEST_F(TmiCallFunctionsTest, ADecoderThatComesLateIsFound) {
    m_ports.SetDecoder(nullptr);
    CTmiCallFunctions shell(m_ports);
    StartAndScan(shell);
    ASSERT_TRUE(WaitFor([&] { return m_broadcast.State().packetBytes > 20000; }, kLimitMs));
    m_ports.SetDecoder(reinterpret_cast<HWND>(0x1234));
    ASSERT_TRUE(WaitFor([&] { return !m_ports.Batches().empty(); }, kLimitMs))
        << "looked for again while the packets come";
    EXPECT_EQ(m_ports.Batches().front().size(), 14336u);
}

TEST_F(TmiCallFunctionsTest, ABadLevelArmsOneRestartAndAGoodOneCancelsIt) {
    CTmiCallFunctions shell(m_ports);
    StartAndScan(shell);
    Fire(shell, traffic::kTimerSignalWatch);
    EXPECT_EQ(m_ports.Levels().back(), 5) << "CER 2500";
    EXPECT_FALSE(m_ports.Running(traffic::TID_RESCAN));

    m_broadcast.SetSignal(13000, 14000);
    Fire(shell, traffic::kTimerSignalWatch);
    EXPECT_EQ(m_ports.Levels().back(), 0);
    ASSERT_TRUE(m_ports.Running(traffic::TID_RESCAN));
    EXPECT_EQ(m_ports.Period(traffic::TID_RESCAN), 10000u);
    const size_t armed = m_ports.SetsOf(traffic::TID_RESCAN);
    m_broadcast.SetSignal(20000, 20000);
    Fire(shell, traffic::kTimerSignalWatch);
    Fire(shell, traffic::kTimerSignalWatch);
    EXPECT_EQ(m_ports.Levels().back(), 99);
    EXPECT_EQ(m_ports.SetsOf(traffic::TID_RESCAN), armed) << "ten seconds from the first report";
    EXPECT_TRUE(shell.RescanArmed());

    m_broadcast.SignalAsScenario();
    Fire(shell, traffic::kTimerSignalWatch);
    EXPECT_FALSE(m_ports.Running(traffic::TID_RESCAN)) << "a good level cancels the restart";
    EXPECT_FALSE(shell.RescanArmed());
}

TEST_F(TmiCallFunctionsTest, RestartsWalkTheChannelsThenScan) {
    CTmiCallFunctions shell(m_ports);
    StartAndScan(shell);
    m_broadcast.SetSignal(13000, 14000);
    const struct {
        uint32_t sid;
        uint32_t frequency;
    } walk[] = {{kYtnTpeg, 207008}, {kKbsTpeg, 183008}, {kYtnTpeg, 207008}};
    for (const auto& expected : walk) {
        Fire(shell, traffic::kTimerSignalWatch);
        Fire(shell, traffic::TID_RESCAN);
        EXPECT_FALSE(shell.RescanArmed());
        EXPECT_EQ(shell.CurrentChannel().Sid, expected.sid);
        EXPECT_EQ(Tuned(), expected.frequency);
        EXPECT_TRUE(m_ports.Running(traffic::kTimerSignalWatch));
    }
    Fire(shell, traffic::kTimerSignalWatch);
    Fire(shell, traffic::TID_RESCAN);
    EXPECT_TRUE(m_ports.Running(traffic::kTimerScanStep)) << "then the band is scanned again";
    EXPECT_FALSE(m_ports.Running(traffic::kTimerSignalWatch));
    EXPECT_TRUE(shell.Channels().empty());
    EXPECT_EQ(m_broadcast.State().decodedSubchannels, 0u);
}

TEST_F(TmiCallFunctionsTest, AStoredDatabaseStartsTheChannelAtOnce) {
    {
        CTmiCallFunctions first(m_ports);
        StartAndScan(first);
    }
    RecordingPorts ports;
    CTmiCallFunctions shell(ports);
    ASSERT_TRUE(shell.Start());
    EXPECT_FALSE(ports.Running(traffic::kTimerScanStep)) << "no scan";
    EXPECT_TRUE(ports.Running(traffic::kTimerSignalWatch));
    EXPECT_EQ(shell.CurrentChannel().Sid, kYtnTpeg);
    EXPECT_EQ(Tuned(), 207008u);
}

TEST_F(TmiCallFunctionsTest, ADatabaseWithoutTheTpegIdsScansAgain) {
    auto database = std::make_unique<dmb::EnsembleDatabase>();
    database->ensemble_count = 1;
    database->ensembles[0].freq = 183008;
    database->ensembles[0].svr_count = 1;
    database->ensembles[0].svr_desc[0].sid = 0xF1E00421;
    database->ensembles[0].svr_desc[0].comp_count = 1;
    database->ensembles[0].svr_desc[0].comp_desc[0].type = dmb::kComponentPacketData60;
    ASSERT_EQ(dmb::SaveEnsembleFile(dmb::kTrafficEnsembleFile.path, *database,
                                    dmb::EnsembleFileFormat::kWithScanSignal),
              dmb::kEnsembleFileDone);
    CTmiCallFunctions shell(m_ports);
    ASSERT_TRUE(shell.Start());
    EXPECT_TRUE(m_ports.Running(traffic::kTimerScanStep));
    EXPECT_TRUE(shell.Channels().empty());
}

TEST_F(TmiCallFunctionsTest, ClosingStopsEverythingAndFreesTheReceiver) {
    CTmiCallFunctions shell(m_ports);
    StartAndScan(shell);
    Fire(shell, traffic::kTimerSignalWatch);
    shell.Close();
    for (UINT_PTR id : {traffic::kTimerSignalWatch, traffic::TID_RESCAN, traffic::kTimerScanStep})
        EXPECT_FALSE(m_ports.Running(id)) << id;
    EXPECT_EQ(m_broadcast.State().holderProcess, 0u);
    EXPECT_EQ(m_broadcast.State().decodedSubchannels, 0u);
}

TEST(TmiCallFunctionsWithoutReceiver, StaysQuietWithoutReception) {
    RecordingPorts ports;
    CTmiCallFunctions shell(ports);
    EXPECT_FALSE(shell.Start());
    EXPECT_FALSE(ports.Running(traffic::kTimerScanStep));
    EXPECT_FALSE(ports.Running(traffic::TID_RESCAN));
    EXPECT_FALSE(ports.Running(traffic::kTimerSignalWatch));
    EXPECT_TRUE(ports.Levels().empty());
    shell.Close();
}

} // namespace
