// PhotoView: the four screen modes, the buttons, the options and the
// loading picture.
#include "photo_view.h"

#include "photo_options.h"

#include "common/message_codes.h"

#include <ce/debug.h>

#include <initializer_list>

namespace photo {

namespace g2c = ipc::gui_to_controller;

namespace {

constexpr uint32_t kKeyTimerMs = 100;

// The elements no mode but its own shows.
const std::initializer_list<int> kOptionButtons = {
    kButtonOptionReset,  kButtonOptionClose,     kButtonSlideTimeBack, kButtonSlideTimeForward,
    kButtonRotationBack, kButtonRotationForward, kButtonFileNameBack,  kButtonFileNameForward};
const std::initializer_list<int> kSideButtons = {kButtonHome, kButtonNavigation, kButtonDmb,
                                                 kButtonMusic, kButtonMovie};
const std::initializer_list<int> kOptionItems = {kItemSlideTime, kItemRotation, kItemFileName};
const std::initializer_list<int> kStatusItems = {kItemSd, kItemUsb, kItemFm, kItemMute};

} // namespace

void PhotoView::OnButtonUp(uintptr_t index) {
    switch (index) {
    case kButtonSlideShow:
        m_actions.StartTimer(kTimerStartSlideShow, kKeyTimerMs);
        break;
    case kButtonDelete:
        if (EntryIsFile(m_current))
            EnterPopup(PhotoMode::Delete);
        break;
    case kButtonOptions:
        m_backup = m_live;
        EnterPopup(PhotoMode::Options);
        break;
    case kButtonFm:
        m_actions.StartTimer(kTimerFm, kKeyTimerMs);
        break;
    case kButtonHome:
        OnQuickButton(g2c::PHOTO_TO_MAINSCREEN, true);
        break;
    case kButtonNavigation:
        OnQuickButton(g2c::PHOTO_TO_NAVIGATION, true);
        break;
    case kButtonDmb:
        OnQuickButton(g2c::PHOTO_TO_DMB, false);
        break;
    case kButtonMusic:
        OnQuickButton(g2c::PHOTO_TO_MUSIC, false);
        break;
    case kButtonMovie:
        OnQuickButton(g2c::PHOTO_TO_MOVIE, false);
        break;
    case kButtonCloseList:
        m_actions.PostToController(g2c::PHOTO_GUI_CLOSE, 0);
        break;
    case kButtonOptionReset:
        // The controller answers with the reset record (code 50).
        m_actions.PostToController(g2c::PHOTO_GUI_RESET, 0);
        break;
    case kButtonOptionClose:
        CloseOptions();
        break;
    case kButtonSlideTimeBack:
    case kButtonSlideTimeForward:
        StepSlideTimeOption(index == kButtonSlideTimeForward);
        break;
    case kButtonRotationBack:
    case kButtonRotationForward:
        StepRotationOption(index == kButtonRotationForward);
        break;
    case kButtonFileNameBack:
    case kButtonFileNameForward:
        ToggleFileNameOption();
        break;
    case kButtonYes:
        DeleteSelected();
        break;
    case kButtonNo:
        ReturnToPreviousMode();
        break;
    case kButtonCloseThumbnails:
        BackToFolderMap();
        break;
    default:
        break;
    }
}

void PhotoView::OnButtonDown(uintptr_t index) {
    if (index == kButtonPreviousPage || index == kButtonNextPage)
        TurnPage(index == kButtonNextPage);
}

void PhotoView::EnterListMode(bool redraw) {
    m_previousMode = m_mode;
    m_mode = PhotoMode::List;
    m_topIndex = 0;
    m_current = 0;
    m_screen.listTop = 0;
    m_screen.listMode = PhotoListMode::Folders;
    SelectEntry(0);
    SetPageButtons();
    m_screen.listVisible = ListHasStorage();
    m_screen.background = photo_image::kListBackground;
    Show({kButtonPreviousPicture, kButtonNextPicture, kButtonCloseThumbnails, kButtonYes, kButtonNo,
          kButtonPreviousPage, kButtonNextPage},
         false);
    Show(kSideButtons, false);
    Show(kOptionButtons, false);
    Show({kButtonSlideShow, kButtonDelete, kButtonOptions, kButtonFm, kButtonCloseList}, true);
    m_screen.buttons[kButtonSlideShow].disabled = true;
    m_screen.buttons[kButtonDelete].disabled = false;
    m_screen.texts[kTextClock].visible = m_screen.texts[kTextVolume].visible = true;
    m_screen.texts[kTextPageCounter].visible = m_screen.texts[kTextFileName].visible = false;
    m_screen.items[kItemAnnunciator].visible = false;
    for (int item : kOptionItems)
        m_screen.items[item].visible = false;
    for (int item : kStatusItems)
        m_screen.items[item].visible = true;
    SetSlideAndDeleteButtons();
    if (redraw)
        Redraw(PhotoRedraw::Window);
}

void PhotoView::EnterThumbnailMode() {
    m_previousMode = m_mode;
    m_mode = PhotoMode::Thumbnails;
    m_topIndex = 0;
    // The entry selected is the current one: a first tap on another cell
    // selects it, a tap on this one opens it.
    m_current = 0;
    m_screen.listTop = 0;
    m_screen.listMode = PhotoListMode::Thumbnails;
    SelectEntry(0);
    SetPageButtons();
    m_screen.background = photo_image::kThumbnailBackground;
    Show({kButtonSlideShow, kButtonDelete, kButtonOptions, kButtonFm, kButtonPreviousPage,
          kButtonNextPage, kButtonCloseThumbnails},
         true);
    Show(kSideButtons, true);
    Show({kButtonPreviousPicture, kButtonNextPicture, kButtonCloseList, kButtonYes, kButtonNo},
         false);
    Show(kOptionButtons, false);
    m_screen.texts[kTextClock].visible = m_screen.texts[kTextVolume].visible = true;
    m_screen.texts[kTextPageCounter].visible = true;
    m_screen.texts[kTextFileName].visible = false;
    m_screen.listVisible = true;
    m_screen.items[kItemAnnunciator].visible = false;
    for (int item : kOptionItems)
        m_screen.items[item].visible = false;
    for (int item : kStatusItems)
        m_screen.items[item].visible = true;
    SetSlideAndDeleteButtons();
    SetPageCounter();
    Redraw(PhotoRedraw::Window);
}

void PhotoView::EnterPopup(PhotoMode mode) {
    m_previousMode = m_mode;
    m_mode = mode;
    const bool options = mode == PhotoMode::Options;
    m_screen.background = options ? photo_image::kOptionBackground : photo_image::kDeleteBackground;
    for (size_t i = 0; i < kPhotoButtonCount; ++i)
        m_screen.buttons[i].visible = false;
    Show(kOptionButtons, options);
    Show({kButtonYes, kButtonNo}, !options);
    for (PhotoTextState& text : m_screen.texts)
        text.visible = false;
    m_screen.listVisible = false;
    for (PhotoItemState& item : m_screen.items)
        item.visible = false;
    for (int item : kOptionItems)
        m_screen.items[item].visible = options;
    Redraw(PhotoRedraw::Window);
}

void PhotoView::ReturnToPreviousMode() {
    if (m_previousMode == PhotoMode::List)
        EnterListMode(true);
    else if (m_previousMode == PhotoMode::Thumbnails)
        EnterThumbnailMode();
}

void PhotoView::CloseOptions() {
    if (m_previousMode == PhotoMode::List) {
        EnterListMode(true);
        return;
    }
    if (m_previousMode != PhotoMode::Thumbnails)
        return;
    m_screen.listTop = m_topIndex;
    if (m_backup.nPhotoRotation != m_live.nPhotoRotation)
        ReleaseThumbnails();
    EnterThumbnailMode();
    SetPageCounter();
    StartThumbnailRequests();
}

void PhotoView::BackToFolderMap() {
    ReplaceShownList(m_saved);
    SelectEntry(0);
    m_current = 0;
    SetSlideAndDeleteButtons();
    EnterListMode(true);
}

void PhotoView::StepSlideTimeOption(bool forward) {
    const int index = StepSlideTime(SlideTimeIndex(m_live.nSlideTime), forward);
    m_live.nSlideTime = SlideTimeMs(index);
    m_actions.SendToController(g2c::PHOTO_SET_SLIDE_TIME, m_live.nSlideTime);
    m_screen.items[kItemSlideTime].frame = index;
    Redraw(PhotoRedraw::Item, kItemSlideTime);
}

void PhotoView::StepRotationOption(bool forward) {
    const int32_t rotation = StepRotation(m_live.nPhotoRotation, forward);
    m_actions.SendToController(g2c::PHOTO_SET_ROTATION, rotation);
    m_live.nPhotoRotation = rotation;
    m_screen.items[kItemRotation].frame = rotation;
    Redraw(PhotoRedraw::Item, kItemRotation);
}

void PhotoView::ToggleFileNameOption() {
    const uint8_t shown = m_live.bPhotoFileName != 0 ? 0 : 1;
    m_actions.SendToController(g2c::PHOTO_SET_FILENAME, shown);
    m_live.bPhotoFileName = shown;
    m_screen.items[kItemFileName].frame = shown;
    Redraw(PhotoRedraw::Item, kItemFileName);
}

void PhotoView::LoadingOn() {
    m_screen.loading = true;
    m_screen.listVisible = m_mode == PhotoMode::List || m_mode == PhotoMode::Thumbnails;
    m_screen.frozen = true;
    Redraw(PhotoRedraw::Window);
}

void PhotoView::LoadingOff(bool redraw) {
    m_screen.listVisible = m_mode == PhotoMode::List || m_mode == PhotoMode::Thumbnails;
    // Full screen keeps the window frozen.
    m_screen.frozen = m_fullScreen;
    SetPageButtons();
    m_screen.loading = false;
    NKDbgPrintfW(L"\nPHOTO___ loading picture off");
    if (redraw)
        Redraw(PhotoRedraw::Window);
}

void PhotoView::SetSlideAndDeleteButtons() {
    const bool usable = m_shown.GetCount() > 0 && m_screen.listVisible;
    const bool disabled = !usable || !EntryIsFile(m_current);
    m_screen.buttons[kButtonSlideShow].disabled = disabled;
    m_screen.buttons[kButtonDelete].disabled = disabled;
}

void PhotoView::SetPageButtons() {
    const bool grid = m_screen.listMode == PhotoListMode::Thumbnails;
    const bool last = OnLastPage(m_topIndex, m_shown.GetCount(), EntriesPerPage());
    m_screen.buttons[grid ? kButtonPreviousPage : kButtonPreviousPicture].disabled = last;
    m_screen.buttons[grid ? kButtonNextPage : kButtonNextPicture].disabled = last;
}

void PhotoView::SetPageCounter() {
    if (m_mode == PhotoMode::Thumbnails)
        m_screen.texts[kTextPageCounter].text =
            PageCounterText(m_topIndex, m_shown.GetCount(), kThumbnailsPerPage);
}

void PhotoView::Show(std::initializer_list<int> buttons, bool shown) {
    for (int button : buttons)
        m_screen.buttons[button].visible = shown;
}

bool PhotoView::EntryIsFile(int index) const {
    const CUL2DListItem* item = m_shown.GetItem(index);
    return item != nullptr && item->nItemType == kListItemFile;
}

bool PhotoView::ListHasStorage() const {
    return m_live.bSdPresent != 0 || m_live.bUsbPresent != 0;
}

int PhotoView::EntriesPerPage() const {
    return m_screen.listMode == PhotoListMode::Thumbnails ? kThumbnailLayout.itemsPerPage
                                                          : kFolderListLayout.itemsPerPage;
}

void PhotoView::ClearMarks() {
    for (int i = 0; i < m_shown.GetCount(); ++i) {
        CUL2DListItem* item = m_shown.GetItem(i);
        if (item->bSelected)
            item->bSelected = item->bPressed = 0;
    }
}

void PhotoView::SelectEntry(int index) {
    CUL2DListItem* item = m_shown.GetItem(index);
    if (item == nullptr)
        return;
    ClearMarks();
    item->bSelected = 1;
    const int perPage = EntriesPerPage();
    if (index / perPage != m_screen.listTop / perPage)
        m_screen.listTop = index / perPage * perPage;
}

int PhotoView::SelectedIndex() const {
    int selected = -1;
    for (int i = 0; i < m_shown.GetCount(); ++i) {
        if (!m_shown.GetItem(i)->bSelected)
            continue;
        if (selected != -1)
            return -1;
        selected = i;
    }
    return selected;
}

} // namespace photo
