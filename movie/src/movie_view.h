// `MovieView`: the movie program's state and everything it decides. It
// handles the controller's codes and records, the screen's buttons, list
// taps, time bar and video-area taps, the frame's timers and the loader's
// listing; it tells its surroundings what to do through MovieActions and
// keeps the screen as a model, which the window copies into its elements.
#pragma once

#include "movie_actions.h"
#include "movie_screen.h"

#include "player/play_lists.h"
#include "settings/movie_settings.h"

#include "common/settings_record.h"

#include <cstdint>
#include <string>

namespace movie {

// The frame's timers.
enum MovieTimer : uint32_t {
    kTimerClock = 1,
    kTimerNext = 2,
    kTimerPrevious = 3,
    kTimerFm = 4,
    kTimerStartUp = 5,
    kTimerMusic = 6,
    kTimerFastForward = 7,
    kTimerFastBackward = 8,
    kTimerEnableSideButtons = 10,
};

class MovieView : public MovieSettingsTarget {
  public:
    MovieView(MovieActions& actions, MovieSettings& settings);
    MovieView(const MovieView&) = delete;
    MovieView& operator=(const MovieView&) = delete;

    // Once the window exists: the normal video rectangle sent, the settings
    // files read and applied, the clock and the start-up timers armed.
    void Build();

    // "CONTROLLER_TO_GUI_MSG"; true when the controller asks the program to
    // close (the frame then sends itself WM_CLOSE).
    bool OnControllerMessage(uintptr_t wParam, intptr_t lParam);
    // A WM_COPYDATA record of the controller (its wParam already checked).
    void OnCopyData(uint32_t code, const void* data, uint32_t cbData);
    // WM_CLOSE: playback stopped and the source released; the frame then
    // ends the program.
    void OnClose();
    void OnButtonUp(uintptr_t index);
    void OnFileTap(uintptr_t row);
    void OnFolderTap(uintptr_t row);
    void OnSeek(int32_t seconds);
    // A tap on the video area, or any tap while the window is frozen.
    void OnPanelTap();
    void OnTimer(uintptr_t id);
    // The loader's listing of the storage roots.
    void OnLoaderDone(CUL2DItemList listing);

    const MovieScreen& Screen() const { return m_screen; }
    player::PlayLists& Lists() { return m_lists; }
    const player::PlayLists& Lists() const { return m_lists; }
    CUL2DItemList* BrowseList() { return &m_lists.Browse(); }
    const ipc::SettingsRecord& SettingsCopy() const { return m_record; }
    const MovieConfig& Config() const { return m_settings.Config(); }
    int32_t LastPosition() const { return m_settings.LastPosition(); }
    bool ResumePending() const { return m_resumePending; }
    const std::wstring& LastSubtitle() const { return m_lastSubtitle; }

    // MovieSettingsTarget: what the settings act on.
    void SetOptionFrames(int32_t repeat, int32_t subtitle, int32_t resumeLast,
                         bool redraw) override;
    void ApplyVolume(int32_t volume) override;
    void SendSubtitle(bool shown) override;

  private:
    // Controller codes (movie_view.cpp).
    bool OnMovieChannel(intptr_t code);
    void OnSettingsRecord(const void* data, uint32_t cbData);
    void OnPosition(const void* data, uint32_t cbData);
    void OnSubtitle(const void* data, uint32_t cbData);
    void OnVideoSource();
    void OnNavigationVolume(int32_t volume);
    void OnPlayFailed();

    // Screen states and displays (movie_view_screen.cpp).
    void ShowOptions();
    void ShowDeletePopup();
    void ShowNormal();
    void ToggleFullScreen();
    void LeaveFullScreen();
    void SendVideoRect();
    void ShowLoading(bool on);
    void ClearSubtitle();

    // Controls (movie_view_controls.cpp).
    void SetSideButtonsDisabled(bool disabled);
    void RestartTimer(uint32_t id, uint32_t periodMs);
    void SetButtonState(int button, int state, bool redraw);
    void StepRepeat(int step);
    void ToggleSubtitle();
    void ToggleResume();
    void ResetOptions();
    bool VolumeUp();
    bool VolumeDown();
    void ShowFm(bool on);
    void ShowSystemVolume(int32_t value);
    void UpdateClock();
    void Redraw(MovieRedraw what, int index = 0);

    // Lists and play order (movie_view_lists.cpp).
    void LoadFolder(const CString& folder);
    void PlayFromBrowse(int row);
    void PlayIndex(int entry);
    void PlayFile(const CUL2DListItem& item);
    void ChooseNext(player::NextReason reason);
    void ChoosePrevious();
    void PlayPause();
    void Stop(bool redrawPanel);
    void StopByUser();
    void StopAtEnd();
    void OpenFolder(int row);
    void ParentFolder();
    void ShowPlayedRow(int entry);
    void ClearPlayedMarks();
    void MarkPlayed(int row);
    void DeleteCurrent();
    void StorageInserted();
    void StorageRemoved(int storage);
    bool ResumeLastMovie();
    void StartLoader();

    MovieActions& m_actions;
    MovieSettings& m_settings;
    player::PlayLists m_lists;
    MovieScreen m_screen = BuiltMovieScreen();
    ipc::SettingsRecord m_record;
    std::wstring m_fmText;
    std::wstring m_lastSubtitle;
    // While set, position notices do not overwrite the stored position:
    // from resuming the last movie until its source is reported, and after
    // WM_CLOSE. It belongs to m_resumePath: playing any other file, or a
    // failed play, clears it.
    bool m_resumePending = false;
    CString m_resumePath;
};

} // namespace movie
