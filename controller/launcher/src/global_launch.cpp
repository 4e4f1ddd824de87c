// `Global`'s program starts, close requests and the waits for a program
// to go.
#include "launcher/global.h"

#include "board/board_tables.h"

#include "common/fixed_messages.h"
#include "common/message_codes.h"
#include "common/popup_kinds.h"
#include "common/window_titles.h"
#include "services/frame_timers.h"

#include <string>

namespace launcher {
namespace {

using namespace ipc;
namespace c2g = ipc::controller_to_gui;
constexpr uint32_t kClose = channel_code::CLOSE_APPLICATION;

} // namespace

// Program starts. A program that fails to start leaves its window
// uncached, and nothing of what follows a start is done. The wait after a
// start counts from the start request, so the program's own start-up runs
// within it.

bool Global::Start(const ProgramImage& program, const wchar_t* arguments) {
    if (!m_processes.Launch(program.image, arguments ? arguments : program.arguments))
        return false;
    if (program.waitMs != 0 || program.cacheTitle != nullptr)
        m_processes.WaitForStart(program.cacheTitle, program.waitMs);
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
    AwaitClosing(PeerWindow::kMusic);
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
    AwaitClosing(PeerWindow::kMovie);
    if (!Start(program::kMovie)) {
        m_windows.Forget(PeerWindow::kMovie);
        return;
    }
    m_windows.Lookup(PeerWindow::kMovie);
}

void Global::RunLumipic() {
    CloseSwiftbar();
    CloseDMB();
    AwaitClosing(PeerWindow::kPhoto);
    if (!Start(program::kLumipic)) {
        m_windows.Forget(PeerWindow::kPhoto);
        return;
    }
    m_windows.Lookup(PeerWindow::kPhoto);
}

void Global::RunTelmo() {
    CloseSwiftbar();
    CloseDMB();
    AwaitClosing(PeerWindow::kTelmo);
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

void Global::RunTpegDecoderAndTraviq() {
    m_processes.LaunchAside(program::kTpegDecoder.image, program::kTpegDecoder.arguments);
    RunTraviq();
    if (m_processes.AwaitLaunchAside())
        Log(L"\n ExecuteProgram Success nType");
    else
        Log(L"\n ExecuteProgram Fail nType");
}

void Global::RunTraviq() {
    Start(program::kTraviq);
}

void Global::RestartTraviq() {
    if (IsDmbUp()) {
        Log(L"\n\nthe DMB program holds the receiver; the traffic shell stays closed\n");
        return;
    }
    RunTraviq();
}

// Close requests.

bool Global::CloseAndAwaitEnd(PeerWindow id, void (Global::*close)(), uint32_t limitMs) {
    return m_processes.CloseAndAwaitEnd(
        ipc::PeerTitle(id), [this, close] { (this->*close)(); }, limitMs);
}

void Global::NoteClosing(PeerWindow id) {
    if (IsRunning(id))
        m_closing.set(static_cast<size_t>(id));
}

void Global::CloseMusic() {
    NoteClosing(PeerWindow::kMusic);
    m_messages.Post(PeerWindow::kMusic, channel::CONTROLLER_2_MUSIC_GUI, kClose);
    m_windows.Forget(PeerWindow::kMusic);
}

void Global::CloseMovie() {
    NoteClosing(PeerWindow::kMovie);
    m_messages.Post(PeerWindow::kMovie, channel::CONTROLLER_2_MOVIE_GUI, kClose);
    m_windows.Forget(PeerWindow::kMovie);
}

void Global::ClosePhoto() {
    NoteClosing(PeerWindow::kPhoto);
    m_messages.Post(PeerWindow::kPhoto, c2g::CLOSE_PHOTO_APPLICATION, 0);
    m_windows.Forget(PeerWindow::kPhoto);
}

void Global::CloseTelmo() {
    NoteClosing(PeerWindow::kTelmo);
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

void Global::AwaitClosing(PeerWindow id) {
    if (!IsClosing(id))
        return;
    m_closing.reset(static_cast<size_t>(id));
    m_windows.Forget(id);
    // Its close was asked already. The wait answers what the program sends
    // the controller while it closes.
    const wchar_t* windowTitle = PeerTitle(id);
    const auto askedAlready = [] {};
    if (!m_processes.CloseAndAwaitEnd(windowTitle, askedAlready, kClosingEndLimitMs))
        EndStuckProgram(windowTitle);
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

} // namespace launcher
