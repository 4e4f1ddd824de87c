#include "launcher/global.h"

#include "launcher/info_file.h"
#include "launcher/trip_config.h"

#include "board/board_tables.h"
#include "common/fixed_messages.h"
#include "common/message_codes.h"
#include "common/popup_kinds.h"
#include "common/storage_paths.h"
#include "common/window_titles.h"
#include "services/frame_timers.h"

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
        m_frame.Log(line);
}

void Global::RestartScreenSaverTimer() {
    m_frame.SetTimer(controller::TID_SCREENSAVER, controller::kScreenSaverPeriodMs);
}

void Global::SendRecord(PeerWindow id, uint32_t code) {
    m_messages.Copy(id, code, &m_record, sizeof m_record);
}

// Navigation.

void Global::NaviToFront() {
    m_windows.Lookup(PeerWindow::kNavi);
    m_windows.RaiseKeepOwner(PeerWindow::kNavi);
    m_windows.SetForeground(PeerWindow::kNavi);
}

void Global::NaviToBack() {
    m_windows.Lookup(PeerWindow::kNavi);
    m_windows.LowerKeepOwner(PeerWindow::kNavi);
}

bool Global::NaviCommand(uint32_t command) {
    if (!m_windows.Lookup(PeerWindow::kNavi))
        return false;
    m_messages.SendNaviCommand(command, std::nullopt);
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
    m_messages.SendNaviCommand(navigation_command::NAV_VOLUME_LEVEL,
                               navigation_command::NavVolumeLevel(systemVolume));
}

// Self-sent media requests.

void Global::PauseMusic() {
    m_frame.SendToSelf(g2c::MUSIC_GUI_TRANSPORT, music_transport::MUSIC_GUI_PAUSE);
}

void Global::StopMusic() {
    m_frame.SendToSelf(g2c::MUSIC_GUI_TRANSPORT, music_transport::MUSIC_GUI_STOP);
}

void Global::PauseMovie() {
    m_frame.SendToSelf(g2c::MOVIE_GUI_TRANSPORT, movie_transport::MOVIE_GUI_PAUSE);
}

void Global::StopMovie() {
    m_frame.SendToSelf(g2c::MOVIE_GUI_TRANSPORT, movie_transport::MOVIE_GUI_STOP);
}

// Program starts. A program that fails to start leaves its window
// uncached, and nothing of what follows a start is done.

bool Global::Start(const ProgramImage& program, const wchar_t* arguments) {
    if (!m_processes.Launch(program.image, arguments ? arguments : program.arguments,
                            program.cacheTitle))
        return false;
    if (program.waitMs != 0)
        m_frame.Sleep(program.waitMs);
    return true;
}

void Global::RunHubdeck() {
    if (!Start(program::kHubdeck)) {
        m_windows.Forget(PeerWindow::kMain);
        return;
    }
    CloseSwiftbar();
    m_windows.Lookup(PeerWindow::kMain);
}

void Global::RunSetting() {
    CloseSwiftbar();
    if (!Start(program::kSetting)) {
        m_windows.Forget(PeerWindow::kSetting);
        return;
    }
    m_windows.Lookup(PeerWindow::kSetting);
}

void Global::RunMusic() {
    if (!Start(program::kMusic)) {
        m_windows.Forget(PeerWindow::kMusic);
        return;
    }
    m_windows.Lookup(PeerWindow::kMusic);
    CloseSwiftbar();
    CloseDMB();
}

void Global::RunMovie() {
    CloseSwiftbar();
    CloseDMB();
    if (!Start(program::kMovie)) {
        m_windows.Forget(PeerWindow::kMovie);
        return;
    }
    m_windows.Lookup(PeerWindow::kMovie);
}

void Global::RunLumipic() {
    CloseSwiftbar();
    CloseDMB();
    if (!Start(program::kLumipic)) {
        m_windows.Forget(PeerWindow::kPhoto);
        return;
    }
    m_windows.Lookup(PeerWindow::kPhoto);
}

void Global::RunTelmo() {
    CloseSwiftbar();
    CloseDMB();
    if (!Start(program::kTelmo)) {
        m_windows.Forget(PeerWindow::kTelmo);
        return;
    }
    m_windows.Lookup(PeerWindow::kTelmo);
}

void Global::RunDMB() {
    CloseTraviq();
    CloseSwiftbar();
    if (!Start(program::kDmb)) {
        m_windows.Forget(PeerWindow::kDmb);
        return;
    }
    m_windows.Lookup(PeerWindow::kDmb);
}

