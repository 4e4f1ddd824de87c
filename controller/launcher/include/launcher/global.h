// `Global`: the controller's screen and process manager. It starts the
// other programs, closes each with that program's own close request and
// waits for it (global_launch.cpp); looks their windows up, shows, hides
// and raises them, and carries the composite screen operations of the
// switch table (global_screens.cpp); reads the firmware versions and the
// upgrade folder, probes the SD card's write lock and deletes folder trees
// (global_upgrade.cpp); and starts and controls the trip program
// (global_trip.cpp). Everything runs on the controller's UI thread; every
// wait is a plain wait on that thread.
//
// Its state is private: each flag is written only through the named
// operations below.
#pragma once

#include "launcher/launch_table.h"

#include "common/settings_record.h"
#include "services/services.h"

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

namespace launcher {

using controller::PeerWindow;

class Global {
  public:
    // How long the close polls wait for a window that does not go away
    // before its process is ended.
    static constexpr uint32_t kDmbCloseLimitMs = 5000;
    static constexpr uint32_t kTraviqCloseLimitMs = 3000;
    // How long a new popup waits for the old popup's window to go.
    static constexpr uint32_t kPopupGoneLimitMs = 3000;
    // How long a program's start waits for the same program, asked to
    // close before, to end.
    static constexpr uint32_t kClosingEndLimitMs = 3000;
    // How long to wait for a window whose process was ended.
    static constexpr uint32_t kEndedGoneLimitMs = 2000;
    static constexpr uint32_t kPollMs = 100;

    Global(const controller::Services& services, ipc::SettingsRecord& record)
        : m_windows(services.windows), m_messages(services.messages),
          m_processes(services.processes), m_files(services.files), m_board(services.board),
          m_frame(services.frame), m_record(record) {}

    ipc::SettingsRecord& Record() { return m_record; }

    // State, all 0 at start.
    // The settings program was left towards a full-screen DMB.
    bool BackToDmb() const { return m_bBackToDmb != 0; }
    void NoteBackToDmb() { m_bBackToDmb = 1; }
    void ForgetBackToDmb() { m_bBackToDmb = 0; }
    // The remote's navigation key raised the navigation over the AV input
    // or the DMB; taking it clears it.
    bool PendingHide() const { return m_bPendingHide != 0; }
    void NotePendingHide() { m_bPendingHide = 1; }
    bool TakePendingHide();
    void ForgetPendingHide() { m_bPendingHide = 0; }
    // The system volume the user last chose, the floor of the
    // speed-dependent volume.
    int32_t UserVolume() const { return m_nUserVolume; }
    void SetUserVolume(int32_t volume) { m_nUserVolume = volume; }
    // The navigation was started less than 4 s ago; its timer ends that.
    bool NaviStarting() const { return m_bNaviStarting != 0; }
    void NaviStartGuardEnded() { m_bNaviStarting = 0; }
    // The DMB came to the foreground after its start (cleared when it
    // closes).
    bool DmbFront() const { return m_bDmbFront != 0; }
    void NoteDmbFront() { m_bDmbFront = 1; }
    // The navigation reported itself in front, until it is gone.
    bool NaviFront() const { return m_bNaviFront != 0; }
    void NoteNaviFront() { m_bNaviFront = 1; }
    void ForgetNaviFront() { m_bNaviFront = 0; }
    // Popup kind 13 is up (set by its start, cleared by its close).
    bool DmbWarning() const { return m_bDmbWarning != 0; }
    // A DMB start by the remote's DMB key is pending; taking it clears it.
    bool DmbByRemote() const { return m_bDmbByRemote != 0; }
    void NoteDmbByRemote() { m_bDmbByRemote = 1; }
    bool TakeDmbByRemote();
    // The screen a closing settings program returns to.
    int32_t SettingReturn() const { return m_nSettingReturn; }
    void SetSettingReturn(int32_t screen) { m_nSettingReturn = screen; }

    // Running: the window's cached handle is not 0 and the program was not
    // asked to close since its start (a refresh of the cache finds a
    // closing program's window too). Exists: a window with its title is
    // there now.
    bool IsRunning(PeerWindow id) { return m_windows.IsCached(id) && !IsClosing(id); }
    bool Exists(PeerWindow id) { return m_windows.WindowExists(ipc::PeerTitle(id)); }
    bool IsDmbUp() { return Exists(PeerWindow::kDmb); }
    bool IsNaviRunning() { return Exists(PeerWindow::kNavi); }
    void SetState(int32_t screen) { m_record.nCurrentScreen = screen; }
    void RestartScreenSaverTimer();

    // Window operations; a window that is not cached is left alone.
    void ShowWnd(PeerWindow id) { m_windows.Show(id); }
    void HideWnd(PeerWindow id) { m_windows.Hide(id); }
    void BringToFront(PeerWindow id) { m_windows.BringToFront(id); }
    void MakeTopmost(PeerWindow id) { m_windows.MakeTopmost(id); }
    void NaviToFront();
    void NaviToBack();
    // The settings record as WM_COPYDATA with this code to a cached window.
    void SendRecord(PeerWindow id, uint32_t code);

