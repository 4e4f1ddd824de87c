// The stand-in receiver "DMB1:" through the CE layer, as the unit's
// programs reach it: one handle across processes, the I/O controls with
// their record layouts, blocks that carry only the decoded subchannels at
// their pace, and the signal a person changes with ReceiverTool.
#include "receiver_fixture.h"

#include "common/receiver_driver.h"

#include <ce/stream_device.h>

#include "testing/files.h"
#include "testing/process.h"
#include "testing/wait.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

namespace rd = receiver_driver;
using receiver_test::TestBroadcast;

class ReceiverDriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_broadcast.Ready());
        m_device = Open();
        ASSERT_NE(m_device, INVALID_HANDLE_VALUE) << GetLastError();
    }
    void TearDown() override {
        if (m_device != INVALID_HANDLE_VALUE)
            ce::StreamCloseHandle(m_device);
    }

    static HANDLE Open() {
        return ce::StreamCreateFile(rd::kDeviceName, GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    }

    bool Control(uint32_t code, const void* in, DWORD inSize, void* out, DWORD outSize,
                 DWORD* returned = nullptr) {
        DWORD actual = 0;
        const BOOL done = ce::StreamDeviceIoControl(m_device, code, const_cast<void*>(in), inSize,
                                                    out, outSize, &actual, nullptr);
        if (returned != nullptr)
            *returned = actual;
        return done != FALSE;
    }
    bool Configure() {
        uint8_t out[4];
        return Control(rd::DMB_IOCTL_SET_CONFIG, rd::kConfigBytes, 4, out, 4);
    }
    bool Tune(uint32_t frequency) {
        return Control(rd::DMB_IOCTL_SET_FREQ, &frequency, 4, nullptr, 0);
    }
    bool Select(std::initializer_list<rd::SubchannelEntry> entries) {
        rd::SubchannelRecord record;
        std::memset(&record, 0, sizeof(record));
        for (const rd::SubchannelEntry& entry : entries)
            record.entries[record.count++] = entry;
        return Control(rd::DMB_IOCTL_SET_CHANNEL, &record, sizeof(record), &record, sizeof(record));
    }
    static rd::SubchannelEntry Entry(uint32_t freq, uint8_t kind, uint8_t subch, uint32_t sid) {
        rd::SubchannelEntry entry;
        std::memset(&entry, 0, sizeof(entry));
        entry.freq = freq;
        entry.kind = kind;
        entry.subch_id = subch;
        entry.sid = sid;
        return entry;
    }
    // Reads blocks for about `ms` and gathers each area.
    void ReadFor(DWORD ms, std::vector<uint8_t>& video, std::vector<uint8_t>& audio,
                 std::vector<uint8_t>& packet, int* blocks = nullptr) {
        std::vector<uint8_t> buffer(sizeof(rd::ReadBlock));
        const DWORD start = GetTickCount();
        int count = 0;
        while (GetTickCount() - start < ms) {
            DWORD read = 0;
            ASSERT_TRUE(
                ce::StreamReadFile(m_device, buffer.data(), sizeof(rd::ReadBlock), &read, nullptr));
            ASSERT_EQ(read, sizeof(rd::ReadBlock));
            const auto* block = reinterpret_cast<const rd::ReadBlock*>(buffer.data());
            ASSERT_LE(block->video_length, rd::kStreamBytes);
            ASSERT_LE(block->audio_length, rd::kStreamBytes);
            ASSERT_LE(block->packet_length, rd::kStreamBytes);
            video.insert(video.end(), block->video, block->video + block->video_length);
            audio.insert(audio.end(), block->audio, block->audio + block->audio_length);
            packet.insert(packet.end(), block->packet, block->packet + block->packet_length);
            ++count;
        }
        if (blocks != nullptr)
            *blocks = count;
    }

    TestBroadcast m_broadcast{L"receiver_driver_test", receiver_test::TwoMultiplexScenario(),
                              receiver_test::TwoMultiplexStreams()};
    HANDLE m_device = INVALID_HANDLE_VALUE;
};

int RunProbe(const wchar_t* arguments) {
    test_support::StartedProcess probe(
        (test_support::ProgramFolder() + L"\\ReceiverOpenProbe.exe").c_str(), arguments);
    if (!probe.Started() || !probe.WaitForExit(10000))
        return -1;
    DWORD code = 0;
    GetExitCodeProcess(probe.Handle(), &code);
    return static_cast<int>(code);
}

TEST_F(ReceiverDriverTest, OneHandleAtATimeAcrossProcesses) {
    EXPECT_EQ(RunProbe(L""), 1) << "another process is refused while this handle lives";
    HANDLE second = Open();
    EXPECT_EQ(second, INVALID_HANDLE_VALUE) << "and so is a second handle of this process";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(m_broadcast.State().holderProcess, GetCurrentProcessId());

    ce::StreamCloseHandle(m_device);
    m_device = INVALID_HANDLE_VALUE;
    EXPECT_EQ(m_broadcast.State().holderProcess, 0u);
    EXPECT_EQ(RunProbe(L""), 0) << "free once the handle is closed";
}