void Global::RunDMBFull() {
    CloseTraviq();
    CloseSwiftbar();
    if (!Start(program::kDmbFull)) {
        m_windows.Forget(PeerWindow::kDmb);
        return;
    }
    m_windows.Lookup(PeerWindow::kDmb);
}

void Global::ShowPopup(int32_t kind) {
    if (IsRunning(PeerWindow::kPopup))
        ClosePopup();
    CloseSwiftbar();
    // The popup is single-instance: a new one started while the old
    // window is still there would give way to it and end.
    if (!WaitUntilGone(title::POPUP, kPopupGoneLimitMs))
        EndStuckProgram(title::POPUP);
    const std::wstring arguments = std::to_wstring(kind);
    if (!Start(program::kPopup, arguments.c_str())) {
        m_windows.Forget(PeerWindow::kPopup);
        return;
    }
    m_windows.Lookup(PeerWindow::kPopup);
    if (kind == popup_kind::kWarningBeforeDmb)
        m_bDmbWarning = 1;
}

void Global::RunSwiftbar() {
    if (!Start(program::kSwiftbar)) {
        m_windows.Forget(PeerWindow::kSwiftbar);
        return;
    }
    m_windows.Lookup(PeerWindow::kSwiftbar);
}

void Global::RunUpgradeView() {
    if (!Start(program::kUpgradeView)) {
        m_windows.Forget(PeerWindow::kUpgrade);
        return;
    }
    m_windows.Lookup(PeerWindow::kUpgrade);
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
    m_messages.Post(PeerWindow::kMusic, channel::CONTROLLER_2_MUSIC_GUI, kClose);
    m_windows.Forget(PeerWindow::kMusic);
}

void Global::CloseMovie() {
    m_messages.Post(PeerWindow::kMovie, channel::CONTROLLER_2_MOVIE_GUI, kClose);
    m_windows.Forget(PeerWindow::kMovie);
}

void Global::ClosePhoto() {
    m_messages.Post(PeerWindow::kPhoto, c2g::CLOSE_PHOTO_APPLICATION, 0);
    m_windows.Forget(PeerWindow::kPhoto);
}

void Global::CloseTelmo() {
    m_messages.Post(PeerWindow::kTelmo, channel::CONTROLLER_2_TELMO_GUI, kClose);
    m_windows.Forget(PeerWindow::kTelmo);
}

void Global::ClosePopup() {
    m_messages.Send(PeerWindow::kPopup, channel::CONTROLLER_2_POPUP, kClose);
    m_windows.Forget(PeerWindow::kPopup);
    m_bDmbWarning = 0;
}

void Global::PopupBack() {
    m_windows.Lookup(PeerWindow::kPopup);
    m_messages.Post(PeerWindow::kPopup, channel::CONTROLLER_2_POPUP, kClose);
    m_windows.Forget(PeerWindow::kPopup);
}

void Global::CloseHubdeck() {
    m_messages.PostCloseTo(title::MAINSCREEN);
    m_windows.Forget(PeerWindow::kMain);
}

void Global::CloseSetting() {
    m_messages.PostCloseTo(title::SETTING);
    m_windows.Forget(PeerWindow::kSetting);
}

void Global::CloseUpgrade() {
    m_messages.PostClose(PeerWindow::kUpgrade);
    m_windows.Forget(PeerWindow::kUpgrade);
}

void Global::CloseRevguide() {
    m_messages.PostCloseTo(title::REVGUIDE);
}

void Global::CloseSwiftbar() {
    m_windows.Lookup(PeerWindow::kSwiftbar);
    m_messages.PostClose(PeerWindow::kSwiftbar);
    m_windows.Forget(PeerWindow::kSwiftbar);
}

void Global::CloseSaver() {
    m_messages.PostCloseTo(title::SCREENSAVER);
    m_windows.Forget(PeerWindow::kScreenSaver);
    RestartScreenSaverTimer();
}

void Global::CloseTraviq() {
    for (uint32_t waited = 0; m_windows.WindowExists(title::TPEGSHELL); waited += kPollMs) {
        if (waited >= kTraviqCloseLimitMs) {
            EndStuckProgram(title::TPEGSHELL);
            return;
        }
        m_messages.SendCloseTo(title::TPEGSHELL);
        m_frame.Sleep(kPollMs);
    }
}

