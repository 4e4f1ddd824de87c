// What the music and the movie programs' views share: the browse and play
// lists with the steps on them (a folder listed, opened or left, a title
// played, the next and the previous one chosen, the played mark), resuming
// the last title, the storages coming and going, the list loader, the
// controller's codes, the keys and the frame's timers both players take
// alike, and the last settings record of the controller. Each program's
// view derives from it and gives, through the hooks below, what is its
// own: its screen, its settings and how it plays a file.
#pragma once

#include "app/frame_view.h"
#include "player/play_lists.h"
#include "player/player_actions.h"

#include "common/settings_record.h"

#include <afxwin.h>

#include <cstdint>
#include <string>

namespace player {

// The frame's timers both players arm; each program names them in its own
// enum, beside its own timers.
enum PlayerTimer : uint32_t {
    kTimerClock = 1,
    kTimerNext = 2,
    kTimerPrevious = 3,
    kTimerFm = 4,
    kTimerStartUp = 5,
    kTimerOtherPlayer = 6, // the side button of the other player
    kTimerFastForward = 7,
    kTimerFastBackward = 8,
};

// The keys' timers: a burst of presses acts once, after the last.
constexpr uint32_t kKeyTimerMs = 100;

// The codes, timers and debug lines in which the players' shared steps
// differ. A null debug line is not written.
struct PlayerTraits {
    uint32_t seekCode;          // WM_COPYDATA code of a seek
    uint32_t setupCode;         // the controller's settings record to the player
    uint32_t toOtherPlayerCode; // the switch to the other player
    uint32_t sideButtonsTimer;  // enables the side buttons again
    uint32_t seekKeyMs;         // the fast-forward and rewind keys' timers
    const wchar_t* settingsRecordLog;
    const wchar_t* timerLog; // every timer, with its id
    const wchar_t* fmTimerLog;
    const wchar_t* otherPlayerLog;
    const wchar_t* sideButtonsLog;
    const wchar_t* listLoadedLog;     // the loader's listing shown
    const wchar_t* storageSettledLog; // a storage inserted has settled
    const wchar_t* rootsRelistedLog;  // the root list shown on an insert
};

class PlayerView : public CFrameView {
  public:
    PlayerView(const PlayerView&) = delete;
    PlayerView& operator=(const PlayerView&) = delete;

    // WM_CLOSE: playback stopped and the source released; the frame then
    // ends the program.
    void OnClose() override = 0;
    // UM_BUTTON_UP of the screen's buttons.
    virtual void OnButtonUp(uintptr_t index) = 0;
    // The frame's timers: PlayerTimer and the side buttons' timer.
    void OnTimer(uintptr_t id) override;

    // The list's taps: a file row played, a folder row opened.
    void OnFileTap(uintptr_t row);
    void OnFolderTap(uintptr_t row);
    // The time bar touched.
    void OnSeek(int32_t seconds);
    // The loader's listing of the storage roots.
    void OnLoaderDone(CUL2DItemList listing);

    PlayLists& Lists() { return m_lists; }
    const PlayLists& Lists() const { return m_lists; }
    CUL2DItemList* BrowseList() { return &m_lists.Browse(); }
    const ipc::SettingsRecord& SettingsCopy() const { return m_record; }
    bool ResumePending() const { return m_resumePending; }

  protected:
    PlayerView(PlayerActions& actions, const PlayerTraits& traits);

    // The codes of "CONTROLLER_TO_GUI_MSG" both players take alike: the
    // storage icons and the storages, the FM transmitter, and the play,
    // next, previous, seek and FM keys. False for any other code.
    bool OnPlayerCode(uintptr_t wParam, int32_t value);
    // The controller's settings record: kept, and the status row shown
    // from it.
    void OnSettingsRecord(const void* data, uint32_t cbData);

    // The status row and the buttons: the clock's text, the storage, FM
    // and annunciator icons, the system volume, the side buttons and the
    // close button.
    virtual void UpdateClock() = 0;
    virtual void ShowStorageIcon(int storage, bool present) = 0;
    virtual void ShowFm(bool on) = 0;
    virtual bool FmIconOn() const = 0;
    // A frame the icon does not have is not taken.
    virtual void ShowAnnunciator(int32_t frame) = 0;
    // The number, and the mute icon below 1.
    virtual void ShowSystemVolume(int32_t value) = 0;
    virtual void SetSideButtonsDisabled(bool disabled) = 0;
    virtual void PlayPause() = 0;

    // The modes the next title is chosen by.
    virtual int32_t RepeatMode() const = 0;
    virtual bool Shuffled() const { return false; }
    // The list's first row, without a redraw; the list redrawn; the whole
    // window invalidated and updated.
    virtual void SetListTop(int row) = 0;
    virtual void RedrawList() = 0;
    virtual void RedrawWindow() = 0;
    virtual void ShowLoading(bool on) = 0;
    // Plays browse row `row` (a tap, play/pause, resume), by the program's
    // play order.
    virtual void PlayFromBrowse(int row) = 0;
    // Plays a file entry of the play list.
    virtual void PlayFile(const CUL2DListItem& item) = 0;
    // Repeat mode 0 after the last title of the folder.
    virtual void StopAtEnd() = 0;
    // The storage of the play folder went: playback stopped and what
    // showed the title cleared, before the play list is forgotten.
    virtual void StopForRemovedStorage() = 0;
    // Skipping found nothing more to play (every entry failed).
    virtual void OnChoosingStopped() {}
    // Resumes the last title when the program's settings ask for it; true
    // when that was done (see ResumeFile).
    virtual bool ResumeLast() = 0;

    // The browse list becomes the listing of `folder`, from its first row;
    // not redrawn.
    void LoadFolder(const CString& folder);
    // Plays play-list entry `entry`; a folder met is marked failed and the
    // next entry chosen in skip mode.
    void PlayIndex(int entry);
    void ChooseNext(NextReason reason);
    void ChoosePrevious();
    void OpenFolder(int row);
    void ParentFolder();
    // The row of play-list entry `entry` marked as played, every other
    // mark cleared, and the list turned to its page (the first page when
    // the entry is not shown).
    void ShowPlayedRow(int entry);
    // After a file was sent for playing: its row marked and shown when the
    // list shows the play folder, and the list redrawn.
    void ShowPlayedInList();
    void ClearPlayedMarks();
    // The controller could not play the title.
    void OnPlayFailed();
    // The last title `path` resumed: its folder listed and its row played
    // with its stored position pending. False when there is nothing to
    // resume (no path, the file gone, or a title chosen already); true,
    // with nothing played, when the folder does not list it.
    bool ResumeFile(const CString& path);
    // Called as `path` is sent for playing: a pending resume holds only for
    // the title it resumes, so another title tapped or chosen before the
    // source notice starts from its beginning.
    void KeepResumeOnlyFor(const CString& path);
    void StartLoader();
    void StorageInserted();
    void StorageRemoved(int storage);
    void RestartTimer(uint32_t id, uint32_t periodMs);

    PlayLists m_lists;
    ipc::SettingsRecord m_record;
    std::wstring m_fmText; // the FM key's text, from the record's frequency
    // While set, position notices do not overwrite the stored position:
    // from resuming the last title until its source is reported, and
    // after WM_CLOSE.
    bool m_resumePending = false;
    // The title the pending resume is for; empty after WM_CLOSE.
    CString m_resumePath;

  private:
    PlayerActions& m_playerActions;
    const PlayerTraits m_traits;
};

} // namespace player
