// Traviq.exe as the controller starts it, with the stand-in broadcast
// receiver and the stand-in TPEG decoder: the shell may come up before the
// decoder's window exists (the controller starts the two one right after
// the other, without waiting for the decoder), and the decoder must still
// get the shell's TPEG stream once its window is there.
#include "receiver_fixture.h"

#include "common/storage_paths.h"
#include "common/window_titles.h"

#include "testing/files.h"
#include "testing/logs.h"
#include "testing/process.h"
#include "testing/wait.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using test_support::ProcessOfWindow;
using test_support::WaitFor;
namespace title = ipc::title;

const wchar_t kTraviq[] = L"D:\\ResidentFlash\\System\\OmbrelTDMB\\Traviq.exe";
const wchar_t kDecoder[] = L"D:\\ResidentFlash\\System\\OmbrelTDMB\\TpegParser.EXE";
// What the decoder stand-in received, in the order it came.
const wchar_t kReceived[] = L"\\TEMP\\TpegParser.dat";
const wchar_t kDebugLog[] = L"D:\\TEMP\\traviq_program_test.log";

// A scan of the band: 21 tunes and a second's settling per multiplex.
constexpr DWORD kTuneLimitMs = 30000;
constexpr DWORD kLimitMs = 15000;
constexpr uint32_t kYtn = 207008;
constexpr uint32_t kBatch = 14336;

// `received` is a stretch of `stream` played in a loop, from any 4-byte
// boundary on: what a decoder gets that came in the middle of the stream.
bool IsLoopedStretch(const std::vector<uint8_t>& received, const std::vector<uint8_t>& stream) {
    if (received.size() < 4 || stream.size() < 4)
        return false;
    for (size_t from = 0; from + 4 <= stream.size(); from += 4) {
        if (std::memcmp(&stream[from], received.data(), 4) != 0)
            continue;
        std::vector<uint8_t> rotated(stream.begin() + static_cast<std::ptrdiff_t>(from),
                                     stream.end());
        rotated.insert(rotated.end(), stream.begin(),
                       stream.begin() + static_cast<std::ptrdiff_t>(from));
        return receiver_test::IsLoopedPrefix(received, rotated);
    }
    return false;
}

class TraviqProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(FindWindowW(nullptr, title::TPEGSHELL), nullptr) << "a shell is still running";
        ASSERT_EQ(FindWindowW(nullptr, title::TPEG_DECODER), nullptr)
            << "a decoder is still running";
        ASSERT_TRUE(m_broadcast.Ready());
        DeleteFileW(storage::kTrafficDatabaseFile);
        DeleteFileW(kReceived);
        test_support::ClearLog(L"TpegParser");
        SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", kDebugLog);
    }

    void TearDown() override {
        // The shell lets the receiver go on its close, as the controller
        // asks it to.
        HWND shell = FindWindowW(nullptr, title::TPEGSHELL);
        if (shell != nullptr)
            PostMessageW(shell, WM_CLOSE, 0, 0);
        EXPECT_TRUE(test_support::WaitUntilGone(title::TPEGSHELL, kLimitMs));
        SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", nullptr);
        DeleteFileW(storage::kTrafficDatabaseFile);
        DeleteFileW(kReceived);
    }

    // The shell holds the receiver and decodes its TPEG service.
    bool WaitForShellTuned() {
        return WaitFor(
            [&] {
                return m_broadcast.DecodesOneServiceFor(ProcessOfWindow(title::TPEGSHELL), kYtn);
            },
            kTuneLimitMs);
    }

    receiver_test::TestBroadcast m_broadcast{L"traviq_program_test",
                                             receiver_test::TwoMultiplexScenario(),
                                             receiver_test::TwoMultiplexStreams()};
};

TEST_F(TraviqProgramTest, ADecoderThatComesAfterTheShellGetsItsStream) {
    test_support::StartedProcess shell(kTraviq, L"1");
    ASSERT_TRUE(shell.Started());
    ASSERT_TRUE(WaitForShellTuned()) << test_support::ReadFileText(kDebugLog);
    // Several batches' worth handed to the shell with no decoder to take them.
    const uint32_t tunedAt = m_broadcast.State().packetBytes;
    ASSERT_TRUE(
        WaitFor([&] { return m_broadcast.State().packetBytes > tunedAt + 3 * kBatch; }, kLimitMs));
    EXPECT_FALSE(test_support::FileExists(kReceived)) << "no decoder was there to send to";

    test_support::StartedProcess decoder(kDecoder, L"K");
    ASSERT_TRUE(decoder.Started());
    ASSERT_TRUE(test_support::WaitForLogLine(L"TpegParser", "copy 0 14336 0", kLimitMs))
        << "seven packets a batch, wParam 0 from the traffic shell\n"
        << test_support::ReadFileText(kDebugLog);
    ASSERT_TRUE(WaitFor([] { return test_support::ReadFileBytes(kReceived).size() >= 2 * kBatch; },
                        kLimitMs));
    const std::vector<uint8_t> received = test_support::ReadFileBytes(kReceived);
    EXPECT_EQ(received.size() % kBatch, 0u) << "whole batches";
    EXPECT_TRUE(IsLoopedStretch(received, receiver_test::TwoMultiplexStreams().at("ytn_tpeg.bin")))
        << "the tuned service's bytes, none lost or reordered once the decoder was found";
}

} // namespace