void Global::CloseDMB() {
    if (!IsDmbUp())
        return;
    m_messages.SendDmbClose();
    uint32_t waits = 0;
    while (IsDmbUp()) {
        if (waits * kPollMs >= kDmbCloseLimitMs) {
            EndStuckProgram(title::DMB);
            break;
        }
        m_frame.Sleep(kPollMs);
        ++waits;
        if (waits % 10 == 0) {
            Log(L"\n\nGui mot message toi GUI: CONTROLLER_2_DMB_CLOSE\n\n");
            m_messages.SendDmbClose();
        }
    }
    m_frame.SetTimer(controller::TID_TRAVIQ_RESTART, controller::kTraviqRestartDelayMs);
    m_bDmbFront = 0;
    m_windows.Forget(PeerWindow::kDmb);
}

void Global::CloseNavi() {
    if (m_windows.Lookup(PeerWindow::kNavi)) {
        m_messages.SendNaviCommand(navigation_command::NAV_CLOSE, std::nullopt);
        m_frame.Sleep(1000);
    }
    m_windows.Forget(PeerWindow::kNavi);
}

void Global::KillTrip() {
    m_processes.EndProcessOf(title::TRIP_PRESENCE, 1);
}

void Global::TelmoOff() {
    m_board.SetTelmo(0);
    m_board.SetAudioSource(controller::TelmoAudioSource(m_record, false));
}

bool Global::WaitUntilGone(const wchar_t* windowTitle, uint32_t limitMs) {
    for (uint32_t waited = 0; m_windows.WindowExists(windowTitle); waited += kPollMs) {
        if (waited >= limitMs)
            return false;
        m_frame.Sleep(kPollMs);
    }
    return true;
}

void Global::EndStuckProgram(const wchar_t* windowTitle) {
    Log(L"\n%ls did not close; ending its process\n", windowTitle);
    m_processes.EndProcessOf(windowTitle, 1);
    WaitUntilGone(windowTitle, kEndedGoneLimitMs);
}

void Global::CloseByScreen(int32_t screen) {
    m_windows.LookupAll();
    switch (screen) {
    case kScreenMainMenu:
        HideWnd(PeerWindow::kMain);
        break;
    case kScreenSettings:
        HideWnd(PeerWindow::kSetting);
        m_messages.Post(PeerWindow::kSetting, c2g::CONTROLLER_2_SETTING_REFRESH, 0);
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
        HideWnd(PeerWindow::kNavi);
        break;
    default:
        break;
    }
}

// Composite screen operations.

bool Global::TurnOnNavi() {
    if (IsNaviRunning())
        return true;
    if (!m_files.FileExists(program::kNavi.image))
        return false;
    if (m_bNaviStarting)
        return false;
    if (!IsNaviRunning())
        Start(program::kNaviLogo);
    if (m_windows.Lookup(PeerWindow::kNavi)) {
        ShowWnd(PeerWindow::kNavi);
        BringToFront(PeerWindow::kNavi);
        return true;
    }
    Log(L"\n\n-----------CONTROLLER RUN MAP--------------\n\n");
    if (!m_processes.Launch(program::kNavi.image, program::kNavi.arguments,
                            program::kNavi.cacheTitle))
        return false;
    Log(L"\n\n-----------CONTROLLER RUN MAP SUCCESSFULLY--------------\n\n");
    if (IsRunning(PeerWindow::kMovie))
        CloseMovie();
    m_bNaviStarting = 1;
    m_frame.SetTimer(controller::TID_NAVI_START_GUARD, controller::kNaviStartGuardMs);
    m_frame.Sleep(program::kNavi.waitMs);
    m_windows.Lookup(PeerWindow::kNavi);
    return true;
}

void Global::TripDmbBeside() {
    m_messages.SendTripControl(title::TRIP_CONTROL, trip::kControlDmbBesideNavigation, trip::kOn);
}

