// The rear-camera module against the fakes: the four camera messages in
// sequences, what each sends, starts and closes, the record's camera flag
// and the movie request held meanwhile and replayed.
#include "rear_cam/rear_cam_controller.h"

#include "module_world.h"

#include "common/fixed_messages.h"
#include "common/message_codes.h"
#include "common/window_titles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace controller {
namespace {

using fakes::Calls;
using fakes::ModuleWorld;
namespace fixed = ipc::fixed_message;

constexpr UINT kGuiToController = 0xC200;
constexpr int32_t kPlayPause = 176;
constexpr int32_t kPlayFile = 174;
const wchar_t kHeldPath[] = L"\\SDMMC DISK\\Movie\\road.avi";

struct HeldRequest : HeldMovieRequest {
    int32_t code = 0;
    std::wstring path;
    int32_t PendingCode() const override { return code; }
    const std::wstring& PendingPath() const override { return path; }
};

// (wParam, lParam) of one WM_REAR_CAM.
using Camera = std::pair<WPARAM, LPARAM>;
constexpr Camera kPluggedIn = {1, 1};
constexpr Camera kReverse = {1, 2};
constexpr Camera kUnplugged = {0, 1};
constexpr Camera kReverseOut = {0, 2};

// The settings module's brightness for the time of day.
const std::string kRule = "brightness rule";

struct RearCamWorld : ModuleWorld {
    RearCamWorld() {
        record.bTripOn = 1;
        record.bRevguideOn = 1;
        rearCam.SetGuiToControllerMessage(kGuiToController);
    }

    void Send(Camera camera) { rearCam.Handle(fixed::WM_REAR_CAM, camera.first, camera.second); }