TEST_F(ReceiverDriverTest, AProcessThatEndsFreesTheReceiver) {
    ce::StreamCloseHandle(m_device);
    m_device = INVALID_HANDLE_VALUE;
    test_support::StartedProcess holder(
        (test_support::ProgramFolder() + L"\\ReceiverOpenProbe.exe").c_str(), L"60000");
    ASSERT_TRUE(holder.Started());
    ASSERT_TRUE(test_support::WaitFor(
        [&] { return m_broadcast.State().holderProcess == GetProcessId(holder.Handle()); }, 10000));
    EXPECT_EQ(Open(), INVALID_HANDLE_VALUE);
    TerminateProcess(holder.Handle(), 9);
    ASSERT_TRUE(holder.WaitForExit(10000));
    m_device = Open();
    EXPECT_NE(m_device, INVALID_HANDLE_VALUE) << "the ended holder's lock went with it";
}

TEST_F(ReceiverDriverTest, TuningNeedsConfigurationAndAMultiplex) {
    EXPECT_FALSE(Tune(183008)) << "not configured yet";
    const uint8_t wrong[4] = {32, 0, 0, 0};
    uint8_t out[4];
    EXPECT_FALSE(Control(rd::DMB_IOCTL_SET_CONFIG, wrong, 4, out, 4));
    ASSERT_TRUE(Configure());
    const uint32_t enable = 1;
    EXPECT_TRUE(Control(rd::INC_Dmb_Enable_Msg, &enable, 4, nullptr, 0));
    EXPECT_FALSE(Tune(175280)) << "nothing on air there";
    EXPECT_FALSE(Tune(183000)) << "not a frequency of the band";
    EXPECT_TRUE(Tune(183008));
    EXPECT_EQ(m_broadcast.State().tunedFrequency, 183008u);
    EXPECT_FALSE(Control(0x222830, nullptr, 0, nullptr, 0)) << "an unknown I/O control";
}

TEST_F(ReceiverDriverTest, ScanRecordStatusAndScanSignalOfTheTunedMultiplex) {
    ASSERT_TRUE(Configure());
    rd::ScanRecord record;
    EXPECT_FALSE(Control(rd::DMB_IOCTL_GET_SCAN_INFO, nullptr, 0, &record, sizeof(record)))
        << "nothing tuned";
    rd::SignalStatus status;
    ASSERT_TRUE(Control(rd::TDMB_Get_Status, nullptr, 0, &status, sizeof(status)));
    EXPECT_GT(status.cer, 15000u) << "no signal while nothing is tuned";

    ASSERT_TRUE(Tune(183008));
    DWORD returned = 0;
    ASSERT_TRUE(
        Control(rd::DMB_IOCTL_GET_SCAN_INFO, nullptr, 0, &record, sizeof(record), &returned));
    EXPECT_EQ(returned, sizeof(record));
    EXPECT_EQ(record.freq, 183008u);
    EXPECT_EQ(record.eid, 0x3051);
    EXPECT_EQ(std::string(record.ensemble_label, 9), "KBS Seoul");
    ASSERT_EQ(record.service_count, 3);
    EXPECT_EQ(record.service_kind[0], rd::kServiceVideo);
    EXPECT_EQ(record.service_kind[1], rd::kServiceAudio);
    EXPECT_EQ(record.service_kind[2], rd::kServiceData);
    EXPECT_EQ(record.subch_id[2], 9);
    EXPECT_EQ(record.sid[2], 0xF1E00248u);
    EXPECT_EQ(record.data_type[2], rd::kDataTypePacket);
    EXPECT_EQ(record.component_kind[2], rd::kPacketComponent60);
    EXPECT_EQ(record.data_type[0], 0) << "only data services have a data type";
    EXPECT_EQ(std::string(record.service_label[1]), "KBS Music");

    ASSERT_TRUE(Control(rd::TDMB_Get_Status, nullptr, 0, &status, sizeof(status)));
    EXPECT_EQ(status.ber, 1800u);
    EXPECT_EQ(status.cer, 2600u);
    uint32_t signal = 0;
    ASSERT_TRUE(Control(rd::DMB_IOCTL_GET_SCAN_SIGNAL, nullptr, 0, &signal, 4));
    EXPECT_EQ(signal, 700u);
    EXPECT_FALSE(Control(rd::TDMB_Get_Status, nullptr, 0, &status, 15)) << "a short buffer";
}