void Global::TurnOnDMB() {
    m_frame.KillTimer(controller::TID_TRAVIQ_RESTART);
    if (m_bDmbByRemote) {
        if (IsRunning(PeerWindow::kDmb)) {
            m_record.nDmbLayout = kDmbLayoutNormal;
            SendRecord(PeerWindow::kDmb, copy::CONTROLLER_SEND_TO_GUI_ALL_CONFIG);
            ShowWnd(PeerWindow::kDmb);
            BringToFront(PeerWindow::kDmb);
            m_windows.SetForeground(PeerWindow::kDmb);
            ClosePopup();
            m_bDmbByRemote = 0;
        } else {
            RunDMBFull();
            m_messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
            m_record.nDmbLayout = kDmbLayoutNormal;
        }
        SetState(kScreenDmb);
        return;
    }
    // Back to a DMB that has gone meanwhile: start it as if anew.
    const bool backToRunningDmb = m_bBackToDmb && IsRunning(PeerWindow::kDmb);
    if (IsNaviRunning()) {
        if (backToRunningDmb) {
            m_record.nDmbLayout = kDmbLayoutNormal;
            m_messages.Post(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_LAYOUT_NORMAL, 0);
            m_messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
            BringToFront(PeerWindow::kDmb);
            m_windows.SetForeground(PeerWindow::kDmb);
            m_windows.SetFocus(PeerWindow::kDmb);
            HideWnd(PeerWindow::kMain);
            m_bBackToDmb = 0;
        } else if (IsDmbUp()) {
            NaviShowHide();
            NaviToFront();
            // The DMB picture beside the map shows through the colour key.
            if (m_board.RearCamStatus() == 0)
                m_windows.FillColourKey();
            SendRecord(PeerWindow::kDmb, copy::CONTROLLER_2_DMB_GUI_SETUP);
            m_messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_LAYOUT_SPLIT, 0);
            BringToFront(PeerWindow::kDmb);
            m_messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
            HideWnd(PeerWindow::kMain);
            m_record.nDmbLayout = kDmbLayoutSplit;
            TripDmbBeside();
            NaviDmbOver();
        } else {
            NaviShowHide();
            NaviToFront();
            RunDMB();
            m_frame.Sleep(2000);
            BringToFront(PeerWindow::kDmb);
            m_windows.SetForeground(PeerWindow::kDmb);
            m_windows.SetFocus(PeerWindow::kDmb);
            m_record.nDmbLayout = kDmbLayoutSplit;
            TripDmbBeside();
        }
    } else if (backToRunningDmb) {
        SendRecord(PeerWindow::kDmb, copy::CONTROLLER_2_DMB_GUI_SETUP);
        m_messages.Post(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_LAYOUT_NORMAL, 0);
        BringToFront(PeerWindow::kDmb);
        m_windows.SetForeground(PeerWindow::kDmb);
        HideWnd(PeerWindow::kMain);
        m_record.nDmbLayout = kDmbLayoutNormal;
        m_bBackToDmb = 0;
    } else if (IsDmbUp()) {
        m_frame.Sleep(1500);
        SendRecord(PeerWindow::kDmb, copy::CONTROLLER_2_DMB_GUI_SETUP);
        BringToFront(PeerWindow::kDmb);
        m_windows.SetForeground(PeerWindow::kDmb);
        HideWnd(PeerWindow::kMain);
    } else {
        RunDMB();
        m_messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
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
    if (IsRunning(PeerWindow::kMovie)) {
        m_frame.Sleep(800);
        m_messages.Post(PeerWindow::kMovie, channel::CONTROLLER_2_MOVIE_GUI,
                        channel_code::CONTROLLER_2_MOVIE_GUI_RESUME);
        ShowWnd(PeerWindow::kMovie);
    } else {
        RunMovie();
    }
    if (m_record.bRearCamOn == 1) {
        HideWnd(PeerWindow::kMovie);
    } else {
        BringToFront(PeerWindow::kMovie);
        m_windows.SetForeground(PeerWindow::kMovie);
    }
    switch (m_record.nCurrentScreen) {
    case kScreenMainMenu:
        HideWnd(PeerWindow::kMain);
        break;
    case kScreenSettings:
        HideWnd(PeerWindow::kSetting);
        break;
    case kScreenNavigation:
        m_windows.Lookup(PeerWindow::kNavi);
        HideWnd(PeerWindow::kNavi);
        break;
    default:
        break;
    }
    if (IsRunning(PeerWindow::kPopup)) {
        m_messages.Post(PeerWindow::kPopup, channel::CONTROLLER_2_POPUP, kClose);
        m_windows.Forget(PeerWindow::kPopup);
    }
    CloseMusic();
    ClosePhoto();
    if (IsNaviRunning())
        CloseNavi();
    SetState(kScreenMovie);
}

void Global::TurnOnPhoto() {
    Log(L"\n Chay vao TurnOnPhoto");
    if (!m_windows.Lookup(PeerWindow::kPhoto)) {
        RunLumipic();
        return;
    }
    ShowWnd(PeerWindow::kPhoto);
    SendRecord(PeerWindow::kPhoto, copy::CONTROLLER_SEND_TO_GUI_ALL_CONFIG);
    BringToFront(PeerWindow::kPhoto);
    m_windows.SetForeground(PeerWindow::kPhoto);
    CloseOthersForPhoto();
}

