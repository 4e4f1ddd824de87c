// PhotoView: the controller's codes and records, the status row and the
// frame's timers.
#include "photo_view.h"

#include "photo_answers.h"
#include "photo_options.h"

#include "storage/storage_helpers.h"
#include "player/status_texts.h"

#include "common/message_codes.h"

#include <ce/debug.h>

#include <string>

namespace photo {

namespace c2g = ipc::controller_to_gui;
namespace g2c = ipc::gui_to_controller;
namespace copydata = ipc::copydata_to_gui;

namespace {

constexpr uint32_t kClockMs = 1000;
constexpr uint32_t kQuickButtonsLockMs = 2000;

} // namespace

PhotoView::PhotoView(PhotoActions& actions) : m_actions(actions) {}

void PhotoView::Build() {
    UpdateClock();
    m_actions.StartTimer(kTimerClock, kClockMs);
}

bool PhotoView::OnControllerMessage(uintptr_t wParam, intptr_t lParam) {
    const int32_t value = static_cast<int32_t>(lParam);
    switch (wParam) {
    case c2g::CONTROLLER_2_PHOTO_GUI_READY:
        StartScan();
        break;
    case c2g::CONTROLLER_2_PHOTO_GUI_FREEZE:
        LoadingOn();
        break;
    case c2g::CONTROLLER_2_PHOTO_GUI_UNFREEZE:
        LoadingOff(true);
        break;
    case c2g::CLOSE_PHOTO_APPLICATION:
        NKDbgPrintfW(L"\n\n PHOTO___ receive CLOSE_PHOTO_APPLICATION");
        return true;
    case c2g::CONTROLLER_2_PHOTO_GUI_NAV_VOLUME:
        m_live.nSystemVolume = value;
        ShowSystemVolume();
        break;
    case c2g::CONTROLLER_2_GUI_ANNUNCIATOR:
        if (value >= 0 && value < kPhotoItems[kItemAnnunciator].frames)
            m_screen.items[kItemAnnunciator].frame = value;
        Redraw(PhotoRedraw::Window);
        break;
    case c2g::CONTROLLER_2_GUI_SD_INSERTED:
        SdInserted();
        Redraw(PhotoRedraw::Window);
        break;
    case c2g::CONTROLLER_2_GUI_SD_REMOVED:
        SdRemoved();
        Redraw(PhotoRedraw::Window);
        break;
    case c2g::CONTROLLER_2_GUI_USB_STATE:
        UsbChanged(value != 0);
        Redraw(PhotoRedraw::Window);
        break;
    case c2g::CONTROLLER_2_GUI_FMT_MODE:
        m_live.bFmtOn = value != 0 ? 1 : 0;
        ShowFm();
        Redraw(PhotoRedraw::Window);
        break;
    case c2g::CONTROLLER_2_GUI_FMT_FREQ:
        m_live.nFmtFreq = value;
        ShowFm();
        if (m_live.bFmtOn == 1)
            Redraw(PhotoRedraw::Window);
        break;
    default:
        break;
    }
    return false;
}

void PhotoView::OnCopyData(uint32_t code, const void* data, uint32_t cbData) {
    switch (code) {
    case copydata::PHOTO_INITIALIZE:
    case copydata::CONTROLLER_SEND_TO_GUI_ALL_CONFIG:
    case copydata::CONTROLLER_2_PHOTO_GUI_RESET:
        OnSettingsRecord(code, data, cbData);
        break;
    case copydata::PHOTO_PREDRAW_THUMPNAILLIST_ITEM:
        OnThumbnailNotice(data, cbData);
        break;
    case copydata::CONTROLLER_2_PHOTO_GUI_THUMBNAIL:
        OnThumbnail(data, cbData);
        break;
    case copydata::CONTROLLER_2_PHOTO_GUI_PICTURE:
        OnPicture(data, cbData);
        break;
    default:
        break;
    }
}

void PhotoView::OnSettingsRecord(uint32_t code, const void* data, uint32_t cbData) {
    if (code != copydata::CONTROLLER_2_PHOTO_GUI_RESET)
        NKDbgPrintfW(L"\nPHOTOUI___ receive PHOTO_INITIALIZE from Controller");
    if (!ReadPhotoSettings(code, data, cbData, m_live))
        return;
    switch (code) {
    case copydata::PHOTO_INITIALIZE:
        ShowSettings();
        EnterListMode(false);
        break;
    case copydata::CONTROLLER_SEND_TO_GUI_ALL_CONFIG:
        ShowSettings();
        if (m_mode == PhotoMode::List || m_mode == PhotoMode::Thumbnails)
            m_screen.listVisible = ListHasStorage();
        Redraw(PhotoRedraw::Window);
        break;
    default:
        ShowOptionValues();
        for (int item : {kItemSlideTime, kItemRotation, kItemFileName})
            Redraw(PhotoRedraw::Item, item);
        break;
    }
}

void PhotoView::ShowSettings() {
    if (m_live.nAnnunciator >= 0 && m_live.nAnnunciator < kPhotoItems[kItemAnnunciator].frames)
        m_screen.items[kItemAnnunciator].frame = m_live.nAnnunciator;
    ShowSystemVolume();
    ShowStorageIcons();
    ShowOptionValues();
    ShowFm();
}

void PhotoView::ShowOptionValues() {
    m_screen.items[kItemSlideTime].frame = SlideTimeIndex(m_live.nSlideTime);
    m_screen.items[kItemRotation].frame = ValidRotation(m_live.nPhotoRotation);
    m_screen.items[kItemFileName].frame = m_live.bPhotoFileName != 0 ? 1 : 0;
}

void PhotoView::ShowFm() {
    const bool on = m_live.bFmtOn == 1;
    m_screen.fmLabel = on ? FmLabelText(m_live.nFmtFreq) : std::wstring();
    m_screen.buttons[kButtonFm].state = on ? 1 : 0;
    m_screen.items[kItemFm].frame = on ? 1 : 0;
    m_screen.buttons[kButtonFm].visible =
        m_mode == PhotoMode::List || m_mode == PhotoMode::Thumbnails;
}

void PhotoView::ShowSystemVolume() {
    const int32_t volume = ShownVolume(m_live);
    m_screen.texts[kTextVolume].text = volume > 0 ? std::to_wstring(volume) : L"0";
    m_screen.items[kItemMute].frame = volume > 0 ? 0 : 1;
}

void PhotoView::ShowStorageIcons() {
    m_screen.items[kItemSd].frame = m_live.bSdPresent != 0 ? 1 : 0;
    m_screen.items[kItemUsb].frame = m_live.bUsbPresent != 0 ? 1 : 0;
}

void PhotoView::UpdateClock() {
    m_screen.texts[kTextClock].text = player::ClockText(m_actions.LocalTime());
}

void PhotoView::OnTimer(uintptr_t id) {
    if (id != kTimerClock && id != kTimerSlideShow)
        m_actions.KillTimer(static_cast<uint32_t>(id));
    switch (id) {
    case kTimerClock:
        if ((m_mode == PhotoMode::List || m_mode == PhotoMode::Thumbnails) && !m_fullScreen &&
            !m_slideShow) {
            UpdateClock();
            Redraw(PhotoRedraw::Clock, kTextClock);
        }
        break;
    case kTimerArmQuickButtons:
        m_quickArmed = true;
        break;
    case kTimerFm:
        m_actions.PostToController(g2c::SET_GUI_FMT_MODE, m_live.bFmtOn == 0 ? 1 : 0);
        break;
    case kTimerStartSlideShow:
        StartSlideShow();
        break;
    case kTimerStorageGone:
    case kTimerLoadingOff:
        if (m_screen.loading && !m_scanRunning)
            LoadingOff(true);
        break;
    case kTimerNextPicture:
    case kTimerSlideShow:
        ShowNextPicture();
        break;
    case kTimerPreviousPicture:
        ShowPreviousPicture();
        break;
    default:
        break;
    }
}

void PhotoView::OnQuickButton(uint32_t code, bool rearm) {
    if (!m_quickArmed)
        return;
    m_quickArmed = false;
    if (rearm)
        m_actions.StartTimer(kTimerArmQuickButtons, kQuickButtonsLockMs);
    if (code == g2c::PHOTO_TO_MAINSCREEN)
        NKDbgPrintfW(L"\n\n PHOTO___Click on ID_QUICK_HOME");
    else if (code == g2c::PHOTO_TO_NAVIGATION)
        NKDbgPrintfW(L"\n\n PHOTO___Click on ID_QUICK_NAV");
    m_actions.PostToController(code, 0);
}

void PhotoView::Redraw(PhotoRedraw what, int index) {
    m_actions.Redraw(m_screen, what, index);
}

} // namespace photo
