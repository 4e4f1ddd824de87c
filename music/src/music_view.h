// `MusicView`: the music program's state and everything it decides. It
// handles the controller's codes and records, the screen's buttons, list
// taps and time bar, the frame's timers and the loader's listing, the
// steps both players take alike by player::PlayerView; it tells its
// surroundings what to do through MusicActions and keeps the screen as a
// model, which the window copies into its elements.
#pragma once

#include "music_actions.h"
#include "music_screen.h"

#include "player/player_view.h"
#include "settings/music_settings.h"

#include <cstdint>
#include <string>

namespace music {

// The frame's timers.
enum MusicTimer : uint32_t {
    kTimerClock = player::kTimerClock,
    kTimerNext = player::kTimerNext,
    kTimerPrevious = player::kTimerPrevious,
    kTimerFm = player::kTimerFm,
    kTimerStartUp = player::kTimerStartUp,
    kTimerMovie = player::kTimerOtherPlayer,
    kTimerFastForward = player::kTimerFastForward,
    kTimerFastBackward = player::kTimerFastBackward,
    kTimerEnableSideButtons = 12,
};

class MusicView : public player::PlayerView, public MusicSettingsTarget {
  public:
    MusicView(MusicActions& actions, MusicSettings& settings);

    // Once the window exists: the settings files read and applied, the
    // side buttons and the close button disabled, the clock and the
    // start-up timers armed.
    void Build();

    bool OnControllerMessage(uintptr_t wParam, intptr_t lParam) override;
    void OnCopyData(uint32_t code, const void* data, uint32_t cbData) override;
    void OnClose() override;
    void OnButtonUp(uintptr_t index) override;

    const MusicScreen& Screen() const { return m_screen; }
    const MusicConfig& Config() const { return m_settings.Config(); }
    int32_t LastPosition() const { return m_settings.LastPosition(); }
    const std::wstring& CurrentTitle() const { return m_currentTitle; }

    // MusicSettingsTarget: what the settings act on.
    void SetButtonStates(int32_t shuffle, int32_t repeat, int32_t eq) override;
    void ApplyVolume(int32_t volume) override;
    void RebuildPlayOrder(bool shuffle) override;
    void SendEq(int32_t eq) override;

  private:
    // Controller codes (music_view.cpp).
    bool OnMusicChannel(intptr_t code);
    void OnPosition(const void* data, uint32_t cbData);
    void OnTrackInfo(const void* data, uint32_t cbData);
    void OnNavigationVolume(int32_t volume);

    // Controls and displays (music_view_controls.cpp).
    void SetSideButtonsDisabled(bool disabled) override;
    void SetButtonState(int button, int state, bool redraw);
    void StepRepeat();
    void ToggleShuffle();
    void StepEq();
    // The volume one step up (1) or down (-1), shown, stored and sent;
    // false at its end.
    bool StepVolume(int step);
    void ShowVolume(int32_t volume);
    void ShowFm(bool on) override;
    bool FmIconOn() const override;
    void ShowStorageIcon(int storage, bool present) override;
    void ShowSystemVolume(int32_t value) override;
    void ShowAnnunciator(int32_t frame) override;
    void ShowLoading(bool on) override;
    void UpdateClock() override;
    void Stop();
    void Redraw(MusicRedraw what, int index = 0);
    void SetListTop(int row) override;
    void RedrawList() override;
    void RedrawWindow() override;

    // Lists and play order (music_view_lists.cpp).
    int32_t RepeatMode() const override;
    bool Shuffled() const override;
    void PlayFromBrowse(int row) override;
    void PlayFile(const CUL2DListItem& item) override;
    void PlayPause() override;
    void StopAtEnd() override;
    void StopForRemovedStorage() override;
    // The last song of "Music.cfg".
    bool ResumeLast() override;

    MusicActions& m_actions;
    MusicSettings& m_settings;
    MusicScreen m_screen = BuiltMusicScreen();
    std::wstring m_currentTitle;
};

} // namespace music
