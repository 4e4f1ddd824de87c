// `MusicView`: the music program's state and everything it decides. It
// handles the controller's codes and records, the screen's buttons, list
// taps and time bar, the frame's timers and the loader's listing; it tells
// its surroundings what to do through MusicActions and keeps the screen
// as a model, which the window copies into its elements.
#pragma once

#include "music_actions.h"
#include "player/play_lists.h"
#include "music_screen.h"

#include "settings/music_settings.h"

#include "common/settings_record.h"

#include <cstdint>
#include <string>

namespace music {

// The frame's timers.
enum MusicTimer : uint32_t {
    kTimerClock = 1,
    kTimerNext = 2,
    kTimerPrevious = 3,
    kTimerFm = 4,
    kTimerStartUp = 5,
    kTimerMovie = 6,
    kTimerFastForward = 7,
    kTimerFastBackward = 8,
    kTimerEnableSideButtons = 12,
};

class MusicView : public MusicSettingsTarget {
  public:
    MusicView(MusicActions& actions, MusicSettings& settings);
    MusicView(const MusicView&) = delete;
    MusicView& operator=(const MusicView&) = delete;

    // Once the window exists: the settings files read and applied, the
    // side buttons and the close button disabled, the clock and the
    // start-up timers armed.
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
    void OnTimer(uintptr_t id);
    // The loader's listing of the storage roots.
    void OnLoaderDone(CUL2DItemList listing);

    const MusicScreen& Screen() const { return m_screen; }
    player::PlayLists& Lists() { return m_lists; }
    const player::PlayLists& Lists() const { return m_lists; }
    CUL2DItemList* BrowseList() { return &m_lists.Browse(); }
    const ipc::SettingsRecord& SettingsCopy() const { return m_record; }
    const MusicConfig& Config() const { return m_settings.Config(); }
    int32_t LastPosition() const { return m_settings.LastPosition(); }
    bool ResumePending() const { return m_resumePending; }
    const std::wstring& CurrentTitle() const { return m_currentTitle; }

    // MusicSettingsTarget: what the settings act on.
    void SetButtonStates(int32_t shuffle, int32_t repeat, int32_t eq) override;
    void ApplyVolume(int32_t volume) override;
    void RebuildPlayOrder(bool shuffle) override;
    void SendEq(int32_t eq) override;

  private:
    // Controller codes (music_view.cpp).
    bool OnMusicChannel(intptr_t code);
    void OnSettingsRecord(const void* data, uint32_t cbData);
    void OnPosition(const void* data, uint32_t cbData);
    void OnTrackInfo(const void* data, uint32_t cbData);
    void OnNavigationVolume(int32_t volume);
    void OnPlayFailed();

    // Controls and displays (music_view_controls.cpp).
    void SetSideButtonsDisabled(bool disabled);
    void RestartTimer(uint32_t id, uint32_t periodMs);
    void SetButtonState(int button, int state, bool redraw);
    void StepRepeat();
    void ToggleShuffle();
    void StepEq();
    bool VolumeUp();
    bool VolumeDown();
    void ShowFm(bool on);
    void ShowSystemVolume(int32_t value);
    void ShowLoading(bool on);
    void UpdateClock();
    void Stop();
    void Redraw(MusicRedraw what, int index = 0);

    // Lists and play order (music_view_lists.cpp).
    void LoadFolder(const CString& folder);
    void PlayFromBrowse(int row);
    void PlayIndex(int entry);
    void PlayFile(const CUL2DListItem& item);
    void ChooseNext(player::NextReason reason);
    void ChoosePrevious();
    void PlayPause();
    void StopAtEnd();
    void OpenFolder(int row);
    void ParentFolder();
    void ShowPlayedRow(int entry);
    void ClearPlayedMarks();
    void MarkPlayed(int row);
    void StorageInserted();
    void StorageRemoved(int storage);
    bool ResumeLastSong();
    void StartLoader();

    MusicActions& m_actions;
    MusicSettings& m_settings;
    player::PlayLists m_lists;
    MusicScreen m_screen = BuiltMusicScreen();
    ipc::SettingsRecord m_record;
    std::wstring m_currentTitle;
    std::wstring m_fmText;
    // While set, position notices do not overwrite the stored position:
    // from resuming the last song until its source is reported, and after
    // WM_CLOSE.
    bool m_resumePending = false;
};

} // namespace music
