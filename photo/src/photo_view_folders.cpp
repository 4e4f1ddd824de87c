// PhotoView: the scan and its folder map, opening a folder, and the
// storages coming and going.
#include "photo_view.h"

#include "storage/storage_helpers.h"

#include <ce/debug.h>

#include <utility>

namespace photo {

namespace {

// How long the loading picture stays after a scan, and after a folder's
// pictures were listed.
constexpr uint32_t kScanLoadingMs = 500;
constexpr uint32_t kFolderLoadingMs = 1000;
// The loading picture after the last storage went.
constexpr uint32_t kStorageGoneMs = 1000;

} // namespace

void PhotoView::StartScan() {
    m_live.bSdPresent = m_actions.IsStoragePresent(kStorageSd) ? 1 : 0;
    m_live.bUsbPresent = m_actions.IsStoragePresent(kStorageUsb) ? 1 : 0;
    ShowStorageIcons();
    LoadingOn();
    m_scanRunning = true;
    m_actions.StartScan(m_live.bSdPresent != 0, m_live.bUsbPresent != 0);
}

// The folder map goes where the screen shows it: into the shown list in
// list mode (and the popups over it), else aside for the way back from a
// folder's pictures. The mode is taken when the map arrives, since the
// user may have left the folder or entered one while the scan ran.
bool PhotoView::ShowsFolderMap() const {
    if (m_mode == PhotoMode::List)
        return true;
    return (m_mode == PhotoMode::Options || m_mode == PhotoMode::Delete) &&
           m_previousMode == PhotoMode::List;
}

void PhotoView::OnScanDone(CUL2DItemList map) {
    m_scanRunning = false;
    NKDbgPrintfW(L"\nPHOTO___ folder map of %d folders", map.GetCount());
    if (ShowsFolderMap()) {
        ReplaceShownList(std::move(map));
        if (m_mode == PhotoMode::List) {
            EnterListMode(false);
            m_screen.listVisible = true;
        } else {
            m_topIndex = m_current = m_screen.listTop = 0;
            SelectEntry(0);
        }
    } else {
        m_saved = std::move(map);
    }
    if (m_screen.loading)
        m_actions.StartTimer(kTimerLoadingOff, kScanLoadingMs);
    else
        Redraw(PhotoRedraw::Window);
}

void PhotoView::OnFolderTap(uintptr_t index) {
    if (m_mode != PhotoMode::List || m_fullScreen)
        return;
    const CUL2DListItem* item = m_shown.GetItem(static_cast<int>(index));
    if (item == nullptr || item->nItemType != kListItemFolder)
        return;
    OpenFolder(static_cast<int>(index));
}

void PhotoView::OpenFolder(int index) {
    m_current = index;
    SetSlideAndDeleteButtons();
    SelectEntry(index);
    LoadingOn();
    m_scanRunning = true;
    const CUL2DListItem folder = *m_shown.GetItem(index);
    m_saved = m_shown;
    CUL2DItemList pictures = m_actions.ListPictures(folder.strPath, folder.nKind);
    pictures.SetSpare(m_actions.IsStoragePresent(folder.nKind) ? 1 : 0);
    ReplaceShownList(std::move(pictures));
    m_screen.listVisible = true;
    m_scanRunning = false;
    if (m_screen.loading)
        m_actions.StartTimer(kTimerLoadingOff, kFolderLoadingMs);
    EnterThumbnailMode();
    StartThumbnailRequests();
}

// The thumbnails are the viewer's own surfaces: they go with their entries;
// and a picture still being decoded was asked for from entries no longer
// shown.
void PhotoView::ReplaceShownList(CUL2DItemList list) {
    ReleaseThumbnails();
    m_pictureWanted = false;
    m_shown = std::move(list);
}

void PhotoView::ClearShownList() {
    ReleaseThumbnails();
    m_pictureWanted = false;
    m_shown.Clear();
    m_shown.SetSpare(0);
}

void PhotoView::ClearSavedFolderMap() {
    m_saved.Clear();
    m_saved.SetSpare(0);
}

void PhotoView::LeaveFullScreenIfOn() {
    if (m_fullScreen || m_slideShow)
        LeaveFullScreen();
}

void PhotoView::SdInserted() {
    m_live.bSdPresent = 1;
    ShowStorageIcons();
    if (m_live.bUsbPresent == 0)
        m_screen.listVisible = m_mode == PhotoMode::List || m_mode == PhotoMode::Thumbnails;
    m_shown.SetSpare(0);
    StartScan();
}

void PhotoView::SdRemoved() {
    const bool usb = m_live.bUsbPresent != 0;
    const CUL2DListItem* first = m_shown.GetItem(0);
    const bool showingSdPictures =
        m_mode == PhotoMode::Thumbnails && first != nullptr && first->nKind == kStorageSd;
    m_live.bSdPresent = 0;
    ShowStorageIcons();
    m_screen.listVisible = false;
    if (!usb || showingSdPictures || m_mode == PhotoMode::List)
        ClearShownList();
    else
        ClearSavedFolderMap();
    LoadingOn();
    LeaveFullScreenIfOn();
    if (!usb || showingSdPictures || m_mode == PhotoMode::List)
        EnterListMode(true);
    if (usb)
        StartScan();
    else
        m_actions.StartTimer(kTimerStorageGone, kStorageGoneMs);
}

void PhotoView::UsbChanged(bool present) {
    m_live.bUsbPresent = present ? 1 : 0;
    ShowStorageIcons();
    if (present) {
        StartScan();
        return;
    }
    m_screen.listVisible = false;
    const bool sd = m_live.bSdPresent != 0;
    const CUL2DListItem* first = m_shown.GetItem(0);
    const bool showingUsbPictures =
        m_mode == PhotoMode::Thumbnails && first != nullptr && first->nKind == kStorageUsb;
    const bool backToList = !sd || showingUsbPictures || m_mode == PhotoMode::List;
    LoadingOn();
    if (backToList)
        ClearShownList();
    else
        ClearSavedFolderMap();
    LeaveFullScreenIfOn();
    if (backToList)
        EnterListMode(true);
    if (sd)
        StartScan();
    else
        m_actions.StartTimer(kTimerStorageGone, kStorageGoneMs);
}

} // namespace photo
