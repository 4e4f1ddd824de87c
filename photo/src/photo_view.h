// `PhotoView`: the photo viewer's state and everything it decides. It
// handles the controller's codes and records (the picture answers among
// them), the screen's buttons, list taps and frozen-window touches, the
// frame's timers, the scan's folder map and the request threads' ends; it
// tells its surroundings what to do through PhotoActions and keeps the
// screen as a model, which the window copies into its elements.
//
// The list view always shows the shown list: the folder map in list mode,
// one folder's pictures in thumbnail mode, while the folder map is kept
// aside. Thumbnails are asked for one at a time by a single chain of
// requests, each the first picture of the page shown without one.
#pragma once

#include "photo_actions.h"
#include "photo_screen.h"

#include "app/frame_view.h"

#include "common/settings_record.h"

#include <cstdint>
#include <string>

namespace photo {

// The frame's timers.
enum PhotoTimer : uint32_t {
    kTimerClock = 1,
    kTimerArmQuickButtons = 2,
    kTimerFm = 31,
    kTimerStartSlideShow = 32,
    kTimerStorageGone = 34,
    kTimerNextPicture = 35,
    kTimerPreviousPicture = 36,
    // Takes the loading picture away a while after a scan or a folder's
    // listing has ended.
    kTimerLoadingOff = 37,
    kTimerSlideShow = 1223,
};

enum class PhotoMode : int32_t {
    List = 1,
    Options = 2,
    Delete = 3,
    Thumbnails = 4,
};

class PhotoView : public CFrameView {
  public:
    explicit PhotoView(PhotoActions& actions);
    PhotoView(const PhotoView&) = delete;
    PhotoView& operator=(const PhotoView&) = delete;

    // Once the window exists: the clock shown and its timer armed.
    void Build();

    // "CONTROLLER_TO_GUI_MSG"; true when the controller asks the program to
    // close (the frame then sends itself WM_CLOSE).
    bool OnControllerMessage(uintptr_t wParam, intptr_t lParam) override;
    // A WM_COPYDATA record of the controller (its wParam already checked).
    void OnCopyData(uint32_t code, const void* data, uint32_t cbData) override;
    void OnButtonUp(uintptr_t index);
    void OnButtonDown(uintptr_t index);
    void OnFileTap(uintptr_t index);
    void OnFolderTap(uintptr_t index);
    void OnListPageChange(uintptr_t top);
    // Touches while the window is frozen (full screen, loading).
    void OnFrozenPress(int x, int y);
    void OnFrozenTap(int x, int y);
    void OnTimer(uintptr_t id) override;
    // The folder map of the scan started last.
    void OnScanDone(CUL2DItemList map);
    // A request thread's send has returned; `delivered` is false when no
    // controller took it.
    void OnThumbnailRequestSent(uint32_t number, bool delivered);
    void OnPictureRequestDone();

    const PhotoScreen& Screen() const { return m_screen; }
    // The list the list view shows (its address never changes).
    CUL2DItemList* ShownList() { return &m_shown; }
    const CUL2DItemList& SavedFolderMap() const { return m_saved; }
    const ipc::SettingsRecord& LiveSettings() const { return m_live; }
    PhotoMode Mode() const { return m_mode; }
    int CurrentIndex() const { return m_current; }
    int TopIndex() const { return m_topIndex; }
    bool IsFullScreen() const { return m_fullScreen; }
    bool IsSlideShowRunning() const { return m_slideShow; }
    bool AreThumbnailRequestsRunning() const { return m_requestsRunning; }
    bool IsScanRunning() const { return m_scanRunning; }
    // The entry that alone is selected, -1 for none or several.
    int SelectedIndex() const;

  private:
    // Records and codes (photo_view.cpp).
    void OnSettingsRecord(uint32_t code, const void* data, uint32_t cbData);
    void ShowSettings();
    void ShowOptionValues();
    void ShowFm();
    void ShowSystemVolume();
    void ShowStorageIcons();
    void UpdateClock();

    // Modes and controls (photo_view_modes.cpp).
    void EnterListMode(bool redraw);
    void EnterThumbnailMode();
    void EnterPopup(PhotoMode mode);
    void ReturnToPreviousMode();
    void CloseOptions();
    void BackToFolderMap();
    void OnQuickButton(uint32_t code, bool rearm);
    void StepSlideTimeOption(bool forward);
    void StepRotationOption(bool forward);
    void ToggleFileNameOption();
    void LoadingOn();
    void LoadingOff(bool redraw);
    void SetSlideAndDeleteButtons();
    void SetPageButtons();
    void SetPageCounter();
    void Show(std::initializer_list<int> buttons, bool shown);
    bool EntryIsFile(int index) const;
    bool ListHasStorage() const;
    int EntriesPerPage() const;
    void ClearMarks();
    // Selects the entry and turns the list to its page.
    void SelectEntry(int index);
    void Redraw(PhotoRedraw what, int index = 0);

    // The folder map and the storages (photo_view_folders.cpp).
    void StartScan();
    bool ShowsFolderMap() const;
    void OpenFolder(int index);
    void ReplaceShownList(CUL2DItemList list);
    void ClearShownList();
    void ClearSavedFolderMap();
    void SdInserted();
    void SdRemoved();
    void UsbChanged(bool present);
    void LeaveFullScreenIfOn();

    // Thumbnails, full screen, slide show and delete (photo_view_pictures.cpp).
    void ReleaseThumbnails();
    void StartThumbnailRequests();
    void RequestStep();
    void OnThumbnailNotice(const void* data, uint32_t cbData);
    void OnThumbnail(const void* data, uint32_t cbData);
    void TurnPage(bool next);
    void RequestPicture();
    void OnPicture(const void* data, uint32_t cbData);
    void LeaveFullScreen();
    void ShowNextPicture();
    void ShowPreviousPicture();
    void StartSlideShow();
    void DeleteSelected();
    bool InArrowBand(int y) const;

    PhotoActions& m_actions;
    PhotoScreen m_screen = BuiltPhotoScreen();
    ipc::SettingsRecord m_live;
    ipc::SettingsRecord m_backup;
    CUL2DItemList m_saved;
    CUL2DItemList m_shown;
    int m_topIndex = 0;
    int m_topAtFullScreen = 0;
    int m_current = 0;
    PhotoMode m_mode = PhotoMode::List;
    PhotoMode m_previousMode = PhotoMode::List;
    bool m_fullScreen = false;
    bool m_slideShow = false;
    bool m_scanRunning = false;
    bool m_quickArmed = true;
    bool m_fullScreenFromList = false;

    // The chain of thumbnail requests: running from its start until a step
    // finds every picture of the page with a thumbnail; at most one
    // request is out, waiting for its answer (the path it asked for).
    bool m_requestsRunning = false;
    bool m_requestOut = false;
    std::wstring m_requestPath;
    uint32_t m_requestNumber = 0;
    // The cell (0..7) of the page that the last notice named, -1 none, and
    // the path it named.
    int m_predrawCell = -1;
    std::wstring m_noticePath;

    // A full-picture request is out (its thread's send has not returned),
    // and its answer is still wanted (leaving full screen drops it).
    bool m_pictureRequestOut = false;
    bool m_pictureWanted = false;
};

} // namespace photo
