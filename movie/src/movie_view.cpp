// MovieView: the start-up, the controller's codes and records, WM_CLOSE
// and the frame's timers.
#include "movie_view.h"

#include "subtitle_text.h"

#include "player/status_texts.h"
#include "storage/storage_helpers.h"

#include "common/message_codes.h"
#include "common/payload_reader.h"

#include <ce/debug.h>

namespace movie {

namespace c2g = ipc::controller_to_gui;
namespace code = ipc::channel_code;
namespace copydata = ipc::copydata_to_gui;
namespace g2c = ipc::gui_to_controller;
namespace transport = ipc::movie_transport;
namespace to_controller = ipc::copydata_to_controller;

namespace {

constexpr uint32_t kClockMs = 1000;

const player::PlayerTraits kMovieTraits = {
    to_controller::MOVIE_GUI_SEEK,                        // seek
    copydata::CONTROLLER_2_MOVIE_GUI_SETUP,               // the settings record
    g2c::MOVIE_TO_MUSIC,                                  // the other player
    kTimerEnableSideButtons,                              // the side buttons' timer
    kSeekKeyTimerMs,                                      // the seek keys' timers
    L"\n**************=================****************", // the settings record's line
    nullptr,                                              // every timer
    nullptr,                                              // the FM timer
    L"\n\n MOVIE___Click on ID_QUICK_MUSIC",              // the other player's timer
    L"\n\nID_TIMER_ENABLE_ARRAYBUTTON",                   // the side buttons' timer
    L"\nListLoadFile",                                    // the listing shown
    nullptr,                                              // a storage settled
    nullptr,                                              // the roots listed again
};

} // namespace

MovieView::MovieView(MovieActions& actions, MovieSettings& settings)
    : PlayerView(actions, kMovieTraits), m_actions(actions), m_settings(settings) {}

void MovieView::Build() {
    m_actions.StartTimer(kTimerClock, kClockMs);
    m_fmText = player::FmFrequencyText(m_record.nFmtFreq);
    SendVideoRect();
    m_settings.Load(*this);
    m_actions.StartTimer(kTimerStartUp, player::kKeyTimerMs);
    UpdateClock();
}

bool MovieView::OnControllerMessage(uintptr_t wParam, intptr_t lParam) {
    if (wParam == ipc::channel::CONTROLLER_2_MOVIE_GUI)
        return OnMovieChannel(lParam);
    const int32_t value = static_cast<int32_t>(lParam);
    switch (wParam) {
    case c2g::CONTROLLER_2_GUI_ANNUNCIATOR:
        ShowAnnunciator(value);
        break;
    case c2g::CONTROLLER_2_GUI_SD_INSERTED:
        ShowStorageIcon(kStorageSd, value != 0);
        StorageInserted();
        break;
    case c2g::CONTROLLER_2_GUI_KEY_STOP:
        LeaveFullScreen();
        StopByUser();
        break;
    case c2g::CONTROLLER_2_GUI_KEY_REPEAT:
        StepRepeat(1);
        break;
    case c2g::CONTROLLER_2_MOVIE_GUI_SCREEN_MODE:
        ToggleFullScreen();
        break;
    case c2g::CONTROLLER_2_MOVIE_GUI_SHOW_202:
        m_screen.panelShown = true;
        Redraw(MovieRedraw::Window);
        SendVideoRect();
        break;
    case c2g::CONTROLLER_2_MOVIE_GUI_HIDE_203:
        m_screen.panelShown = false;
        Redraw(MovieRedraw::Window);
        break;
    case c2g::CONTROLLER_2_GUI_PLAYER_RESET:
        m_settings.RestoreDefaults(*this);
        break;
    case c2g::CONTROLLER_2_GUI_SOUND_RESET:
        // Written at once, as the controller writes it for a program that
        // is not running, so the reset outlives a restart.
        m_settings.SetVolume(kDefaultVolume);
        ApplyVolume(kDefaultVolume);
        break;
    case c2g::CONTROLLER_2_MOVIE_GUI_NAV_VOLUME:
        OnNavigationVolume(value);
        break;
    default:
        OnPlayerCode(wParam, value);
        break;
    }
    return false;
}

bool MovieView::OnMovieChannel(intptr_t lParam) {
    switch (lParam) {
    case code::CLOSE_APPLICATION:
        NKDbgPrintfW(L"\n\n MOVIE___ receive CLOSE_APPLICATION");
        return true;
    case code::CONTROLLER_2_MOVIE_GUI_PLAY_STARTED:
    case code::CONTROLLER_2_MOVIE_GUI_PLAYING:
        SetButtonState(kButtonPlayPause, kPausePicture, true);
        break;
    case code::CONTROLLER_2_MOVIE_GUI_PAUSED:
        SetButtonState(kButtonPlayPause, kPlayPicture, true);
        break;
    case code::CONTROLLER_2_MOVIE_GUI_PLAY_FAILED:
        OnPlayFailed();
        break;
    case code::CONTROLLER_2_MOVIE_GUI_END_OF_FILE:
        ChooseNext(player::NextReason::EndOfFile);
        break;
    case code::CONTROLLER_2_MOVIE_GUI_VIDEO_SOURCE:
        OnVideoSource();
        break;
    case code::CONTROLLER_2_MOVIE_GUI_RESUME:
        ShowNormal();
        break;
    default:
        break;
    }
    return false;
}

void MovieView::OnVideoSource() {
    SendVideoRect();
    m_screen.panelMode = kPanelModeVideo;
    Redraw(MovieRedraw::Panel);
    if (m_resumePending) {
        m_actions.SendValue(to_controller::MOVIE_GUI_SEEK, m_settings.LastPosition());
        m_resumePending = false;
    }
    SendSubtitle(Config().bSubtitle != 0);
}

void MovieView::OnCopyData(uint32_t dataCode, const void* data, uint32_t cbData) {
    switch (dataCode) {
    case copydata::CONTROLLER_2_MOVIE_GUI_POSITION:
        OnPosition(data, cbData);
        break;
    case copydata::CONTROLLER_2_MOVIE_GUI_SUBTITLE:
        OnSubtitle(data, cbData);
        break;
    case copydata::CONTROLLER_SEND_TO_GUI_ALL_CONFIG:
    case copydata::CONTROLLER_2_MOVIE_GUI_SETUP:
        OnSettingsRecord(data, cbData);
        break;
    default:
        break;
    }
}

void MovieView::OnPosition(const void* data, uint32_t cbData) {
    ipc::PositionPayload position;
    if (!ipc::ReadFixed(copydata::CONTROLLER_2_MOVIE_GUI_POSITION, data, cbData, position))
        return;
    if (m_screen.seekShown) {
        if (position.position >= 0)
            m_screen.seekPosition = position.position;
        if (position.duration >= 0)
            m_screen.seekDuration = position.duration;
        if (m_screen.state == kStateNormal)
            Redraw(MovieRedraw::SeekArea);
    }
    if (!m_resumePending)
        m_settings.SavePosition(position.position);
}

void MovieView::OnSubtitle(const void* data, uint32_t cbData) {
    if (m_screen.panelMode != kPanelModeVideo)
        return;
    const std::wstring text = SubtitleOfPayload(data, cbData);
    if (text == m_lastSubtitle)
        return;
    m_lastSubtitle = text;
    if (text == kNoSubtitle)
        return;
    const std::wstring shown = SubtitleForDisplay(text);
    m_screen.texts[kTextSubtitle].text = shown;
    m_screen.texts[kTextFullScreenSubtitle].text = shown;
    Redraw(MovieRedraw::Panel);
}

void MovieView::OnNavigationVolume(int32_t volume) {
    m_record.nSystemVolume = volume;
    const int32_t shown = m_record.bMute == 1 ? 0 : volume;
    // The number is drawn with the next repaint.
    m_screen.texts[kTextSystemVolume].text = std::to_wstring(shown);
    m_screen.items[kItemMute].frame = m_record.bMute == 1 || volume < 1 ? 1 : 0;
    Redraw(MovieRedraw::Item, kItemMute);
}

void MovieView::OnClose() {
    m_resumePending = true;
    m_resumePath.Empty();
    Stop(false);
    m_actions.SendToController(g2c::MOVIE_GUI_TRANSPORT, transport::MOVIE_GUI_CLOSE_SOURCE);
}

void MovieView::OnPanelTap() {
    ToggleFullScreen();
}

} // namespace movie
