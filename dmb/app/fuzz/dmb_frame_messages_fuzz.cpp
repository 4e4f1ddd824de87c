// The DMB frame's window procedure on any run of the messages other
// programs can send it: the controller's codes and records (with any
// cbData), the remote's keys, the list's and buttons' notifications, the
// tuner's posted messages, voice guidance, timers, and slides of any size
// from the decoder. Whatever comes, the stored record stays in its ranges,
// the screen stays in one of its layouts with frames its strips have, and
// the cursor and the channel playing name rows of the list.
#include "dmb_fakes.h"
#include "dmb_command_line.h"
#include "dmb_frame_logic.h"
#include "dmb_status.h"
#include "slide_header.h"

#include "common/message_codes.h"

#include "fuzz/check.h"
#include "fuzz/input.h"

namespace {

using namespace dmb_test;

enum Event : uint8_t {
    kController,
    kCopyData,
    kRemoteKey,
    kListTap,
    kButtonUp,
    kScanProgress,
    kPlaying,
    kScan,
    kVideoRect,
    kPlay,
    kStop,
    kVoiceGuide,
    kPanelTap,
    kDls,
    kSls,
    kTimer,
    kSlideSize,
    kEventCount
};

// The codes worth reaching more often than any 32-bit value would.
const uint32_t kCodes[] = {81, 82, 83, 84, 119, 217, 218, 219, 220, 224, 226, 228, 238, 255};

void CheckScreen(const DmbFrameLogic& logic) {
    const DmbView& view = logic.View();
    const DmbConfigInfo& config = view.Config();
    FUZZ_CHECK(config.nVolume >= 0 && config.nVolume <= kDmbMaxVolume);
    FUZZ_CHECK(config.nPlayMode == kDmbPlayModeTdmb || config.nPlayMode == kDmbPlayModeDab);
    const DmbScreen& screen = view.Screen();
    FUZZ_CHECK(screen.layout >= 0 && screen.layout < static_cast<int32_t>(kDmbLayoutCount));
    FUZZ_CHECK(view.SettingsCopy().nDmbLayout >= 0 &&
               view.SettingsCopy().nDmbLayout < static_cast<int32_t>(kDmbLayoutCount));
    FUZZ_CHECK(screen.status >= 0 && screen.status <= kStatusShowing);
    for (size_t i = 0; i < kDmbItemCount; ++i)
        FUZZ_CHECK(kDmbItems[i].frames == 0 ||
                   (screen.items[i].frame >= 0 && screen.items[i].frame < kDmbItems[i].frames));
    for (size_t i = 0; i < kDmbButtonCount; ++i)
        FUZZ_CHECK(screen.buttons[i].state >= 0 && screen.buttons[i].state < 2);
    const int32_t rows = static_cast<int32_t>(logic.CurrentList().size());
    FUZZ_CHECK(logic.CurrentChannel() >= -1 && logic.CurrentChannel() < rows);
    FUZZ_CHECK(screen.list.marked >= -1 &&
               screen.list.marked < static_cast<int32_t>(ShownLabels(screen).size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    FakeTuner tuner;
    FakeActions actions;
    tuner.channels = {Item(L"KBS1 TV", kChannelTdmb, 0, 0), Item(L"KBS 1FM", kChannelDab, 0, 1),
                      Item(L"MBC TV", kChannelTdmb, 1, 0), Item(L"TPEG", kChannelData, 1, 1)};
    DmbFrameLogic logic(actions, tuner);
    DmbConfigInfo config;
    config.nPlayMode = input.Take<uint8_t>() & 1;
    config.nPlayDMBIndex = input.Take<uint8_t>();
    logic.View().m_splitViewStart = dmb::SplitViewAllowed(input.Take<uint8_t>() & 1 ? L"0" : L"1");
    actions.navigation = input.Take<uint8_t>() & 1;
    logic.OnCreate(config);
    CheckScreen(logic);

    while (input.Left() > 0) {
        const uint8_t event = input.Take<uint8_t>() % kEventCount;
        const uint32_t a = input.Take<uint32_t>();
        const int32_t b = input.Take<int32_t>();
        switch (event) {
        case kController: {
            const uint32_t code = a & 0x80000000u ? a : kCodes[a % (sizeof kCodes / sizeof *kCodes)];
            logic.OnControllerMessage(code, b);
            break;
        }
        case kCopyData: {
            const std::vector<uint8_t> payload = input.Bytes(static_cast<uint16_t>(b) % 300);
            const uint32_t code = a & 1 ? ipc::copydata_to_gui::CONTROLLER_2_DMB_GUI_SETUP
                                        : ipc::copydata_to_gui::CONTROLLER_SEND_TO_GUI_ALL_CONFIG;
            logic.OnCopyData(a & 2 ? a : code, payload.empty() ? nullptr : payload.data(),
                             static_cast<uint32_t>(payload.size()));
            break;
        }
        case kRemoteKey:
            actions.foreground = b & 1;
            logic.OnRemoteKey(a & 1 ? kKeyUp : kKeyDown);
            break;
        case kListTap:
            logic.OnListTap(b);
            break;
        case kButtonUp:
            logic.OnButtonUp(static_cast<int32_t>(a % 24) - 1);
            break;
        case kScanProgress:
            logic.OnScanProgress(a, static_cast<uint32_t>(b));
            break;
        case kPlaying:
            logic.OnPlaying(a);
            break;
        case kScan:
            logic.OnScan(a & 1, b);
            break;
        case kVideoRect:
            logic.OnVideoRect(b);
            break;
        case kPlay:
            logic.OnPlay(b);
            break;
        case kStop:
            logic.OnStop();
            break;
        case kVoiceGuide:
            logic.OnVoiceGuide(1000 + a % 4);
            break;
        case kPanelTap:
            actions.navigation = b & 1;
            logic.OnPanelTap();
            break;
        case kDls:
            tuner.dls.assign(a % 8, L'x');
            logic.OnDlsDisplay();
            break;
        case kSls:
            logic.OnSlsDisplay();
            break;
        case kTimer:
            tuner.signal.ber = static_cast<uint32_t>(b) % 20000;
            logic.OnTimer(a % 12);
            break;
        case kSlideSize: {
            // The decoder's slide size against the bytes it left.
            BITMAPINFO header;
            const size_t bytes = static_cast<uint16_t>(b) * 8u;
            if (MakeSlideHeader(a & 0xFFFF, a >> 16, bytes, header)) {
                const size_t rows = ((header.bmiHeader.biWidth * 3u + 3u) & ~3u) *
                                    static_cast<size_t>(header.bmiHeader.biHeight);
                FUZZ_CHECK(rows <= bytes && rows <= 307200);
                FUZZ_CHECK(header.bmiHeader.biBitCount == 24 && header.bmiHeader.biPlanes == 1);
            }
            break;
        }
        default:
            break;
        }
        CheckScreen(logic);
    }
    logic.Close();
    FUZZ_CHECK(tuner.closes == 1);
    return 0;
}