TEST_F(ReceiverDriverTest, SelectionMustNameSubchannelsOfTheTunedMultiplex) {
    ASSERT_TRUE(Configure());
    ASSERT_TRUE(Tune(183008));
    EXPECT_FALSE(Select({})) << "an empty list";
    EXPECT_FALSE(Select({Entry(183008, 1, 2, 0xE0510011)})) << "the wrong subchannel";
    EXPECT_FALSE(Select({Entry(183008, 1, 1, 0xE0520011)})) << "the wrong service id";
    EXPECT_FALSE(Select({Entry(207008, 1, 1, 0xE0510011)})) << "another multiplex";
    EXPECT_FALSE(Select({Entry(183008, 1, 1, 0xE0510011), Entry(183008, 3, 10, 0xF1E00448)}))
        << "one wrong entry refuses the list";
    EXPECT_EQ(m_broadcast.State().decodedSubchannels, 0u);
    EXPECT_TRUE(Select({Entry(183008, 1, 1, 0xE0510011), Entry(183008, 3, 9, 0xF1E00248)}));
    EXPECT_EQ(m_broadcast.State().decodedSubchannels, 2u);
    EXPECT_TRUE(Control(rd::DMB_IOCTL_STOP_DMB, nullptr, 0, nullptr, 0));
    EXPECT_EQ(m_broadcast.State().decodedSubchannels, 0u);
}

TEST_F(ReceiverDriverTest, BlocksCarryOnlyTheDecodedSubchannelsAtTheirPace) {
    ASSERT_TRUE(Configure());
    ASSERT_TRUE(Tune(183008));
    std::vector<uint8_t> video, audio, packet;
    int blocks = 0;
    ReadFor(200, video, audio, packet, &blocks);
    EXPECT_TRUE(video.empty() && audio.empty() && packet.empty()) << "nothing decoded yet";
    EXPECT_GE(blocks, 1) << "a block at the latest every 100 ms";
    EXPECT_LE(blocks, 4) << "and with nothing decoded, no sooner";

    ASSERT_TRUE(Select({Entry(183008, 0, 5, 0xE0510031), Entry(183008, 3, 9, 0xF1E00248)}));
    ReadFor(1000, video, audio, packet, &blocks);
    EXPECT_TRUE(video.empty()) << "the video service was not selected";
    const receiver_test::Streams streams = receiver_test::TwoMultiplexStreams();
    EXPECT_TRUE(receiver_test::IsLoopedPrefix(audio, streams.at("kbs_audio.bin")));
    EXPECT_TRUE(receiver_test::IsLoopedPrefix(packet, streams.at("kbs_tpeg.bin")));
    // 12000 and 64000 bytes a second, give or take the pace of the reads.
    EXPECT_GT(audio.size(), 8000u);
    EXPECT_LT(audio.size(), 16000u);
    EXPECT_GT(packet.size(), 40000u);
    EXPECT_LT(packet.size(), 80000u);
}

TEST_F(ReceiverDriverTest, ALostSignalReceivesNothingAndTunesNothing) {
    ASSERT_TRUE(Configure());
    ASSERT_TRUE(Tune(183008));
    ASSERT_TRUE(Select({Entry(183008, 0, 5, 0xE0510031)}));

    test_support::StartedProcess tool(L"D:\\ResidentFlash\\System\\ReceiverTool.exe",
                                      L"signal lost");
    ASSERT_TRUE(tool.Started());
    ASSERT_TRUE(tool.WaitForExit(10000));
    rd::SignalStatus status;
    ASSERT_TRUE(Control(rd::TDMB_Get_Status, nullptr, 0, &status, sizeof(status)));
    EXPECT_EQ(status.cer, 20000u);
    std::vector<uint8_t> video, audio, packet;
    ReadFor(200, video, audio, packet);
    EXPECT_TRUE(audio.empty());
    EXPECT_FALSE(Tune(207008)) << "no lock without a signal";

    m_broadcast.SetSignal(13000, 14500);
    EXPECT_TRUE(Tune(207008)) << "weak, but there";
    ASSERT_TRUE(Control(rd::TDMB_Get_Status, nullptr, 0, &status, sizeof(status)));
    EXPECT_EQ(status.ber, 13000u);
    EXPECT_EQ(status.cer, 14500u);
    m_broadcast.SignalAsScenario();
    ASSERT_TRUE(Control(rd::TDMB_Get_Status, nullptr, 0, &status, sizeof(status)));
    EXPECT_EQ(status.cer, 2500u) << "the second multiplex's own figures (the defaults)";
}

TEST_F(ReceiverDriverTest, ReadsNeedARoomForAWholeBlock) {
    std::vector<uint8_t> buffer(sizeof(rd::ReadBlock) - 1);
    DWORD read = 0;
    EXPECT_FALSE(ce::StreamReadFile(m_device, buffer.data(), static_cast<DWORD>(buffer.size()),
                                    &read, nullptr));
    EXPECT_EQ(read, 0u);
}

} // namespace
