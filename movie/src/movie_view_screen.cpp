// MovieView: the four screen states, the video rectangle, the loading
// picture and the subtitle texts.
#include "movie_view.h"

#include "common/message_codes.h"

#include <ce/debug.h>

namespace movie {

namespace to_controller = ipc::copydata_to_controller;

namespace {

// What the normal view shows and the popups hide.
const int kNormalButtons[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, kButtonParent};
const int kNormalTexts[] = {kTextClock, kTextVolume, kTextSubtitle, kTextSystemVolume};
const int kStatusItems[] = {kItemSd, kItemUsb, kItemFm, kItemMute};
const int kOptionItems[] = {kItemRepeatValue, kItemSubtitleValue, kItemResumeValue};

} // namespace

void MovieView::SendVideoRect() {
    // The popups have no video area; the video keeps the normal rectangle
    // it returns to, so the controller always has one.
    const VideoRect& rect = m_screen.state == kStateFullScreen ? kFullVideoRect : kNormalVideoRect;
    m_actions.SendRect(to_controller::MOVIE_GUI_SET_VIDEO_RECT, rect);
}

// Hides the normal view's elements for a popup.
static void HideNormalView(MovieScreen& screen) {
    for (int button : kNormalButtons)
        screen.buttons[button].shown = false;
    for (int text : kNormalTexts)
        screen.texts[text].shown = false;
    screen.items[kItemAnnunciator].shown = false;
    for (int item : kStatusItems)
        screen.items[item].shown = false;
    screen.items[kItemLoading].shown = false;
    screen.seekShown = false;
    screen.listShown = false;
    screen.panelShown = false;
    screen.buttons[kButtonYes].shown = false;
    screen.buttons[kButtonNo].shown = false;
}

void MovieView::ShowOptions() {
    LeaveFullScreen();
    m_screen.state = kStateOptions;
    m_screen.background = movie_image::kOptionBackground;
    HideNormalView(m_screen);
    for (int button = kButtonOptionReset; button <= kButtonResumeForward; ++button)
        m_screen.buttons[button].shown = true;
    for (int item : kOptionItems)
        m_screen.items[item].shown = true;
    Redraw(MovieRedraw::Window);
}

void MovieView::ShowDeletePopup() {
    LeaveFullScreen();
    m_screen.state = kStateDelete;
    m_screen.background = movie_image::kDeleteBackground;
    HideNormalView(m_screen);
    for (int button = kButtonOptionReset; button <= kButtonResumeForward; ++button)
        m_screen.buttons[button].shown = false;
    for (int item : kOptionItems)
        m_screen.items[item].shown = false;
    m_screen.buttons[kButtonYes].shown = true;
    m_screen.buttons[kButtonNo].shown = true;
    Redraw(MovieRedraw::Window);
}

void MovieView::ShowNormal() {
    if (m_screen.frozen)
        LeaveFullScreen();
    m_screen.state = kStateNormal;
    m_screen.background = movie_image::kBackground;
    for (int button : kNormalButtons)
        m_screen.buttons[button].shown = true;
    for (int text : kNormalTexts)
        m_screen.texts[text].shown = true;
    for (int item : kStatusItems)
        m_screen.items[item].shown = true;
    m_screen.seekShown = true;
    m_screen.listShown = true;
    m_screen.panelShown = true;
    m_screen.items[kItemAnnunciator].shown = false;
    for (int item : kOptionItems)
        m_screen.items[item].shown = false;
    m_screen.items[kItemLoading].shown = false;
    for (int button = kButtonOptionReset; button <= kButtonNo; ++button)
        m_screen.buttons[button].shown = false;
    Redraw(MovieRedraw::Window);
}

void MovieView::ToggleFullScreen() {
    if (m_screen.frozen) {
        LeaveFullScreen();
        return;
    }
    if (m_screen.state != kStateNormal || m_screen.panelMode != kPanelModeVideo)
        return;
    m_screen.state = kStateFullScreen;
    m_screen.texts[kTextFullScreenSubtitle].shown = true;
    m_screen.frozen = true;
    m_screen.freezeShowsScreen = false;
    m_screen.drawCallback = true;
    SendVideoRect();
    Redraw(MovieRedraw::Window);
}

void MovieView::LeaveFullScreen() {
    if (!m_screen.frozen)
        return;
    // A tap while the loading picture is up ends its freeze the same way.
    m_screen.state = kStateNormal;
    m_screen.texts[kTextFullScreenSubtitle].shown = false;
    m_screen.frozen = false;
    m_screen.freezeShowsScreen = false;
    m_screen.drawCallback = false;
    SendVideoRect();
    Redraw(MovieRedraw::Window);
}

void MovieView::ShowLoading(bool on) {
    NKDbgPrintfW(on ? L"Show Loading Popup\n" : L"hide Loading Popup\n");
    m_screen.background = movie_image::kBackground;
    for (int button = kButtonOptionReset; button <= kButtonNo; ++button)
        m_screen.buttons[button].shown = false;
    for (int item : kOptionItems)
        m_screen.items[item].shown = false;
    m_screen.items[kItemLoading].shown = on;
    if (on) {
        m_screen.frozen = true;
        m_screen.freezeShowsScreen = true;
    } else {
        for (int button : kNormalButtons)
            m_screen.buttons[button].disabled = false;
        m_screen.items[kItemAnnunciator].shown = false;
        for (int item : kStatusItems)
            m_screen.items[item].shown = true;
        m_screen.frozen = false;
        m_screen.freezeShowsScreen = false;
        m_screen.drawCallback = false;
        m_screen.state = kStateNormal;
    }
    m_screen.seekTouchDisabled = on;
    m_screen.listLocked = on;
    Redraw(MovieRedraw::Window);
}

void MovieView::ClearSubtitle() {
    m_screen.texts[kTextSubtitle].text.clear();
    m_screen.texts[kTextFullScreenSubtitle].text.clear();
}

} // namespace movie