    HeldRequest held;
    RearCamController rearCam{record,
                              {ops.windows, ops.messages, ops.processes, ops.board, ops.frame, held,
                               [this] { ops.Record(kRule); }}};
};

const std::string kTripHide = "trip TRIP 12 0";
const std::string kTripShow = "trip TRIP 12 1";
const std::string kStartLines = "launch Revguide.exe 1";
const std::string kCloseLines = "close PAVO_PARK_LINE";

TEST(RearCamControllerTest, CameraSequences) {
    struct Case {
        const char* name;
        std::vector<Camera> sequence;
        bool tripRuns;
        uint8_t revguideOn;
        Calls calls;
        uint8_t rearCamOn;
        bool cameraOn;
    };
    const Case cases[] = {
        {"plugged in hides the trip window and marks the camera",
         {kPluggedIn},
         true,
         1,
         {kTripHide},
         1,
         true},
        {"plugged in without a trip window only marks the camera",
         {kPluggedIn},
         false,
         1,
         {},
         1,
         true},
        {"reverse sets full brightness and starts the parking lines",
         {kReverse},
         true,
         1,
         {"brightness 10", kStartLines},
         0,
         true},
        {"reverse with the parking lines off starts nothing",
         {kReverse},
         true,
         0,
         {"brightness 10"},
         0,
         true},
        {"reverse out closes the lines, shows the trip and takes the rule's brightness",
         {kReverse, kReverseOut},
         true,
         1,
         {"brightness 10", kStartLines, kTripShow, kCloseLines, kRule},
         0,
         false},
        {"unplugged closes the lines, shows the trip and clears the camera mark",
         {kPluggedIn, kReverse, kUnplugged},
         true,
         1,
         {kTripHide, "brightness 10", kStartLines, kTripShow, kCloseLines},
         0,
         false},
        {"plugged in and unplugged leaves no camera mark to hold movie requests",
         {kPluggedIn, kUnplugged},
         false,
         1,
         {},
         0,
         false},
        {"plugged in, reverse and out clears the camera mark",
         {kPluggedIn, kReverse, kReverseOut},
         false,
         1,
         {"brightness 10", kStartLines, kCloseLines, kRule},
         0,
         false},
        {"a repeated reverse leaves the one window of lines",
         {kReverse, kReverse},
         false,
         1,
         {"brightness 10", kStartLines, "brightness 10"},
         0,
         true},
        {"reverse, out and reverse again starts the lines again",
         {kReverse, kReverseOut, kReverse},
         false,
         1,
         {"brightness 10", kStartLines, kCloseLines, kRule, "brightness 10", kStartLines},
         0,
         true},
    };
    for (const Case& c : cases) {
        RearCamWorld w;
        w.record.bRevguideOn = c.revguideOn;
        if (c.tripRuns)
            w.ops.Present(ipc::title::TRIP_PRESENCE);
        w.ops.ClearCalls();
        for (Camera camera : c.sequence)
            w.Send(camera);
        EXPECT_EQ(w.ops.Calls(), c.calls) << c.name;
        EXPECT_EQ(w.record.bRearCamOn, c.rearCamOn) << c.name;
        EXPECT_EQ(w.rearCam.CameraOn(), c.cameraOn) << c.name;
        // The lines are up after a reverse, while their setting is on.
        EXPECT_EQ(w.ops.Exists(ipc::title::REVGUIDE),
                  c.sequence.back() == kReverse && c.revguideOn == 1)
            << c.name;
    }
}

TEST(RearCamControllerTest, TheTripWindowIsLeftAloneWhileTheTripIsOff) {
    RearCamWorld w;
    w.record.bTripOn = 0;
    w.ops.Present(ipc::title::TRIP_PRESENCE);
    w.ops.ClearCalls();
    w.Send(kPluggedIn);
    w.Send(kUnplugged);
    EXPECT_EQ(w.ops.Calls(), (Calls{}));
}

TEST(RearCamControllerTest, HeldMovieRequestsAreReplayedWhenTheCameraPictureGoes) {
    struct Case {
        const char* name;
        int32_t code;
        Camera off;
        Calls replay;
        uint8_t pendingAfter;
    };
    const Case cases[] = {
        {"play/pause goes to the controller's own window again",
         kPlayPause,
         kReverseOut,
         {"self 3 176"},
         0},
        {"the file to play goes to it again with its path",
         kPlayFile,
         kReverseOut,
         {"copy-self 174 52"},
         0},
        {"unplugged plays it too", kPlayFile, kUnplugged, {"copy-self 174 52"}, 0},
    };
    for (const Case& c : cases) {
        RearCamWorld w;
        w.Send(kPluggedIn);
        w.Send(kReverse);
        // The movie module holds a request meanwhile.
        w.record.bMoviePlayPending = 1;
        w.held.code = c.code;
        w.held.path = kHeldPath;
        w.ops.ClearCalls();

        w.Send(c.off);
        Calls replayed;
        for (const std::string& call : w.ops.Calls()) {
            if (call.rfind("self", 0) == 0 || call.rfind("copy-self", 0) == 0)
                replayed.push_back(call);
        }
        EXPECT_EQ(replayed, c.replay) << c.name;
        EXPECT_EQ(w.record.bMoviePlayPending, c.pendingAfter) << c.name;
        if (c.code == kPlayFile && !c.replay.empty()) {
            ASSERT_EQ(w.ops.frame.Copies().size(), 1u) << c.name;
            const std::vector<uint8_t>& bytes = w.ops.frame.Copies()[0].bytes;
            const std::wstring path(reinterpret_cast<const wchar_t*>(bytes.data()),
                                    bytes.size() / sizeof(wchar_t));
            EXPECT_EQ(path, kHeldPath) << "no terminator, as a GUI sends it";
        }
    }
}

TEST(RearCamControllerTest, NothingIsReplayedWithoutAHeldRequest) {
    RearCamWorld w;
    w.held.code = kPlayPause; // an earlier one, already replayed
    w.Send(kReverse);
    w.ops.ClearCalls();
    w.Send(kReverseOut);
    EXPECT_EQ(w.ops.Count("self 3 176"), 0);
}

TEST(RearCamControllerTest, AClosingWindowOfLinesIsWaitedForBeforeTheNextStarts) {
    RearCamWorld w;
    // A window that hides on its close and then takes a while to go.
    w.ops.Appear(ipc::title::REVGUIDE, false);
    w.ops.IgnoresClose(ipc::title::REVGUIDE);
    w.ops.ClearCalls();
    w.Send(kReverse);
    const Calls calls = w.ops.Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), kStartLines) << "a hidden window is one on its way out";
    const uint32_t polls = RearCamController::kClosingWaitMs / RearCamController::kClosingPollMs;
    EXPECT_EQ(w.ops.Count("sleep 50"), static_cast<int>(polls)) << "bounded";
}

TEST(RearCamControllerTest, TheParkingLineCodeSwitchesTheBoardsPicture) {
    RearCamWorld w;
    w.rearCam.Handle(kGuiToController, ipc::gui_to_controller::GUI_CHANGE_TO_REVGUIDE, 0);
    w.rearCam.Handle(kGuiToController + 1, ipc::gui_to_controller::GUI_CHANGE_TO_REVGUIDE, 0);
    w.rearCam.Handle(kGuiToController, ipc::gui_to_controller::GUI_REVGUIDE, 0);
    EXPECT_EQ(w.ops.Calls(), (Calls{"parking-line"}));
}

} // namespace
} // namespace controller
