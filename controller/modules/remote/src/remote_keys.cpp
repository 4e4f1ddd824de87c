#include "remote/remote_keys.h"

#include "services/frame_timers.h"

#include "common/fixed_messages.h"
#include "common/message_codes.h"
#include "common/popup_kinds.h"

namespace remote {

namespace c2g = ipc::controller_to_gui;
namespace kind = ipc::popup_kind;
namespace nav = ipc::navigation_command;
using ipc::PeerWindow;

namespace {

constexpr uint32_t kNoTimer = 0;

// Timers of the frame for the delayed key actions.
constexpr uint32_t kTimerVolumeUp = 5;
constexpr uint32_t kTimerVolumeDown = 6;
constexpr uint32_t kTimerMute = 7;
constexpr uint32_t kTimerNavigation = controller::TID_REMOTE_KEY_F7;
constexpr uint32_t kTimerMainMenu = 9;
constexpr uint32_t kTimerDmb = controller::TID_REMOTE_KEY_F8;
constexpr uint32_t kTimerMusic = 11;
constexpr uint32_t kTimerMovie = 12;
constexpr uint32_t kTimerPhoto = 13;
constexpr uint32_t kTimerBack = controller::TID_REMOTE_KEY_EXTRA;
constexpr uint32_t kTimerPopupAnswer = controller::TID_POPUP_ANSWER;

constexpr uint32_t kVolumeKeyMs = 100;

constexpr RemoteKey Print(uint32_t code, const char* name, bool dropped = false) {
    return {code, name, KeyAction::kPrintOnly, kNoTimer, dropped, 0};
}
constexpr RemoteKey Timer(uint32_t code, const char* name, uint32_t timer, bool dropped = false) {
    return {code, name, KeyAction::kTimer, timer, dropped, 0};
}
constexpr RemoteKey Act(uint32_t code, const char* name, KeyAction action) {
    return {code, name, action, kNoTimer, false, 0};
}
constexpr RemoteKey Media(uint32_t code, const char* name, uint32_t mediaCode) {
    return {code, name, KeyAction::kMediaKey, kNoTimer, false, mediaCode};
}

constexpr bool kDropped = true;

constexpr RemoteKey kKeys[] = {
    Timer(vk::kLeft, "VK_LEFT", kTimerVolumeDown),
    Print(vk::kUp, "VK_UP"),
    Timer(vk::kRight, "VK_RIGHT", kTimerVolumeUp),
    Print(vk::kDown, "VK_DOWN"),
    Timer(vk::kSelect, "VK_SELECT", kTimerBack),
    Act(vk::kHelp, "VK_HELP", KeyAction::kNaviVoiceOn),
    Print(vk::F(1), "VK_F1"),
    Timer(vk::F(2), "VK_F2", kTimerMute),
    Timer(vk::F(3), "VK_F3", kTimerPopupAnswer),
    Act(vk::F(4), "VK_F4", KeyAction::kBrightnessDown),
    Timer(vk::F(5), "VK_F5", kTimerMainMenu, kDropped),
    Act(vk::F(6), "VK_F6", KeyAction::kBrightnessUp),
    Timer(vk::F(7), "VK_F7", kTimerNavigation),
    Timer(vk::F(8), "VK_F8", kTimerDmb, kDropped),
    Timer(vk::F(9), "VK_F9", kTimerMusic, kDropped),
    Timer(vk::F(10), "VK_F10", kTimerMovie, kDropped),
    Print(vk::F(11), "VK_F11", kDropped),
    Timer(vk::F(12), "VK_F12", kTimerPhoto, kDropped),
    Act(vk::F(13), "VK_F13", KeyAction::kLayoutA),
    Act(vk::F(14), "VK_F14", KeyAction::kLayoutB),
    Media(vk::F(15), "VK_F15", c2g::CONTROLLER_2_GUI_KEY_PREV),
    Media(vk::F(16), "VK_F16", c2g::CONTROLLER_2_GUI_KEY_PLAY),
    Media(vk::F(17), "VK_F17", c2g::CONTROLLER_2_GUI_KEY_NEXT),
    Media(vk::F(18), "VK_F18", c2g::CONTROLLER_2_GUI_KEY_FB),
    Media(vk::F(19), "VK_F19", c2g::CONTROLLER_2_GUI_KEY_STOP),
    Media(vk::F(20), "VK_F20", c2g::CONTROLLER_2_GUI_KEY_FF),
    Media(vk::F(21), "VK_F21", c2g::CONTROLLER_2_GUI_KEY_REPEAT),
    Act(vk::F(22), "VK_F22", KeyAction::kFmTransmitter),
    Media(vk::F(23), "VK_F23", c2g::CONTROLLER_2_GUI_KEY_SHUFFLE),
    Act(vk::F(24), "VK_F24", KeyAction::kNaviVoiceOff),
};

constexpr RemoteTimer kTimers[] = {
    {kTimerVolumeUp, kVolumeKeyMs, TimerAction::kVolumeUp},
    {kTimerVolumeDown, kVolumeKeyMs, TimerAction::kVolumeDown},
    {kTimerMute, kVolumeKeyMs, TimerAction::kMuteToggle},
    {kTimerNavigation, controller::kRemoteKeyDelayMs, TimerAction::kNavigation},
    {kTimerMainMenu, controller::kRemoteKeyDelayMs, TimerAction::kMainMenu},
    {kTimerDmb, controller::kRemoteKeyDelayMs, TimerAction::kDmb},
    {kTimerMusic, controller::kRemoteKeyDelayMs, TimerAction::kMusic},
    {kTimerMovie, controller::kRemoteKeyDelayMs, TimerAction::kMovie},
    {kTimerPhoto, controller::kRemoteKeyDelayMs, TimerAction::kPhoto},
    {kTimerBack, controller::kRemoteKeyDelayMs, TimerAction::kBack},
    {kTimerPopupAnswer, controller::kRemoteKeyDelayMs, TimerAction::kPopupAnswer},
};

constexpr NaviKeyScreen kNaviKeyScreens[] = {
    {ipc::kScreenMainMenu, kind::kSdLockedFromMain, kind::kNaviMissingFromMain, PeerWindow::kMain},
    {ipc::kScreenSettings, kind::kSdLockedFromSetting, kind::kNaviMissingFromSetting,
     PeerWindow::kSetting},
    {ipc::kScreenMovie, kind::kSdLockedFromMovie, kind::kNaviMissingFromMovie, PeerWindow::kMovie},
    {ipc::kScreenMusic, kind::kSdLockedFromMusic, kind::kNaviMissingFromMusic, PeerWindow::kMusic},
    {ipc::kScreenPhoto, kind::kSdLockedFromPhoto, kind::kNaviMissingFromPhoto, PeerWindow::kPhoto},
    {ipc::kScreenTelmo, kind::kSdLockedFromMain, kind::kNaviMissingFromMain, std::nullopt},
    {ipc::kScreenDmb, kind::kSdLockedFromDmb, kind::kNaviMissingFromDmb, PeerWindow::kDmb},
};

} // namespace

const RemoteKey* FindRemoteKey(uint32_t code) {
    for (const RemoteKey& key : kKeys) {
        if (key.code == code)
            return &key;
    }
    return nullptr;
}

const RemoteTimer* FindRemoteTimer(uint32_t id) {
    for (const RemoteTimer& timer : kTimers) {
        if (timer.id == id)
            return &timer;
    }
    return nullptr;
}

std::optional<LayoutStep> LayoutAfterKey(bool keyA, bool withNavigation, int32_t layout,
                                         int32_t fullToggle) {
    if (!withNavigation) {
        if (layout == ipc::kDmbLayoutNormal)
            return LayoutStep{ipc::kDmbLayoutFull, 0, std::nullopt};
        if (layout == ipc::kDmbLayoutFull && fullToggle == 0)
            return LayoutStep{ipc::kDmbLayoutNormal, 1, std::nullopt};
        return std::nullopt;
    }
    const auto step = [fullToggle](int32_t to, std::optional<uint32_t> command = std::nullopt) {
        return LayoutStep{to, fullToggle, command};
    };
    switch (layout) {
    case ipc::kDmbLayoutNormal:
        return step(ipc::kDmbLayoutFull);
    case ipc::kDmbLayoutFull:
        return keyA ? step(ipc::kDmbLayoutSplit, nav::NAV_DMB_OVER)
                    : step(ipc::kDmbLayoutSplit2, nav::NAV_DMB_AWAY);
    case ipc::kDmbLayoutSplit:
        return keyA ? step(ipc::kDmbLayoutSplit2, nav::NAV_DMB_AWAY) : step(ipc::kDmbLayoutFull);
    case ipc::kDmbLayoutSplit2:
        return keyA ? step(ipc::kDmbLayoutFull) : step(ipc::kDmbLayoutSplit, nav::NAV_DMB_OVER);
    default:
        return std::nullopt;
    }
}

const NaviKeyScreen* FindNaviKeyScreen(int32_t screen) {
    for (const NaviKeyScreen& row : kNaviKeyScreens) {
        if (row.screen == screen)
            return &row;
    }
    return nullptr;
}

} // namespace remote
