#include "launcher/global.h"

#include "launcher/info_file.h"
#include "launcher/trip_config.h"

#include "common/fixed_messages.h"
#include "common/message_codes.h"
#include "common/storage_paths.h"
#include "common/window_titles.h"

#include <windows.h>

#include <cstdarg>
#include <cwchar>

namespace launcher {
namespace {

using namespace ipc;
namespace g2c = ipc::gui_to_controller;
namespace c2g = ipc::controller_to_gui;
namespace copy = ipc::copydata_to_gui;
constexpr uint32_t kClose = channel_code::CLOSE_APPLICATION;
// More than the longest accepted first line takes in any encoding, so a
// longer line is seen as one.
constexpr size_t kTripConfigReadBytes = 4096;

std::wstring FromAnsi(const std::string& text) {
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
    return wide;
}

} // namespace

void Global::Log(const wchar_t* format, ...) {
    wchar_t line[512];
    va_list args;
    va_start(args, format);
    const int length = vswprintf(line, sizeof line / sizeof line[0], format, args);
    va_end(args);
    if (length >= 0)
        m_ops.Log(line);
}

void Global::RestartScreenSaverTimer() {
    m_ops.SetFrameTimer(kTimerScreenSaver, kScreenSaverMs);
}

// Navigation.

void Global::NaviToFront() {
    m_ops.Lookup(WindowId::Navi);
    m_ops.RaiseKeepOwner(WindowId::Navi);
    m_ops.SetForeground(WindowId::Navi);
}

void Global::NaviToBack() {
    m_ops.Lookup(WindowId::Navi);
    m_ops.LowerKeepOwner(WindowId::Navi);
}

bool Global::NaviCommand(uint32_t command) {
    if (!m_ops.Lookup(WindowId::Navi))
        return false;
    m_ops.SendNaviCommand(command, std::nullopt);
    return true;
}

bool Global::NaviShowHide() {
    return NaviCommand(navigation_command::NAV_SHOW_HIDE);
}

bool Global::NaviDmbOver() {
    return NaviCommand(navigation_command::NAV_DMB_OVER);
}

bool Global::NaviDmbAway() {
    return NaviCommand(navigation_command::NAV_DMB_AWAY);
}

bool Global::NaviRedraw() {
    return NaviCommand(navigation_command::NAV_REDRAW);
}

void Global::SetNaviVolumeLevel(int32_t systemVolume) {
    m_ops.SendNaviCommand(navigation_command::NAV_VOLUME_LEVEL,
                          navigation_command::NavVolumeLevel(systemVolume));
}

// Self-sent media requests.

void Global::PauseMusic() {
    m_ops.SendToSelf(g2c::MUSIC_GUI_TRANSPORT, music_transport::MUSIC_GUI_PAUSE);
}

void Global::StopMusic() {
    m_ops.SendToSelf(g2c::MUSIC_GUI_TRANSPORT, music_transport::MUSIC_GUI_STOP);
}

void Global::PauseMovie() {
    m_ops.SendToSelf(g2c::MOVIE_GUI_TRANSPORT, movie_transport::MOVIE_GUI_PAUSE);
}

void Global::StopMovie() {
    m_ops.SendToSelf(g2c::MOVIE_GUI_TRANSPORT, movie_transport::MOVIE_GUI_STOP);
}

// Program starts. A program that fails to start leaves its window
// uncached, and nothing of what follows a start is done.

bool Global::Start(const ProgramImage& program, const wchar_t* arguments) {
    if (!m_ops.Launch(program.image, arguments ? arguments : program.arguments, program.cacheTitle))
        return false;
    if (program.waitMs != 0)
        m_ops.Sleep(program.waitMs);
    return true;
}

void Global::RunHubdeck() {
    if (!Start(program::kHubdeck)) {
        m_ops.Forget(WindowId::Main);
        return;
    }
    CloseSwiftbar();
    m_ops.Lookup(WindowId::Main);
}

void Global::RunSetting() {
    CloseSwiftbar();
    if (!Start(program::kSetting)) {
        m_ops.Forget(WindowId::Setting);
        return;
    }
    m_ops.Lookup(WindowId::Setting);
}

void Global::RunMusic() {
    if (!Start(program::kMusic)) {
        m_ops.Forget(WindowId::Music);
        return;
    }
    m_ops.Lookup(WindowId::Music);
    CloseSwiftbar();
    CloseDMB();
}

void Global::RunMovie() {
    CloseSwiftbar();
    CloseDMB();
    if (!Start(program::kMovie)) {
        m_ops.Forget(WindowId::Movie);
        return;
    }
    m_ops.Lookup(WindowId::Movie);
}

void Global::RunLumipic() {
    CloseSwiftbar();
    CloseDMB();
    if (!Start(program::kLumipic)) {
        m_ops.Forget(WindowId::Photo);
        return;
    }
    m_ops.Lookup(WindowId::Photo);
}

void Global::RunTelmo() {
    CloseSwiftbar();
    CloseDMB();
    if (!Start(program::kTelmo)) {
        m_ops.Forget(WindowId::Telmo);
        return;
    }
    m_ops.Lookup(WindowId::Telmo);
}

void Global::RunDMB() {
    CloseTraviq();
    CloseSwiftbar();
    if (!Start(program::kDmb)) {
        m_ops.Forget(WindowId::Dmb);
        return;
    }
    m_ops.Lookup(WindowId::Dmb);
}

void Global::RunDMBFull() {
    CloseTraviq();
    CloseSwiftbar();
    if (!Start(program::kDmbFull)) {
        m_ops.Forget(WindowId::Dmb);
        return;
    }
    m_ops.Lookup(WindowId::Dmb);
}

void Global::ShowPopup(int32_t kind) {
    if (IsRunning(WindowId::Popup))
        ClosePopup();
    CloseSwiftbar();
    // The popup is single-instance: a new one started while the old
    // window is still there would give way to it and end.
    if (!WaitUntilGone(title::POPUP, kPopupGoneLimitMs))
        EndStuckProgram(title::POPUP);
    const std::wstring arguments = std::to_wstring(kind);
    if (!Start(program::kPopup, arguments.c_str())) {
        m_ops.Forget(WindowId::Popup);
        return;
    }
    m_ops.Lookup(WindowId::Popup);
    if (kind == 13)
        m_bDmbWarning = 1;
}

void Global::RunSwiftbar() {
    if (!Start(program::kSwiftbar)) {
        m_ops.Forget(WindowId::Swiftbar);
        return;
    }
    m_ops.Lookup(WindowId::Swiftbar);
}

void Global::RunUpgradeView() {
    if (!Start(program::kUpgradeView)) {
        m_ops.Forget(WindowId::Upgrade);
        return;
    }
    m_ops.Lookup(WindowId::Upgrade);
}

void Global::RunFactory() {
    Start(program::kFactory);
}

void Global::RunSaver() {
    Log(L"----------------------------------------------------ScreenSaver Time %d",
        m_record.nSlideTime);
    const std::wstring arguments = std::to_wstring(m_record.nSlideTime);
    Start(program::kScreenSaver, arguments.c_str());
}

void Global::RunTpegDecoder() {
    if (Start(program::kTpegDecoder))
        Log(L"\n ExecuteProgram Success nType");
    else
        Log(L"\n ExecuteProgram Fail nType");
}

void Global::RunTraviq() {
    Start(program::kTraviq);
}

// Close requests.

void Global::CloseMusic() {
    m_ops.Post(WindowId::Music, channel::CONTROLLER_2_MUSIC_GUI, kClose);
    m_ops.Forget(WindowId::Music);
}

void Global::CloseMovie() {
    m_ops.Post(WindowId::Movie, channel::CONTROLLER_2_MOVIE_GUI, kClose);
    m_ops.Forget(WindowId::Movie);
}

void Global::ClosePhoto() {
    m_ops.Post(WindowId::Photo, c2g::CLOSE_PHOTO_APPLICATION, 0);
    m_ops.Forget(WindowId::Photo);
}

void Global::CloseTelmo() {
    m_ops.Post(WindowId::Telmo, channel::CONTROLLER_2_TELMO_GUI, kClose);
    m_ops.Forget(WindowId::Telmo);
}

void Global::ClosePopup() {
    m_ops.Send(WindowId::Popup, channel::CONTROLLER_2_POPUP, kClose);
    m_ops.Forget(WindowId::Popup);
    m_bDmbWarning = 0;
}

void Global::PopupBack() {
    m_ops.Lookup(WindowId::Popup);
    m_ops.Post(WindowId::Popup, channel::CONTROLLER_2_POPUP, kClose);
    m_ops.Forget(WindowId::Popup);
}

void Global::CloseHubdeck() {
    m_ops.PostCloseTo(title::MAINSCREEN);
    m_ops.Forget(WindowId::Main);
}

void Global::CloseSetting() {
    m_ops.PostCloseTo(title::SETTING);
    m_ops.Forget(WindowId::Setting);
}

void Global::CloseUpgrade() {
    m_ops.PostClose(WindowId::Upgrade);
    m_ops.Forget(WindowId::Upgrade);
}

void Global::CloseRevguide() {
    m_ops.PostCloseTo(title::REVGUIDE);
}

void Global::CloseSwiftbar() {
    m_ops.Lookup(WindowId::Swiftbar);
    m_ops.PostClose(WindowId::Swiftbar);
    m_ops.Forget(WindowId::Swiftbar);
}

void Global::CloseSaver() {
    m_ops.PostCloseTo(title::SCREENSAVER);
    m_ops.Forget(WindowId::ScreenSaver);
    RestartScreenSaverTimer();
}

void Global::CloseTraviq() {
    for (uint32_t waited = 0; m_ops.WindowExists(title::TPEGSHELL); waited += kPollMs) {
        if (waited >= kTraviqCloseLimitMs) {
            EndStuckProgram(title::TPEGSHELL);
            return;
        }
        m_ops.SendCloseTo(title::TPEGSHELL);
        m_ops.Sleep(kPollMs);
    }
}

void Global::CloseDMB() {
    if (!IsDmbUp())
        return;
    m_ops.SendDmbClose();
    uint32_t waits = 0;
    while (IsDmbUp()) {
        if (waits * kPollMs >= kDmbCloseLimitMs) {
            EndStuckProgram(title::DMB);
            break;
        }
        m_ops.Sleep(kPollMs);
        ++waits;
        if (waits % 10 == 0) {
            Log(L"\n\nGui mot message toi GUI: CONTROLLER_2_DMB_CLOSE\n\n");
            m_ops.SendDmbClose();
        }
    }
    m_ops.SetFrameTimer(kTimerTraviqRestart, kTraviqRestartMs);
    m_bDmbFront = 0;
    m_ops.Forget(WindowId::Dmb);
}

void Global::CloseNavi() {
    if (m_ops.Lookup(WindowId::Navi)) {
        m_ops.SendNaviCommand(navigation_command::NAV_CLOSE, std::nullopt);
        m_ops.Sleep(1000);
    }
    m_ops.Forget(WindowId::Navi);
}

void Global::KillTrip() {
    m_ops.EndProcessOf(title::TRIP_PRESENCE, 1);
}

void Global::TelmoOff() {
    m_ops.SetTelmo(0);
    m_ops.SetTelmoAudioSource(false);
}

bool Global::WaitUntilGone(const wchar_t* windowTitle, uint32_t limitMs) {
    for (uint32_t waited = 0; m_ops.WindowExists(windowTitle); waited += kPollMs) {
        if (waited >= limitMs)
            return false;
        m_ops.Sleep(kPollMs);
    }
    return true;
}

void Global::EndStuckProgram(const wchar_t* windowTitle) {
    Log(L"\n%ls did not close; ending its process\n", windowTitle);
    m_ops.EndProcessOf(windowTitle, 1);
    WaitUntilGone(windowTitle, kEndedGoneLimitMs);
}

void Global::CloseByScreen(int32_t screen) {
    m_ops.LookupAll();
    switch (screen) {
    case kScreenMainMenu:
        HideWnd(WindowId::Main);
        break;
    case kScreenSettings:
        HideWnd(WindowId::Setting);
        m_ops.Post(WindowId::Setting, c2g::CONTROLLER_2_SETTING_REFRESH, 0);
        break;
    case kScreenMovie:
        CloseMovie();
        break;
    case kScreenMusic:
        CloseMusic();
        break;
    case kScreenPhoto:
        ClosePhoto();
        break;
    case kScreenTelmo:
        CloseTelmo();
        break;
    case kScreenScreenSaver:
        CloseSaver();
        break;
    case kScreenDmb:
        CloseDMB();
        break;
    case kScreenNavigation:
        HideWnd(WindowId::Navi);
        break;
    default:
        break;
    }
}

// Composite screen operations.

bool Global::TurnOnNavi() {
    if (IsNaviRunning())
        return true;
    if (!m_ops.FileExists(program::kNavi.image))
        return false;
    if (m_bNaviStarting)
        return false;
    if (!IsNaviRunning())
        Start(program::kNaviLogo);
    if (m_ops.Lookup(WindowId::Navi)) {
        ShowWnd(WindowId::Navi);
        BringToFront(WindowId::Navi);
        return true;
    }
    Log(L"\n\n-----------CONTROLLER RUN MAP--------------\n\n");
    if (!m_ops.Launch(program::kNavi.image, program::kNavi.arguments, program::kNavi.cacheTitle))
        return false;
    Log(L"\n\n-----------CONTROLLER RUN MAP SUCCESSFULLY--------------\n\n");
    if (IsRunning(WindowId::Movie))
        CloseMovie();
    m_bNaviStarting = 1;
    m_ops.SetFrameTimer(kTimerNaviStartGuard, kNaviStartGuardMs);
    m_ops.Sleep(program::kNavi.waitMs);
    m_ops.Lookup(WindowId::Navi);
    return true;
}

void Global::TripDmbBeside() {
    m_ops.SendTripControl(title::TRIP_CONTROL, trip::kControlDmbBesideNavigation, trip::kOn);
}

void Global::TurnOnDMB() {
    m_ops.KillFrameTimer(kTimerTraviqRestart);
    if (m_bDmbByRemote) {
        if (IsRunning(WindowId::Dmb)) {
            m_record.nDmbLayout = kDmbLayoutNormal;
            m_ops.SendRecord(WindowId::Dmb, copy::CONTROLLER_SEND_TO_GUI_ALL_CONFIG);
            ShowWnd(WindowId::Dmb);
            BringToFront(WindowId::Dmb);
            m_ops.SetForeground(WindowId::Dmb);
            ClosePopup();
            m_bDmbByRemote = 0;
        } else {
            RunDMBFull();
            m_ops.Send(WindowId::Dmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
            m_record.nDmbLayout = kDmbLayoutNormal;
        }
        SetState(kScreenDmb);
        return;
    }
    // Back to a DMB that has gone meanwhile: start it as if anew.
    const bool backToRunningDmb = m_bBackToDmb && IsRunning(WindowId::Dmb);
    if (IsNaviRunning()) {
        if (backToRunningDmb) {
            m_record.nDmbLayout = kDmbLayoutNormal;
            m_ops.Post(WindowId::Dmb, c2g::CONTROLLER_2_DMB_LAYOUT_NORMAL, 0);
            m_ops.Send(WindowId::Dmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
            BringToFront(WindowId::Dmb);
            m_ops.SetForeground(WindowId::Dmb);
            m_ops.SetFocus(WindowId::Dmb);
            HideWnd(WindowId::Main);
            m_bBackToDmb = 0;
        } else if (IsDmbUp()) {
            NaviShowHide();
            NaviToFront();
            // The DMB picture beside the map shows through the colour key.
            if (m_ops.RearCamStatus() == 0)
                m_ops.FillColourKey();
            m_ops.SendRecord(WindowId::Dmb, copy::CONTROLLER_2_DMB_GUI_SETUP);
            m_ops.Send(WindowId::Dmb, c2g::CONTROLLER_2_DMB_LAYOUT_SPLIT, 0);
            BringToFront(WindowId::Dmb);
            m_ops.Send(WindowId::Dmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
            HideWnd(WindowId::Main);
            m_record.nDmbLayout = kDmbLayoutSplit;
            TripDmbBeside();
            NaviDmbOver();
        } else {
            NaviShowHide();
            NaviToFront();
            RunDMB();
            m_ops.Sleep(2000);
            BringToFront(WindowId::Dmb);
            m_ops.SetForeground(WindowId::Dmb);
            m_ops.SetFocus(WindowId::Dmb);
            m_record.nDmbLayout = kDmbLayoutSplit;
            TripDmbBeside();
        }
    } else if (backToRunningDmb) {
        m_ops.SendRecord(WindowId::Dmb, copy::CONTROLLER_2_DMB_GUI_SETUP);
        m_ops.Post(WindowId::Dmb, c2g::CONTROLLER_2_DMB_LAYOUT_NORMAL, 0);
        BringToFront(WindowId::Dmb);
        m_ops.SetForeground(WindowId::Dmb);
        HideWnd(WindowId::Main);
        m_record.nDmbLayout = kDmbLayoutNormal;
        m_bBackToDmb = 0;
    } else if (IsDmbUp()) {
        m_ops.Sleep(1500);
        m_ops.SendRecord(WindowId::Dmb, copy::CONTROLLER_2_DMB_GUI_SETUP);
        BringToFront(WindowId::Dmb);
        m_ops.SetForeground(WindowId::Dmb);
        HideWnd(WindowId::Main);
    } else {
        RunDMB();
        m_ops.Send(WindowId::Dmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
        m_record.nDmbLayout = kDmbLayoutNormal;
    }
    CloseMovie();
    CloseMusic();
    ClosePhoto();
    SetState(kScreenDmb);
}

void Global::TurnOnMovie() {
    if (IsDmbUp())
        CloseDMB();
    if (IsRunning(WindowId::Movie)) {
        m_ops.Sleep(800);
        m_ops.Post(WindowId::Movie, channel::CONTROLLER_2_MOVIE_GUI,
                   channel_code::CONTROLLER_2_MOVIE_GUI_RESUME);
        ShowWnd(WindowId::Movie);
    } else {
        RunMovie();
    }
    if (m_record.bRearCamOn == 1) {
        HideWnd(WindowId::Movie);
    } else {
        BringToFront(WindowId::Movie);
        m_ops.SetForeground(WindowId::Movie);
    }
    switch (m_record.nCurrentScreen) {
    case kScreenMainMenu:
        HideWnd(WindowId::Main);
        break;
    case kScreenSettings:
        HideWnd(WindowId::Setting);
        break;
    case kScreenNavigation:
        m_ops.Lookup(WindowId::Navi);
        HideWnd(WindowId::Navi);
        break;
    default:
        break;
    }
    if (IsRunning(WindowId::Popup)) {
        m_ops.Post(WindowId::Popup, channel::CONTROLLER_2_POPUP, kClose);
        m_ops.Forget(WindowId::Popup);
    }
    CloseMusic();
    ClosePhoto();
    if (IsNaviRunning())
        CloseNavi();
    SetState(kScreenMovie);
}

void Global::TurnOnPhoto() {
    Log(L"\n Chay vao TurnOnPhoto");
    if (!m_ops.Lookup(WindowId::Photo)) {
        RunLumipic();
        return;
    }
    ShowWnd(WindowId::Photo);
    m_ops.SendRecord(WindowId::Photo, copy::CONTROLLER_SEND_TO_GUI_ALL_CONFIG);
    BringToFront(WindowId::Photo);
    m_ops.SetForeground(WindowId::Photo);
    CloseOthersForPhoto();
}

void Global::CloseOthersForPhoto() {
    HideWnd(WindowId::Main);
    HideWnd(WindowId::Setting);
    HideWnd(WindowId::Navi);
    CloseMusic();
    CloseMovie();
    if (IsDmbUp())
        CloseDMB();
    if (IsRunning(WindowId::Telmo)) {
        TelmoOff();
        CloseTelmo();
    }
    if (IsRunning(WindowId::Popup))
        ClosePopup();
    if (IsRunning(WindowId::Navi))
        HideWnd(WindowId::Navi);
    m_ops.Post(WindowId::Main, c2g::CONTROLLER_2_MAINSCREEN_REFRESH, 0);
    m_ops.Post(WindowId::Setting, c2g::CONTROLLER_2_SETTING_REFRESH, 0);
    SetState(kScreenPhoto);
}

// INFO.txt.

int32_t Global::ReadVersion() {
    const FileRead file = m_ops.ReadFile(storage::kSystemInfoFile, InfoFile::kMaxFileBytes);
    if (file.status == FileRead::Status::Missing)
        return 0;
    if (file.status == FileRead::Status::Unopenable)
        return 1;
    // A version line that does not parse counts as an unreadable file.
    const auto version = InfoFile(file.bytes).Version();
    return version ? version->Number() : 1;
}

int32_t Global::ReadUpgradeVersion() {
    const FileRead file = m_ops.ReadFile(storage::kSdInfoFile, InfoFile::kMaxFileBytes);
    if (file.status != FileRead::Status::Ok)
        return 0;
    const auto version = InfoFile(file.bytes).Version();
    if (!version)
        return 0;
    Log(L"\nUpgrade version: %d.%d.%d\n", version->a, version->b, version->c);
    return version->Number();
}

bool Global::IsUpgradeNewer() {
    const int32_t current = ReadVersion();
    const int32_t upgrade = ReadUpgradeVersion();
    Log(L"\n\nCurrentVersion:%d", current);
    Log(L"\n\nUpgradeversion:%d", upgrade);
    return upgrade >= current;
}

std::optional<std::wstring> Global::ReadUpgradeFolder() {
    const FileRead file = m_ops.ReadFile(storage::kSystemInfoFile, InfoFile::kMaxFileBytes);
    if (file.status != FileRead::Status::Ok) {
        Log(L"\nError opening file\n");
        return std::nullopt;
    }
    const auto folder = InfoFile(file.bytes).UpgradeFolder();
    if (!folder)
        return std::nullopt;
    const std::wstring name = FromAnsi(*folder);
    Log(L"\nUpgrade Directory name: %ls", name.c_str());
    return name;
}

std::optional<std::wstring> Global::UpgradeFolderPath() {
    const auto folder = ReadUpgradeFolder();
    if (!folder)
        return std::nullopt;
    return std::wstring(storage::kSdRoot) + L"\\" + *folder;
}

std::optional<int32_t> Global::ReadPackageMegabytes() {
    const FileRead file = m_ops.ReadFile(storage::kSdInfoFile, InfoFile::kMaxFileBytes);
    if (file.status != FileRead::Status::Ok)
        return std::nullopt;
    return InfoFile(file.bytes).PackageMegabytes().value_or(0);
}

bool Global::IsSdLocked() {
    if (m_ops.ProbeWritable(storage::kSdLockProbe))
        return false;
    Log(L"\nSD Card is locked up\n");
    return true;
}

// The trip program.

void Global::StartTrip() {
    if (m_ops.WindowExists(title::TRIP_PRESENCE)) {
        Log(L"Trip exist....\r\n");
        return;
    }
    Log(L"Trip file check !!!\r\n");
    if (!m_ops.FileExists(storage::kTripProgram))
        return;
    Log(L"trip START~~~~~~~~~~~~~~~!!!!! -- 0000 \r\n");
    if (m_ops.FileExists(storage::kTripConfig)) {
        const FileRead config = m_ops.ReadFile(storage::kTripConfig, kTripConfigReadBytes);
        const auto name = config.status == FileRead::Status::Ok
                              ? TripConfig::FileNameFromFirstLine(config.bytes)
                              : std::nullopt;
        if (name) {
            const std::wstring from = std::wstring(storage::kSdRoot) + L"\\Trip\\" + *name;
            const std::wstring to = std::wstring(storage::kTempDir) + L"\\" + *name;
            m_ops.CopyFileOver(from.c_str(), to.c_str());
        }
    }
    if (m_ops.Launch(program::kTrip.image, program::kTrip.arguments, program::kTrip.cacheTitle)) {
        Log(L"ExecuteProgram Success !!\r\n");
        m_record.bTripOn = 1;
    } else {
        Log(L"ExecuteProgram Fail !!\r\n");
    }
}

void Global::ShowTripMenu(bool on) {
    Log(L"[%ls] ShowTripMenu - %d \r\n", L"Global::ShowTripMenu", on ? 1 : 0);
    m_ops.SendTripControl(title::TRIP_MENU, trip::kControlTripMenu, on ? trip::kOn : trip::kOff);
}

} // namespace launcher
