// MusicView: the start-up, the controller's codes and records, WM_CLOSE
// and the frame's timers.
#include "music_view.h"

#include "player/status_texts.h"
#include "track_info.h"

#include "common/message_codes.h"
#include "common/payload_reader.h"

#include "storage/storage_helpers.h"

#include <ce/debug.h>

#include <cstdio>

namespace music {

namespace c2g = ipc::controller_to_gui;
namespace code = ipc::channel_code;
namespace copydata = ipc::copydata_to_gui;
namespace g2c = ipc::gui_to_controller;
namespace transport = ipc::music_transport;
namespace to_controller = ipc::copydata_to_controller;

namespace {

constexpr uint32_t kClockMs = 1000;

const player::PlayerTraits kMusicTraits = {
    to_controller::MUSIC_GUI_SEEK,                                        // seek
    copydata::CONTROLLER_2_MUSIC_GUI_SETUP,                               // the settings record
    g2c::MUSIC_TO_MOVIE,                                                  // the other player
    kTimerEnableSideButtons,                                              // the side buttons' timer
    player::kKeyTimerMs,                                                  // the seek keys' timers
    L"MUSIC_UI ___ receive CONTROLLER_2_MUSIC_GUI_SETUP from Controller", // the settings record's
                                                                          // line
    L"\nMESSAGE: %d",                                                     // every timer
    L"\n\n Press Button FMT Mode",                                        // the FM timer
    L"\n\n MUSIC___Click on ID_QUICK_MOVIE", // the other player's timer
    nullptr,                                 // the side buttons' timer
    L"\nListLoadFile\n",                     // the listing shown
    L"\nOnDeviceInserted",                   // a storage settled
    L"ROOT_PATH",                            // the roots listed again
};

} // namespace

MusicView::MusicView(MusicActions& actions, MusicSettings& settings)
    : PlayerView(actions, kMusicTraits), m_actions(actions), m_settings(settings) {}

void MusicView::Build() {
    m_actions.StartTimer(kTimerClock, kClockMs);
    m_fmText = player::FmFrequencyText(m_record.nFmtFreq);
    m_settings.Load(*this);
    SetSideButtonsDisabled(true);
    m_actions.StartTimer(kTimerStartUp, player::kKeyTimerMs);
    UpdateClock();
}

bool MusicView::OnControllerMessage(uintptr_t wParam, intptr_t lParam) {
    std::printf("--Giatri:%d  %d\n", static_cast<int>(wParam), static_cast<int>(lParam));
    std::fflush(stdout);
    if (wParam == ipc::channel::CONTROLLER_2_MUSIC_GUI)
        return OnMusicChannel(lParam);
    const int32_t value = static_cast<int32_t>(lParam);
    switch (wParam) {
    case c2g::CONTROLLER_2_GUI_SD_INSERTED:
        // The code itself says the card is there, whatever share of it is
        // used (a new card reports 0 %).
        ShowStorageIcon(kStorageSd, true);
        StorageInserted();
        break;
    case c2g::CONTROLLER_2_GUI_KEY_STOP:
        Stop();
        break;
    case c2g::CONTROLLER_2_GUI_KEY_REPEAT:
        StepRepeat();
        break;
    case c2g::CONTROLLER_2_GUI_KEY_SHUFFLE:
        ToggleShuffle();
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
    case c2g::CONTROLLER_2_MUSIC_GUI_NAV_VOLUME:
        OnNavigationVolume(value);
        break;
    default:
        OnPlayerCode(wParam, value);
        break;
    }
    return false;
}

bool MusicView::OnMusicChannel(intptr_t lParam) {
    switch (lParam) {
    case code::CLOSE_APPLICATION:
        NKDbgPrintfW(L"\n\n MUSIC___ receive CLOSE_APPLICATION\n");
        return true;
    case code::CONTROLLER_2_MUSIC_GUI_PLAY_STARTED:
        m_actions.SendToController(g2c::MUSIC_GUI_TRANSPORT, transport::MUSIC_GUI_GET_META);
        SetButtonState(kButtonPlayPause, kPausePicture, true);
        break;
    case code::CONTROLLER_2_MUSIC_GUI_PLAYING:
        SetButtonState(kButtonPlayPause, kPausePicture, true);
        break;
    case code::CONTROLLER_2_MUSIC_GUI_PAUSED:
        SetButtonState(kButtonPlayPause, kPlayPicture, true);
        break;
    case code::CONTROLLER_2_MUSIC_GUI_PLAY_FAILED:
        OnPlayFailed();
        break;
    case code::CONTROLLER_2_MUSIC_GUI_END_OF_FILE:
        ChooseNext(player::NextReason::EndOfFile);
        break;
    case code::CONTROLLER_2_MUSIC_GUI_VIDEO_SOURCE:
        if (m_resumePending) {
            m_actions.SendValue(to_controller::MUSIC_GUI_SEEK, m_settings.LastPosition());
            m_resumePending = false;
        }
        break;
    default:
        break;
    }
    return false;
}

void MusicView::OnCopyData(uint32_t dataCode, const void* data, uint32_t cbData) {
    switch (dataCode) {
    case copydata::CONTROLLER_2_MUSIC_GUI_POSITION:
        OnPosition(data, cbData);
        break;
    case copydata::CONTROLLER_2_MUSIC_GUI_META:
        OnTrackInfo(data, cbData);
        break;
    case copydata::CONTROLLER_SEND_TO_GUI_ALL_CONFIG:
    case copydata::CONTROLLER_2_MUSIC_GUI_SETUP:
        OnSettingsRecord(data, cbData);
        break;
    default:
        break;
    }
}

void MusicView::OnPosition(const void* data, uint32_t cbData) {
    ipc::PositionPayload position;
    if (!ipc::ReadFixed(copydata::CONTROLLER_2_MUSIC_GUI_POSITION, data, cbData, position))
        return;
    if (position.position >= 0)
        m_screen.seekPosition = position.position;
    if (position.duration >= 0)
        m_screen.seekDuration = position.duration;
    Redraw(MusicRedraw::SeekArea);
    if (!m_resumePending)
        m_settings.SavePosition(position.position);
}

void MusicView::OnTrackInfo(const void* data, uint32_t cbData) {
    const TrackInfo info = ParseTrackInfo(TrackInfoTextOf(data, cbData), m_currentTitle);
    // Shown with the next repaint of the window.
    m_screen.texts[kTextTitle] = info.title;
    m_screen.texts[kTextArtist] = info.artist;
}

void MusicView::OnNavigationVolume(int32_t volume) {
    m_record.nSystemVolume = volume;
    if (m_record.bMute == 1) {
        // Shown with the next repaint.
        m_screen.texts[kTextSystemVolume] = std::to_wstring(0);
        m_screen.items[kItemMute].frame = 1;
        return;
    }
    m_screen.texts[kTextSystemVolume] = std::to_wstring(volume);
    m_screen.items[kItemMute].frame = volume < 1 ? 1 : 0;
    Redraw(MusicRedraw::Item, kItemMute);
}

void MusicView::OnClose() {
    m_resumePending = true;
    m_resumePath.Empty();
    m_actions.SendToController(g2c::MUSIC_GUI_TRANSPORT, transport::MUSIC_GUI_STOP);
    m_actions.SendToController(g2c::MUSIC_GUI_TRANSPORT, transport::MUSIC_GUI_CLOSE_SOURCE);
}

} // namespace music