void Global::CloseOthersForPhoto() {
    HideWnd(PeerWindow::kMain);
    HideWnd(PeerWindow::kSetting);
    HideWnd(PeerWindow::kNavi);
    CloseMusic();
    CloseMovie();
    if (IsDmbUp())
        CloseDMB();
    if (IsRunning(PeerWindow::kTelmo)) {
        TelmoOff();
        CloseTelmo();
    }
    if (IsRunning(PeerWindow::kPopup))
        ClosePopup();
    if (IsRunning(PeerWindow::kNavi))
        HideWnd(PeerWindow::kNavi);
    m_messages.Post(PeerWindow::kMain, c2g::CONTROLLER_2_MAINSCREEN_REFRESH, 0);
    m_messages.Post(PeerWindow::kSetting, c2g::CONTROLLER_2_SETTING_REFRESH, 0);
    SetState(kScreenPhoto);
}

void Global::ReturnToMainMenu() {
    m_windows.SetFocus(PeerWindow::kMain);
    ShowWnd(PeerWindow::kMain);
    SetState(kScreenMainMenu);
    RestartScreenSaverTimer();
}

// INFO.txt.

int32_t Global::ReadVersion() {
    const controller::FileRead file =
        m_files.ReadFile(storage::kSystemInfoFile, InfoFile::kMaxFileBytes);
    if (file.status == controller::FileRead::Status::Missing)
        return 0;
    if (file.status == controller::FileRead::Status::Unopenable)
        return 1;
    // A version line that does not parse counts as an unreadable file.
    const auto version = InfoFile(file.bytes).Version();
    return version ? version->Number() : 1;
}

int32_t Global::ReadUpgradeVersion() {
    const controller::FileRead file =
        m_files.ReadFile(storage::kSdInfoFile, InfoFile::kMaxFileBytes);
    if (file.status != controller::FileRead::Status::Ok)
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
    const controller::FileRead file =
        m_files.ReadFile(storage::kSystemInfoFile, InfoFile::kMaxFileBytes);
    if (file.status != controller::FileRead::Status::Ok) {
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
    const controller::FileRead file =
        m_files.ReadFile(storage::kSdInfoFile, InfoFile::kMaxFileBytes);
    if (file.status != controller::FileRead::Status::Ok)
        return std::nullopt;
    return InfoFile(file.bytes).PackageMegabytes().value_or(0);
}

bool Global::IsSdLocked() {
    if (m_files.ProbeWritable(storage::kSdLockProbe))
        return false;
    Log(L"\nSD Card is locked up\n");
    return true;
}

// The trip program.

void Global::StartTrip() {
    if (m_windows.WindowExists(title::TRIP_PRESENCE)) {
        Log(L"Trip exist....\r\n");
        return;
    }
    Log(L"Trip file check !!!\r\n");
    if (!m_files.FileExists(storage::kTripProgram))
        return;
    Log(L"trip START~~~~~~~~~~~~~~~!!!!! -- 0000 \r\n");
    if (m_files.FileExists(storage::kTripConfig)) {
        const controller::FileRead config =
            m_files.ReadFile(storage::kTripConfig, kTripConfigReadBytes);
        const auto name = config.status == controller::FileRead::Status::Ok
                              ? TripConfig::FileNameFromFirstLine(config.bytes)
                              : std::nullopt;
        if (name) {
            const std::wstring from = std::wstring(storage::kSdRoot) + L"\\Trip\\" + *name;
            const std::wstring to = std::wstring(storage::kTempDir) + L"\\" + *name;
            m_files.CopyFileOver(from.c_str(), to.c_str());
        }
    }
    if (m_processes.Launch(program::kTrip.image, program::kTrip.arguments,
                           program::kTrip.cacheTitle)) {
        Log(L"ExecuteProgram Success !!\r\n");
        m_record.bTripOn = 1;
    } else {
        Log(L"ExecuteProgram Fail !!\r\n");
    }
}

void Global::ShowTripMenu(bool on) {
    Log(L"[%ls] ShowTripMenu - %d \r\n", L"Global::ShowTripMenu", on ? 1 : 0);
    m_messages.SendTripControl(title::TRIP_MENU, trip::kControlTripMenu,
                               on ? trip::kOn : trip::kOff);
}

} // namespace launcher
