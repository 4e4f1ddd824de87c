// The screen-switch table: for every source-to-target code a GUI program
// asks for, which media are paused or stopped, which programs are closed,
// started, shown and hidden, in which order, and what the current screen
// becomes. It runs for every "GUI_TO_CONTROLLER_MSG" before the
// controller's modules see the message, and decides by the settings
// record (warning screen, locked SD card, DMB layout), by the window
// cache and by which windows exist right now.
#pragma once

#include "launcher/global.h"

#include "services/services.h"

#include <cstdint>
#include <functional>

namespace screen_switch {

using controller::PeerWindow;

class SwitchTable {
  public:
    SwitchTable(launcher::Global& global, const controller::Services& services)
        : m_global(global), m_windows(services.windows), m_messages(services.messages),
          m_board(services.board), m_frame(services.frame) {}

    // Runs the case of a "GUI_TO_CONTROLLER_MSG" code (wParam); false for
    // a code the table does not know, which does nothing here.
    bool Run(uint32_t code, int32_t argument);

    // The name a code's case logs, or nullptr for a code not in the table.
    static const char* LogName(uint32_t code);

  private:
    struct Row;
    static const Row kRows[];

    // From the main menu.
    void MainToNavigation();
    void MainToDmb();
    void MainToMovie();
    void MainToMusic();
    void MainToPhoto();
    void MainToSetting();
    void MainToTelmo();
    // From the movie program.
    void MovieToNavigation();
    void MovieToDmb();
    void MovieToMain();
    void MovieToMusic();
    void MovieToPhoto();
    void MovieToSetting();
    // From the music program.
    void MusicToNavigation();
    void MusicToDmb();
    void MusicToMain();
    void MusicToMovie();
    void MusicToSetting();
    void MusicToPhoto();
    // From the AV input, photo, DMB, quick bar and upgrade viewer.
    void TelmoToMain();
    void PhotoToNavigation();
    void PhotoToDmb();
    void PhotoToMain();
    void PhotoToMovie();
    void PhotoToMusic();
    void DmbClose();
    void DmbToMain();
    void DmbToNavigation();
    void DmbToMusic();
    void DmbToMovie();
    void DmbToPhoto();
    void DmbToSetting();
    void QuickToMain();
    void QuickToDmb();
    void QuickToMusic();
    void QuickToMovie();
    void QuickToPhoto();
    void UpgradeFailed();
    // From the settings program.
    void SettingToNavigation();
    void SettingToPhoto();
    void SettingToDmb();
    void SettingBackToDmb();
    void SettingToMain();
    void SettingToMovie();
    void SettingBackToMovie();
    void SettingToMusic();
    // The popup's answers.
    void PopupToMain();
    void PopupToSetting();
    void PopupToMovie();
    void PopupToMusic();
    void PopupToPhoto();
    void PopupToDmb();
    // Codes of the switch step that are not screen switches.
    void LcdOff();
    void LcdOn();
    void LogOnly();
    void RestartScreenSaver();
    void KeyF7();
    void KeyF8();

    // Steps several cases share.
    bool SdLocked() const;
    bool WarningOn() const;
    bool Runs(PeerWindow id) { return m_global.IsRunning(id); }
    void SetState(int32_t screen) { m_global.SetState(screen); }
    void PauseMusicIfRunning();
    void PauseMovieIfRunning();
    void ShowOrRunMusic();
    // A request for the navigation from a program: a notice when the SD
    // card is locked; the steps of `started` when the navigation runs or
    // could be started; a notice, and the program hidden, when not. The
    // movie closes in every case.
    void ToNavigation(int32_t locked, int32_t missing, PeerWindow source,
                      const std::function<void()>& started);
    void CloseDmbIfUp();
    // The DMB was up when a media program asked for the DMB.
    void CloseStaleDmb();
    // The settings record to the settings window and the settings window
    // in front, as every switch to the settings does.
    void SettingToFront();
    void RefreshSetting();
    void RefreshMain();
    // Asks the program to close (by Send) and forgets its window.
    void SendClose(PeerWindow id, uint32_t wParam, int32_t lParam);
    void PopupBackTo(PeerWindow id, int32_t screen);
    void Front(PeerWindow id) { m_global.BringToFront(id); }
    void Show(PeerWindow id) { m_global.ShowWnd(id); }
    void Hide(PeerWindow id) { m_global.HideWnd(id); }

    launcher::Global& m_global;
    controller::Windows& m_windows;
    controller::Messages& m_messages;
    controller::BoardControl& m_board;
    controller::Frame& m_frame;
};

} // namespace screen_switch
