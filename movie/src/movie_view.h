// `MovieView`: the movie program's state and everything it decides. It
// handles the controller's codes and records, the screen's buttons, list
// taps, time bar and video-area taps, the frame's timers and the loader's
// listing, the steps both players take alike by player::PlayerView; it
// tells its surroundings what to do through MovieActions and keeps the
// screen as a model, which the window copies into its elements.
#pragma once

#include "movie_actions.h"
#include "movie_screen.h"

#include "player/player_view.h"
#include "settings/movie_settings.h"

#include <cstdint>
#include <string>

namespace movie {

// The frame's timers.
enum MovieTimer : uint32_t {
    kTimerClock = player::kTimerClock,
    kTimerNext = player::kTimerNext,
    kTimerPrevious = player::kTimerPrevious,
    kTimerFm = player::kTimerFm,
    kTimerStartUp = player::kTimerStartUp,
    kTimerMusic = player::kTimerOtherPlayer,
    kTimerFastForward = player::kTimerFastForward,
    kTimerFastBackward = player::kTimerFastBackward,
    kTimerEnableSideButtons = 10,
};

// The fast-forward and rewind keys' timers.
constexpr uint32_t kSeekKeyTimerMs = 300;

class MovieView : public player::PlayerView, public MovieSettingsTarget {
  public:
    MovieView(MovieActions& actions, MovieSettings& settings);

    // Once the window exists: the normal video rectangle sent, the settings
    // files read and applied, the clock and the start-up timers armed.
    void Build();

    bool OnControllerMessage(uintptr_t wParam, intptr_t lParam) override;
    void OnCopyData(uint32_t code, const void* data, uint32_t cbData) override;
    void OnClose() override;
    void OnButtonUp(uintptr_t index) override;
    // A tap on the video area, or any tap while the window is frozen.
    void OnPanelTap();

    const MovieScreen& Screen() const { return m_screen; }
    const MovieConfig& Config() const { return m_settings.Config(); }
    int32_t LastPosition() const { return m_settings.LastPosition(); }
    const std::wstring& LastSubtitle() const { return m_lastSubtitle; }

    // MovieSettingsTarget: what the settings act on.
    void SetOptionFrames(int32_t repeat, int32_t subtitle, int32_t resumeLast,
                         bool redraw) override;
    void ApplyVolume(int32_t volume) override;
    void SendSubtitle(bool shown) override;

  private:
    // Controller codes (movie_view.cpp).
    bool OnMovieChannel(intptr_t code);
    void OnPosition(const void* data, uint32_t cbData);
    void OnSubtitle(const void* data, uint32_t cbData);
    void OnVideoSource();
    void OnNavigationVolume(int32_t volume);

    // Screen states and displays (movie_view_screen.cpp).
    void ShowOptions();
    void ShowDeletePopup();
    void ShowNormal();
    void ToggleFullScreen();
    void LeaveFullScreen();
    void SendVideoRect();
    void ShowLoading(bool on) override;
    void ClearSubtitle();

    // Controls (movie_view_controls.cpp).
    void SetSideButtonsDisabled(bool disabled) override;
    void SetButtonState(int button, int state, bool redraw);
    void StepRepeat(int step);
    void ToggleSubtitle();
    void ToggleResume();
    void ResetOptions();
    // The volume one step up (1) or down (-1), shown, stored and sent;
    // false at its end.
    bool StepVolume(int step);
    void ShowVolume(int32_t volume);
    void ShowFm(bool on) override;
    bool FmIconOn() const override;
    void ShowStorageIcon(int storage, bool present) override;
    void ShowSystemVolume(int32_t value) override;
    void ShowAnnunciator(int32_t frame) override;
    void UpdateClock() override;
    void Redraw(MovieRedraw what, int index = 0);
    void SetListTop(int row) override;
    void RedrawList() override;
    void RedrawWindow() override;

    // Lists and play order (movie_view_lists.cpp).
    int32_t RepeatMode() const override;
    void PlayFromBrowse(int row) override;
    void PlayFile(const CUL2DListItem& item) override;
    void PlayPause() override;
    void Stop(bool redrawPanel);
    void StopByUser();
    void StopAtEnd() override;
    void StopForRemovedStorage() override;
    void OnChoosingStopped() override;
    void DeleteCurrent();
    // The last movie of "Movie.cfg", when the resume option is on.
    bool ResumeLast() override;

    MovieActions& m_actions;
    MovieSettings& m_settings;
    MovieScreen m_screen = BuiltMovieScreen();
    std::wstring m_lastSubtitle;
};

} // namespace movie