    // Navigation commands; false (and nothing sent) without a navigation.
    bool NaviShowHide();
    bool NaviDmbOver();
    bool NaviDmbAway();
    bool NaviRedraw();
    void SetNaviVolumeLevel(int32_t systemVolume);

    // Media requests the controller sends itself, so the media module acts
    // before a switch goes on.
    void PauseMusic();
    void StopMusic();
    void PauseMovie();
    void StopMovie();

    // Program starts.
    void RunHubdeck();
    void RunSetting();
    void RunMusic();
    void RunMovie();
    void RunLumipic();
    void RunTelmo();
    void RunDMB();
    void RunDMBFull();
    void ShowPopup(int32_t kind);
    void RunSwiftbar();
    void RunUpgradeView();
    void RunFactory();
    void RunSaver();
    // The TPEG decoder, then the traffic shell (the frame's creation). The
    // decoder is asked for first; its process is created beside the
    // shell's start and wait, as nothing waits for the decoder: the shell
    // finds the decoder's window once it is there.
    void RunTpegDecoderAndTraviq();
    void RunTraviq();
    // The traffic shell again after the DMB program closed (timer 18),
    // unless a DMB program is up again: the two never hold the receiver at
    // once.
    void RestartTraviq();

    // Close requests, one per program. A request to the music, movie,
    // photo or AV-input program that runs marks it closing until its next
    // start.
    void CloseMusic();
    void CloseMovie();
    void ClosePhoto();
    void CloseTelmo();
    void ClosePopup();
    void CloseHubdeck();
    void CloseSetting();
    void CloseUpgrade();
    void CloseRevguide();
    void CloseSwiftbar();
    void CloseSaver();
    void CloseTraviq();
    void CloseDMB();
    void CloseNavi();
    void TelmoOff();
    // Marks one of those four closing for a close request sent another
    // way (a send instead of the post); call it before the request.
    void NoteClosing(PeerWindow id);
    // A close request of the list above, then a wait of at most `limitMs`
    // until the program's process has ended; true when it has (or was not
    // there).
    bool CloseAndAwaitEnd(PeerWindow id, void (Global::*close)(), uint32_t limitMs);
    // The popup's way back: its window is asked to close and forgotten.
    void PopupBack();
    // Closes or hides the program of a current-screen value.
    void CloseByScreen(int32_t screen);

    // Composite screen operations.
    bool TurnOnNavi();
    void TurnOnDMB();
    void TurnOnMovie();
    void TurnOnPhoto();
    void CloseOthersForPhoto();
    // The main menu back as the current screen after a program left:
    // focused, shown, state 0, the screen-saver timer restarted.
    void ReturnToMainMenu();

    // Firmware versions and the upgrade folder from "INFO.txt".
    int32_t ReadVersion();
    int32_t ReadUpgradeVersion();
    bool IsUpgradeNewer();
    std::optional<std::wstring> ReadUpgradeFolder();
    std::optional<std::wstring> UpgradeFolderPath();
    // Line 5 of the SD card's INFO.txt; std::nullopt when the file is
    // missing or unopenable, 0 when the line is missing or malformed.
    std::optional<int32_t> ReadPackageMegabytes();

    bool IsSdLocked();
    bool DeleteTree(const std::wstring& path) { return m_files.DeleteTree(path); }

    // The trip program.
    void StartTrip();
    void KillTrip();
    void ShowTripMenu(bool on);
    // `TRIP_WINDOW_CONTROL` (10, 1): the DMB is shown beside the navigation.
    void TripDmbBeside();

  private:
    // Starts a program of the launch table and waits after a successful
    // start; false when the process could not be created.
    bool Start(const ProgramImage& program, const wchar_t* arguments = nullptr);
    bool NaviCommand(uint32_t command);
    // Polls until no window with this title exists, for at most `limitMs`.
    bool WaitUntilGone(const wchar_t* title, uint32_t limitMs);
    // Ends the owner of a window that ignored its close request.
    void EndStuckProgram(const wchar_t* title);
    bool IsClosing(PeerWindow id) const { return m_closing.test(static_cast<size_t>(id)); }
    // Before a start of a program marked closing: waits until that
    // program has ended, ending it when it does not, forgets its window and
    // clears the mark. A program keeps its window until it has handled the
    // request and then ends, and a new instance started meanwhile gives way
    // to it as the running one: the start would leave no program.
    void AwaitClosing(PeerWindow id);
    void Log(const wchar_t* format, ...);

    controller::Windows& m_windows;
    controller::Messages& m_messages;
    controller::Processes& m_processes;
    controller::Files& m_files;
    controller::BoardControl& m_board;
    controller::Frame& m_frame;
    ipc::SettingsRecord& m_record;

    uint8_t m_bBackToDmb = 0;
    uint8_t m_bPendingHide = 0;
    int32_t m_nUserVolume = 0;
    uint8_t m_bNaviStarting = 0;
    uint8_t m_bDmbFront = 0;
    uint8_t m_bNaviFront = 0;
    uint8_t m_bDmbWarning = 0;
    uint8_t m_bDmbByRemote = 0;
    int32_t m_nSettingReturn = 0;
    // The programs asked to close that were not started again since.
    std::bitset<ipc::kPeerWindowCount> m_closing;
};

} // namespace launcher
